#include "writing/link_list.h"

#include "host/host.h"
#include "writing/folder_items.h"

namespace {

// Names and bookmark names hold neither: a line feed parts the items, and a
// carriage return stands where the editor puts its type separator.
const char kItemSeparator = '\n';
const char kTypeSeparator = '\r';

// The settings a list of the plugin keeps while it is open.
struct OpenListSettings {
    LRESULT ignoreCase;
    LRESULT autoHide;
    LRESULT order;
};

struct LinkListState {
    HWND view = nullptr;        // the view whose list is the plugin's; null: none
    OpenListSettings saved = {};
};

LinkListState linkList;

OpenListSettings CurrentSettings(HWND view) {
    return {SendToView(view, SCI_AUTOCGETIGNORECASE), SendToView(view, SCI_AUTOCGETAUTOHIDE),
            SendToView(view, SCI_AUTOCGETORDER)};
}

void Apply(HWND view, const OpenListSettings& settings) {
    SendToView(view, SCI_AUTOCSETIGNORECASE, static_cast<WPARAM>(settings.ignoreCase));
    SendToView(view, SCI_AUTOCSETAUTOHIDE, static_cast<WPARAM>(settings.autoHide));
    SendToView(view, SCI_AUTOCSETORDER, static_cast<WPARAM>(settings.order));
}

void PutBack() {
    if (!linkList.view) return;
    Apply(linkList.view, linkList.saved);
    linkList.view = nullptr;
}

}  // namespace

void ShowLinkList(HWND view, size_t typed, const std::vector<std::string>& items, bool ignoreCase) {
    if (!view) return;
    if (items.empty()) {
        // A list of the plugin's for what was typed before would go on
        // offering names that are no longer there.
        if (linkList.view == view && SendToView(view, SCI_AUTOCACTIVE)) SendToView(view, SCI_AUTOCCANCEL);
        if (linkList.view == view) PutBack();
        return;
    }
    // A list of the plugin's shown over another keeps the settings from before the first.
    if (linkList.view != view) {
        PutBack();
        linkList.saved = CurrentSettings(view);
        linkList.view = view;
    }
    Apply(view, {ignoreCase ? 1 : 0, 1, SC_ORDER_CUSTOM});
    // Read only while the list is made.
    LRESULT separator = SendToView(view, SCI_AUTOCGETSEPARATOR);
    LRESULT typeSeparator = SendToView(view, SCI_AUTOCGETTYPESEPARATOR);
    LRESULT chooseSingle = SendToView(view, SCI_AUTOCGETCHOOSESINGLE);
    SendToView(view, SCI_AUTOCSETSEPARATOR, static_cast<WPARAM>(kItemSeparator));
    SendToView(view, SCI_AUTOCSETTYPESEPARATOR, static_cast<WPARAM>(kTypeSeparator));
    SendToView(view, SCI_AUTOCSETCHOOSESINGLE, 0);
    std::string text = ListText(items, kItemSeparator, kLinkListLimit);
    SendToView(view, SCI_AUTOCSHOW, typed, reinterpret_cast<LPARAM>(text.c_str()));
    SendToView(view, SCI_AUTOCSETSEPARATOR, static_cast<WPARAM>(separator));
    SendToView(view, SCI_AUTOCSETTYPESEPARATOR, static_cast<WPARAM>(typeSeparator));
    SendToView(view, SCI_AUTOCSETCHOOSESINGLE, static_cast<WPARAM>(chooseSingle));
}

bool EndLinkList(HWND view) {
    if (!linkList.view || view != linkList.view) return false;
    PutBack();
    return true;
}

void NoteLinkListMayHaveEnded(HWND view) {
    if (linkList.view && view == linkList.view && SendToView(view, SCI_AUTOCACTIVE) == 0) PutBack();
}
