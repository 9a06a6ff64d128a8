/*
 * Holds the window handles that start-up fills in, and sends messages synchronously to the editor
 * or to a view.
 */
#include "plugin/host.h"

HostHandles hostHandles = {nullptr, nullptr, nullptr};
HINSTANCE moduleInstance = nullptr;

HWND CurrentView() {
    int which = -1;
    SendToEditor(NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<LPARAM>(&which));
    // Still -1 when the editor did not write an answer.
    if (which == -1) return nullptr;
    return which == 0 ? hostHandles.mainView : hostHandles.secondView;
}

LRESULT SendToEditor(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(hostHandles.main, message, wParam, lParam);
}

LRESULT SendToView(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(view, message, wParam, lParam);
}
