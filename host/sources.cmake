list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/editor_localization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor_version.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer_window.cpp)
