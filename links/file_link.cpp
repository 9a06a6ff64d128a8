#include "links/file_link.h"

#include "links/link_messages.h"
#include "links/link_opener.h"
#include "links/link_scan.h"
#include "host/host.h"
#include "text/encoding.h"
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

int OpenFileLinkAtCaret() {
    HWND view = CurrentView();
    if (!view) return 0;
    LRESULT codePage = SendToView(view, SCI_GETCODEPAGE);
    intptr_t length = static_cast<intptr_t>(SendToView(view, SCI_GETLENGTH));
    intptr_t caret = CaretOf(view);
    LeadByteTest isLeadByte = LeadByteTestForCodePage(codePage);
    WindowText text = FetchWindow(view, ExtractionRange(caret, length), isLeadByte);
    if (caret < text.start) return 0;
    LinkText link;
    size_t caretAt = static_cast<size_t>(caret - text.start);
    if (!ExtractLinkAtCaret(text.bytes.data(), text.bytes.size() - 1, caretAt, isLeadByte, &link)) return 0;

    // Straight from the view's code page to UTF-16: no code page on the way
    // can put another character in place of one it lacks.
    std::wstring path;
    bool known = codePage == kGbkCodePage || codePage == kUtf8CodePage;
    if (!known || !StrictCodePageToUtf16(static_cast<unsigned>(codePage), link.path.c_str(), &path)) {
        MessageBoxW(hostHandles.main, kUnsupportedCodePageText, kLinkNoticeCaption, MB_OK);
        return 0;
    }
    return OpenLinkTarget(view, Utf16ToUtf8(path).c_str(), link.target.c_str(), nullptr);
}
