/*
 * Wipes one link's underline: the indicator run around the position is measured first, then
 * exactly that span is cleared.
 */
#include "links/editor_link.h"

#include "host/host.h"

void ClearEditorLinkAt(HWND view, intptr_t position) {
    if (!view) return;
    const WPARAM indicator = kEditorLinkIndicator;
    if (!SendToView(view, SCI_INDICATORVALUEAT, indicator, position)) return;
    LRESULT start = SendToView(view, SCI_INDICATORSTART, indicator, position);
    LRESULT end = SendToView(view, SCI_INDICATOREND, indicator, position);
    // Clearing acts on the view's current indicator, a shared setting, so it is restored
    // afterwards.
    LRESULT previous = SendToView(view, SCI_GETINDICATORCURRENT);
    SendToView(view, SCI_SETINDICATORCURRENT, indicator);
    SendToView(view, SCI_INDICATORCLEARRANGE, static_cast<WPARAM>(start), end - start);
    SendToView(view, SCI_SETINDICATORCURRENT, static_cast<WPARAM>(previous));
}
