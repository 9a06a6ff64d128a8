// The editor's windows as the plugin knows them, and the rule by which every
// operation on text picks its editing view.
#pragma once

#include "host/host_abi.h"

#include <string>

struct HostHandles {
    HWND main;
    HWND mainView;
    HWND secondView;
};

extern HostHandles hostHandles;
extern HINSTANCE moduleInstance;

// The current editing view, or null when the editor reports none.
HWND CurrentView();
// 0 for the main view, 1 for the second, -1 for any other window (the
// editor's hidden third view among them).
int ViewIndexOf(HWND window);
// The current document's full path as the editor reports it; empty without a
// current view. Only reads.
std::wstring CurrentDocumentPath();
// The full path of the editor's buffer `buffer`; empty when it names no
// open document, or a path longer than the editor's path answers.
std::wstring DocumentPathOfBuffer(uintptr_t buffer);
// The full path of the document the view `which` (0 the main view, 1 the
// second) shows, asked by its tab: the editor answers the current path of
// the current view only. Empty when that view shows nothing.
std::wstring DocumentPathShownIn(int which);

// While one lives, CurrentView() and CurrentDocumentPath() ask the editor
// once and give that answer again: for the handling of a notification that
// asks them from several places and changes neither (a message to the editor
// costs far more under Wine than the work around it). Nests.
class CurrentAnswersKept {
public:
    CurrentAnswersKept();
    ~CurrentAnswersKept();
    CurrentAnswersKept(const CurrentAnswersKept&) = delete;
    CurrentAnswersKept& operator=(const CurrentAnswersKept&) = delete;
};

LRESULT SendToEditor(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// A message to a window of the editor that may be one of its views. The two
// views are reached through their direct function when they hand one out
// (a message by SendMessageW costs far more under Wine); every other window,
// and a view that hands out none, by SendMessageW.
LRESULT SendToView(HWND view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Drops what the views answered about their direct function, for new handles.
void ForgetViewRoutes();
