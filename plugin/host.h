// The editor's windows as the plugin knows them, and the rule by which every
// operation on text picks its editing view.
#pragma once

#include "plugin/host_abi.h"

struct HostHandles {
    HWND main;
    HWND mainView;
    HWND secondView;
};

extern HostHandles hostHandles;
extern HINSTANCE moduleInstance;

// The current editing view, or null when the editor reports none.
HWND CurrentView();

LRESULT SendToEditor(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
LRESULT SendToView(HWND view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
