list(APPEND QS_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/config_rules.cpp)
list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/config_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/config_place.cpp
  ${CMAKE_CURRENT_LIST_DIR}/default_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_command.cpp)
