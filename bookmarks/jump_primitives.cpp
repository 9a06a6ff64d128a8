#include "bookmarks/jump_primitives.h"

#include "plugin/host.h"

void GoToPosition(int32_t position) {
    HWND view = CurrentView();
    if (!view) return;
    SendToView(view, SCI_SETSELECTIONSTART, static_cast<WPARAM>(position));
    SendToView(view, SCI_SETSELECTIONEND, static_cast<WPARAM>(position));
}

void SelectLine(int32_t line) {
    HWND view = CurrentView();
    if (!view) return;
    SendToView(view, SCI_GOTOLINE, static_cast<WPARAM>(line), 1);
    LRESULT start = SendToView(view, SCI_GETCURRENTPOS);
    LRESULT length = SendToView(view, SCI_LINELENGTH, static_cast<WPARAM>(line));
    SendToView(view, SCI_SETSELECTIONSTART, static_cast<WPARAM>(start));
    SendToView(view, SCI_SETSELECTIONEND, static_cast<WPARAM>(start + length));
}
