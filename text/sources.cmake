list(APPEND QS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/characters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/debug_trace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_split.cpp
  ${CMAKE_CURRENT_LIST_DIR}/same_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slashes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wtf8.cpp)
list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/debug_channel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/document_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/remote_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_code_page.cpp)
