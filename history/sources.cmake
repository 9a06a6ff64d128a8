list(APPEND QS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/history_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/position_history.cpp)
list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/history_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/caret_recorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/renamed_files.cpp)
