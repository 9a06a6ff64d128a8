list(APPEND QS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/existence_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_line_kind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_lines.cpp)
list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/autosave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/default_language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_markers.cpp)
