// The lead-byte test that goes with the code page a view reports
// (SCI_GETCODEPAGE), for the scanners that walk a document's characters,
// and the code page its text is read in.
#pragma once

#include "text/characters.h"

#include <stdint.h>

const intptr_t kGbkCodePage = 936;
const intptr_t kUtf8CodePage = 65001;

// Code page 936's own lead bytes, whatever the system's ANSI code page.
bool IsGbkLeadByte(unsigned char byte);
// The lead bytes of the system's ANSI code page (none in a single-byte one).
bool IsAnsiLeadByte(unsigned char byte);

// The code page a view's text is in: 936 and 65001 as they are; 0, which
// the editor gives ANSI documents (every one on a system whose ANSI code page
// is not double-byte), and the ANSI code page itself are the ANSI code page.
// 0 for the code pages the plugin does not read.
unsigned ReadableCodePage(intptr_t viewCodePage);

// IsGbkLeadByte for a GBK view, IsAnsiLeadByte for an ANSI one. None for
// UTF-8, whose continuation bytes are never ASCII, nor for the code pages
// the plugin does not read, whose bytes are scanned one by one.
LeadByteTest LeadByteTestForCodePage(intptr_t codePage);
