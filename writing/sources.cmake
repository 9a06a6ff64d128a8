list(APPEND QS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/completion_context.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_forms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pasted_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/relative_path.cpp)
list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_sources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_listing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/here_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_completion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/name_encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paste_link.cpp)
