list(APPEND QS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_syntax.cpp
  ${CMAKE_CURRENT_LIST_DIR}/name_filter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_layout.cpp)
list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_jump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/marklist.cpp)
