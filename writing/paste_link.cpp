#include "writing/paste_link.h"

#include "host/host.h"
#include "links/link_opener.h"
#include "text/encoding.h"
#include "text/notice.h"
#include "text/files.h"
#include "text/view_code_page.h"
#include "writing/clipboard.h"
#include "writing/link_forms.h"
#include "writing/name_encoding.h"
#include "writing/pasted_link.h"
#include "writing/relative_path.h"

#include <string>

namespace {

void Tell(TextId text) { ShowNotice(hostHandles.main, text); }

// The two-slash form relative to the current document's folder: for a file
// on its drive whose path holds no space, which may end a link in prose,
// and only names the view's code page holds.
bool WriteRelativeLink(const std::string& target, unsigned codePage, std::string* link) {
    std::string relative;
    if (!MakeRelativePath(CurrentDocumentFolder(), target, &relative) || relative.find(' ') != std::string::npos) return false;
    return WriteLink(NameTextIn(Utf8ToUtf16(relative.c_str()), codePage), LinkForm::TwoSlash, link);
}

// What the link names in the file, in the view's code page; left out when
// the code page cannot hold it, since a target is never escaped.
std::string PlaceIn(const std::string& place, unsigned codePage) {
    std::string written;
    return Utf16ToCodePageExactly(codePage, Utf8ToUtf16(place.c_str()), &written) ? written : std::string();
}

}  // namespace

void PasteAsFileLink() {
    HWND view = CurrentView();
    if (!view) return;
    std::wstring clipboard;
    PastedTarget pasted;
    if (!ReadClipboardText(hostHandles.main, &clipboard) || !ParsePastedText(Utf16ToUtf8(clipboard), &pasted)) {
        Tell(TextId::NoPathOnClipboard);
        return;
    }
    unsigned codePage = ReadableCodePage(SendToView(view, SCI_GETCODEPAGE));
    if (codePage == 0) {
        Tell(TextId::UnsupportedCodePage);
        return;
    }
    std::wstring target = EditorFormOfPath(Utf8ToUtf16(pasted.path.c_str()));
    std::string link;
    if (!WriteRelativeLink(Utf16ToUtf8(target), codePage, &link) &&
        !WriteLink(NameTextIn(target, codePage), LinkForm::Standard, &link)) {
        Tell(TextId::NoPathOnClipboard);
        return;
    }
    link += PlaceIn(pasted.place, codePage);
    SendToView(view, SCI_BEGINUNDOACTION);
    SendToView(view, SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>(link.c_str()));
    SendToView(view, SCI_ENDUNDOACTION);
}
