list(APPEND QS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_syntax.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/position_target.cpp)
list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bookmark_jump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/marklist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit/docking_dlg_interface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit/static_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pending_jump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jump_primitives.cpp)
