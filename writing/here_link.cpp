#include "writing/here_link.h"

#include "bookmarks/bookmark_syntax.h"
#include "host/host.h"
#include "text/encoding.h"
#include "text/notice.h"
#include "text/line_reader.h"
#include "text/view_code_page.h"
#include "writing/clipboard.h"
#include "writing/link_forms.h"
#include "writing/relative_path.h"

#include <string>

namespace {

void Tell(TextId text) { ShowNotice(hostHandles.main, text); }

// The bookmark the caret's line defines, in UTF-8; empty when it defines
// none (or the line is too long for the bookmarks to read it).
std::string BookmarkOfLine(HWND view, intptr_t line) {
    LineReader reader(view, kBookmarkLineClasses);
    std::string name;
    if (!ScanBookmarkDefinition(reader.Read(line), &name)) return std::string();
    std::wstring wide;
    unsigned codePage = ReadableCodePage(SendToView(view, SCI_GETCODEPAGE));
    if (codePage == 0 || !StrictCodePageToUtf16(codePage, name.c_str(), &wide)) return std::string();
    return Utf16ToUtf8(wide);
}

}  // namespace

void CopyLinkToHere() {
    HWND view = CurrentView();
    if (!view) return;
    std::string path = Utf16ToUtf8(CurrentDocumentPath());
    // An untitled document's "path" is its name alone.
    if (!IsFullDrivePath(path)) {
        bool network = path.size() >= 2 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/');
        Tell(network ? TextId::NoLinkForNetworkDocument : TextId::NoLinkForUnsavedDocument);
        return;
    }
    intptr_t line = SendToView(view, SCI_LINEFROMPOSITION, static_cast<WPARAM>(SendToView(view, SCI_GETCURRENTPOS)));
    std::string bookmark = BookmarkOfLine(view, line);
    std::string link;
    if (!WriteLink(UnicodeNameText(path), LinkForm::Standard, &link)) return;
    link += bookmark.empty() ? ":" + std::to_string(line + 1) : "@" + bookmark;
    WriteClipboardText(hostHandles.main, Utf8ToUtf16(link.c_str()));
}
