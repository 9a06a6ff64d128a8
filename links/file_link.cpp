#include "links/file_link.h"

#include "links/link_messages.h"
#include "links/link_opener.h"
#include "links/link_scan.h"
#include "links/standard_form.h"
#include "host/host.h"
#include "text/encoding.h"
#include "text/notice.h"
#include "text/view_code_page.h"

#include <string>
#include <vector>

namespace {

// The view's bytes in [range.start, range.end), followed by a zero byte.
std::vector<char> FetchText(HWND view, ByteRange range) {
    std::vector<char> text(static_cast<size_t>(range.end - range.start) + 1, '\0');
    Sci_TextRange request = {range.start, range.end, text.data()};
    SendToView(view, SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&request));
    text.back() = '\0';
    return text;
}

// The view's bytes of a window from its first character on, with a zero
// byte after them; `start` is the document position of the first byte.
struct WindowText {
    std::vector<char> bytes;
    intptr_t start;
};

WindowText FetchWindow(HWND view, ByteRange window, LeadByteTest isLeadByte) {
    ByteRange fetched = WithLookBack(window, isLeadByte);
    WindowText text = {FetchText(view, fetched), fetched.start};
    size_t first = WindowStartIn(text.bytes.data(), fetched, window, isLeadByte);
    text.bytes.erase(text.bytes.begin(), text.bytes.begin() + static_cast<std::ptrdiff_t>(first));
    text.start += static_cast<intptr_t>(first);
    return text;
}

intptr_t CaretOf(HWND view) { return static_cast<intptr_t>(SendToView(view, SCI_GETCURRENTPOS)); }

LeadByteTest LeadByteTestOf(HWND view) { return LeadByteTestForCodePage(SendToView(view, SCI_GETCODEPAGE)); }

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
        std::wstring wide;
        if (!StrictCodePageToUtf16(codePage, link.path.substr(0, cut).c_str(), &wide)) continue;
        std::string path = Utf16ToUtf8(wide);
        if (link.standardForm && !DecodeStandardFormPath(std::string(path), &path)) continue;
        if (LinkPathNamesSomething(path.c_str())) {
            *cutPath = path;
            return true;
        }
    }
    return false;
}

}  // namespace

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
