list(APPEND QS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/position_target.cpp)
list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/jump_primitives.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pending_jump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pending_jump_tick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording_state.cpp)
