#include "navigation/jump_primitives.h"

#include "host/host.h"

void GoToPosition(int32_t position) {
    HWND view = CurrentView();
    if (!view) return;
    SendToView(view, SCI_SETSELECTIONSTART, static_cast<WPARAM>(position));
    SendToView(view, SCI_SETSELECTIONEND, static_cast<WPARAM>(position));
    // The selection messages do not scroll: a far position would leave the
    // caret out of sight (and inside a fold, hidden).
    LRESULT line = SendToView(view, SCI_LINEFROMPOSITION, static_cast<WPARAM>(position));
    SendToView(view, SCI_ENSUREVISIBLE, static_cast<WPARAM>(line));
    SendToView(view, SCI_SCROLLCARET);
}

void SelectLine(int32_t line) {
    HWND view = CurrentView();
    if (!view) return;
    // SCI_GOTOLINE does not unfold: a line inside a collapsed section would
    // be selected out of sight.
    SendToView(view, SCI_ENSUREVISIBLE, static_cast<WPARAM>(line));
    SendToView(view, SCI_GOTOLINE, static_cast<WPARAM>(line), 1);
    LRESULT start = SendToView(view, SCI_GETCURRENTPOS);
    LRESULT length = SendToView(view, SCI_LINELENGTH, static_cast<WPARAM>(line));
    SendToView(view, SCI_SETSELECTIONSTART, static_cast<WPARAM>(start));
    SendToView(view, SCI_SETSELECTIONEND, static_cast<WPARAM>(start + length));
}
