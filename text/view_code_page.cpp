/*
 * Maps the code page a view reports to the one its text is read in, and picks the matching
 * lead-byte test.
 */
#include "text/view_code_page.h"

#include <windows.h>

bool IsGbkLeadByte(unsigned char byte) { return IsDBCSLeadByteEx(static_cast<UINT>(kGbkCodePage), byte) != FALSE; }

bool IsAnsiLeadByte(unsigned char byte) { return IsDBCSLeadByteEx(GetACP(), byte) != FALSE; }

unsigned ReadableCodePage(intptr_t viewCodePage) {
    if (viewCodePage == kGbkCodePage || viewCodePage == kUtf8CodePage) return static_cast<unsigned>(viewCodePage);
    if (viewCodePage == 0 || viewCodePage == static_cast<intptr_t>(GetACP())) return GetACP();
    return 0;
}

LeadByteTest LeadByteTestForCodePage(intptr_t codePage) {
    // Must come first: ReadableCodePage passes 936 through, and the last line would then test the
    // ANSI code page's lead bytes.
    if (codePage == kGbkCodePage) return IsGbkLeadByte;
    unsigned readable = ReadableCodePage(codePage);
    if (readable == 0 || readable == static_cast<unsigned>(kUtf8CodePage)) return nullptr;
    return IsAnsiLeadByte;
}
