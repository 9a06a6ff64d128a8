list(APPEND QS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/link_scan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standard_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_messages.cpp)
list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/editor_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_opener.cpp)
