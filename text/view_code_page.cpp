#include "text/view_code_page.h"

#include <windows.h>

bool IsGbkLeadByte(unsigned char byte) { return IsDBCSLeadByteEx(static_cast<UINT>(kGbkCodePage), byte) != FALSE; }

LeadByteTest LeadByteTestForCodePage(intptr_t codePage) { return codePage == kGbkCodePage ? IsGbkLeadByte : nullptr; }
