/* Resource ids of the plugin, shared by the resource scripts and the C++ code. */
#ifndef QUILLSTONE_RESOURCE_IDS_H
#define QUILLSTONE_RESOURCE_IDS_H

/* Toolbar images of the two history buttons (back, forward). */
#define IDB_ARROW_LEFT 101
#define IDB_ARROW_RIGHT 102
#define IDI_ARROW_LEFT 111
#define IDI_ARROW_RIGHT 112
#define IDI_ARROW_LEFT_DARK 121
#define IDI_ARROW_RIGHT_DARK 122

/* The bookmark list window and its controls. */
#define IDD_MARKLIST 1001
#define IDC_MARKLIST_REFRESH 1002
#define IDC_MARKLIST_LIST 1003
#define IDC_MARKLIST_BUTTON2 1004
#define IDC_MARKLIST_BUTTON3 1005
#define IDC_MARKLIST_CAPTION 1006
#define IDC_MARKLIST_AUTOREFRESH 1007
#define IDC_MARKLIST_AUTOSORT 1008
#define IDC_MARKLIST_LIST2 1009
#define IDC_MARKLIST_FILTER 1010

#endif
