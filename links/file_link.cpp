#include "links/file_link.h"

#include "links/link_messages.h"
#include "links/link_names.h"
#include "links/link_opener.h"
#include "links/link_scan.h"
#include "host/host.h"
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
    switch (DecodeLinkPath(codePage, link, bytes, path)) {
    case LinkDecoding::Decoded: return true;
    case LinkDecoding::UnsupportedCodePage:
        MessageBoxW(hostHandles.main, kUnsupportedCodePageText, kLinkNoticeCaption, MB_OK);
        return false;
    case LinkDecoding::BadEscapes: break;
    }
    MessageBoxW(hostHandles.main, kPathDecodingText, kLinkNoticeCaption, MB_OK);
    return false;
}

bool PathNamesSomething(const std::string& path) { return LinkPathNamesSomething(path.c_str()); }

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
        MessageBoxW(hostHandles.main, kPathTooLongText, kLinkNoticeCaption, MB_OK);
        return OpenResult::Nothing;
    }

    unsigned codePage = ReadableCodePage(viewCodePage);
    std::string path;
    if (!DecodeOrTell(codePage, link, link.path, &path)) return OpenResult::Nothing;
    std::string cut;
    if (!LinkPathNamesSomething(path.c_str()) && FindNamedCut(codePage, link, caretAt, PathNamesSomething, &cut))
        return OpenLinkTarget(cut.c_str());
    JumpPlace place;
    place.target = link.target.c_str();
    place.line = {link.line, link.column};
    return OpenLinkTarget(path.c_str(), place);
}
