#include "links/file_link.h"

#include "links/link_messages.h"
#include "links/link_opener.h"
#include "links/link_scan.h"
#include "links/standard_form.h"
#include "links/view_text.h"
#include "host/host.h"
#include "text/encoding.h"
#include "text/notice.h"
#include "text/view_code_page.h"

#include <string>
#include <vector>

namespace {

intptr_t CaretOf(HWND view) { return static_cast<intptr_t>(SendToView(view, SCI_GETCURRENTPOS)); }

}  // namespace

bool DetectFileLink() {
    HWND view = CurrentView();
    if (!view) return false;
    LeadByteTest isLeadByte = LeadByteTestOf(view);
    WindowText before = FetchWindow(view, DetectionRange(CaretOf(view)), isLeadByte);
    return HasLinkBeforeCaret(before.bytes.data(), before.bytes.size() - 1, isLeadByte);
}

namespace {

// The link's path bytes as UTF-8, decoded from the view's code page and, in
// the standard form, from its percent escapes. Tells the user when it cannot.
bool DecodeOrTell(unsigned codePage, const LinkText& link, const std::string& bytes, std::string* path) {
    // Straight from the view's code page to UTF-16: no code page on the way
    // can put another character in place of one it lacks.
    std::wstring wide;
    if (codePage == 0 || !StrictCodePageToUtf16(codePage, bytes.c_str(), &wide)) {
        ShowNotice(hostHandles.main, TextId::UnsupportedCodePage);
        return false;
    }
    *path = Utf16ToUtf8(wide);
    if (!link.standardForm) return true;
    std::string decoded;
    if (!DecodeStandardFormPath(*path, &decoded)) {
        ShowNotice(hostHandles.main, TextId::PathDecodingFailed);
        return false;
    }
    *path = decoded;
    return true;
}

// A link in a sentence runs on over the words after it. When the whole run
// names nothing, its longest cut at a space that still reaches the caret
// and names something is what the user meant; a cut has no target or line.
bool FindNamedCut(unsigned codePage, const LinkText& link, size_t caret, std::string* cutPath) {
    for (size_t cut : CutsAtSpaces(link, caret)) {
        std::string path;
        if (!DecodeLinkPath(codePage, link.standardForm, link.path.substr(0, cut), &path)) continue;
        if (LinkPathNamesSomething(path.c_str())) {
            *cutPath = path;
            return true;
        }
    }
    return false;
}

}  // namespace

bool DecodeLinkPath(unsigned codePage, bool standardForm, const std::string& bytes, std::string* path) {
    std::wstring wide;
    if (codePage == 0 || !StrictCodePageToUtf16(codePage, bytes.c_str(), &wide)) return false;
    std::string utf8 = Utf16ToUtf8(wide);
    std::string decoded = utf8;
    if (standardForm && !DecodeStandardFormPath(utf8, &decoded)) return false;
    if (path) *path = decoded;
    return true;
}

OpenResult OpenFileLinkAtCaret() {
    HWND view = CurrentView();
    if (!view) return OpenResult::Nothing;
    LRESULT viewCodePage = SendToView(view, SCI_GETCODEPAGE);
    intptr_t length = static_cast<intptr_t>(SendToView(view, SCI_GETLENGTH));
    intptr_t caret = CaretOf(view);
    LeadByteTest isLeadByte = LeadByteTestForCodePage(viewCodePage);
    ByteRange window = ExtractionRange(caret, length);
    WindowText text = FetchWindow(view, window, isLeadByte);
    if (caret < text.start) return OpenResult::Nothing;
    LinkText link;
    size_t caretAt = static_cast<size_t>(caret - text.start);
    if (!ExtractLinkAtCaret(text.bytes.data(), text.bytes.size() - 1, caretAt, isLeadByte, &link)) return OpenResult::Nothing;
    // Cut by the window, it is a name the user never wrote.
    if (link.reachesTextEnd && window.end < length) {
        ShowNotice(hostHandles.main, TextId::PathTooLong);
        return OpenResult::Nothing;
    }

    unsigned codePage = ReadableCodePage(viewCodePage);
    std::string path;
    if (!DecodeOrTell(codePage, link, link.path, &path)) return OpenResult::Nothing;
    std::string cut;
    if (!LinkPathNamesSomething(path.c_str()) && FindNamedCut(codePage, link, caretAt, &cut))
        return OpenLinkTarget(cut.c_str());
    JumpPlace place;
    place.target = link.target.c_str();
    place.line = {link.line, link.column};
    return OpenLinkTarget(path.c_str(), place);
}
