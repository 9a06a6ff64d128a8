/*
 * Copies a stretch of a view's document into memory for the link scans, dropping leading bytes
 * that belong to a character begun before the window.
 */
#include "links/view_text.h"

#include "host/host.h"
#include "text/view_code_page.h"

std::vector<char> FetchText(HWND view, ByteRange range) {
    // SCI_GETTEXTRANGE writes a terminator after the text: the range 10 to 15 needs 6 bytes. The
    // end must not precede the start.
    std::vector<char> text(static_cast<size_t>(range.end - range.start) + 1, '\0');
    Sci_TextRange request = {range.start, range.end, text.data()};
    SendToView(view, SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&request));
    text.back() = '\0';
    return text;
}

WindowText FetchWindow(HWND view, ByteRange window, LeadByteTest isLeadByte) {
    ByteRange fetched = WithLookBack(window, isLeadByte);
    WindowText text = {FetchText(view, fetched), fetched.start};
    size_t first = WindowStartIn(text.bytes.data(), fetched, window, isLeadByte);
    text.bytes.erase(text.bytes.begin(), text.bytes.begin() + static_cast<std::ptrdiff_t>(first));
    // Moves with the erased bytes, so that start plus an offset in bytes remains a document
    // position.
    text.start += static_cast<intptr_t>(first);
    return text;
}

LeadByteTest LeadByteTestOf(HWND view) { return LeadByteTestForCodePage(SendToView(view, SCI_GETCODEPAGE)); }
