#include "bookmarks/bookmark_jump.h"

#include "bookmarks/bookmark_index.h"
#include "bookmarks/bookmark_link.h"
#include "bookmarks/bookmarks.h"
#include "host/host.h"
#include "navigation/jump_primitives.h"
#include "navigation/position_target.h"
#include "text/view_code_page.h"

namespace {

// The view's text through SCI_GETTEXTRANGE and SCI_GETTEXTLENGTH.
class ViewTextSource : public LinkTextSource {
public:
    explicit ViewTextSource(HWND view) : view_(view) {}
    intptr_t ReadRange(intptr_t from, intptr_t to, char* out) override {
        Sci_TextRange range = {from, to, out};
        return SendToView(view_, SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    }
    intptr_t DocumentLength() override { return SendToView(view_, SCI_GETTEXTLENGTH); }

private:
    HWND view_;
};

}  // namespace

bool ExtractBookmarkLink(std::string* name) {
    HWND view = CurrentView();
    if (!view) return false;
    intptr_t caret = SendToView(view, SCI_GETCURRENTPOS);
    LeadByteTest isLeadByte = LeadByteTestForCodePage(SendToView(view, SCI_GETCODEPAGE));
    ViewTextSource source(view);
    return ExtractBookmarkLinkAt(source, caret, isLeadByte, name);
}

void FollowBookmarkLink() {
    std::string name;
    if (!ExtractBookmarkLink(&name)) return;
    int32_t position = ParsePositionTarget(name.c_str());
    if (position >= 0) {
        GoToPosition(position);
        return;
    }
    int32_t line = FindBookmarkLine(name.c_str());
    if (line >= 0) SelectLine(line);
}
