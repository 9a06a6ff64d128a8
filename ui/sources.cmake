list(APPEND QS_SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/docking_dlg_interface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/static_dialog.cpp)
