#include "links/file_link.h"

#include "links/link_messages.h"
#include "links/link_opener.h"
#include "links/link_scan.h"
#include "plugin/host.h"
#include "text/encoding.h"

#include <string>
#include <vector>

namespace {

const LRESULT kGbkCodePage = 936;
const LRESULT kUtf8CodePage = 65001;

// The view's bytes in [range.start, range.end), followed by a zero byte.
std::vector<char> FetchText(HWND view, ByteRange range) {
    std::vector<char> text(static_cast<size_t>(range.end - range.start) + 1, '\0');
    Sci_TextRange request = {range.start, range.end, text.data()};
    SendToView(view, SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&request));
    text.back() = '\0';
    return text;
}

intptr_t CaretOf(HWND view) { return static_cast<intptr_t>(SendToView(view, SCI_GETCURRENTPOS)); }

}  // namespace

bool DetectFileLink() {
    HWND view = CurrentView();
    if (!view) return false;
    ByteRange range = DetectionRange(CaretOf(view));
    std::vector<char> before = FetchText(view, range);
    return HasLinkBeforeCaret(before.data(), before.size() - 1);
}

int OpenFileLinkAtCaret() {
    HWND view = CurrentView();
    if (!view) return 0;
    LRESULT codePage = SendToView(view, SCI_GETCODEPAGE);
    intptr_t length = static_cast<intptr_t>(SendToView(view, SCI_GETLENGTH));
    intptr_t caret = CaretOf(view);
    ByteRange range = ExtractionRange(caret, length);
    std::vector<char> text = FetchText(view, range);
    LinkText link;
    if (!ExtractLinkAtCaret(text.data(), text.size() - 1, static_cast<size_t>(caret - range.start), &link)) return 0;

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
