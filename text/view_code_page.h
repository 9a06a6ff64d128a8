// The lead-byte test that goes with the code page a view reports
// (SCI_GETCODEPAGE), for the scanners that walk a document's characters.
#pragma once

#include "text/characters.h"

#include <stdint.h>

const intptr_t kGbkCodePage = 936;
const intptr_t kUtf8CodePage = 65001;

// Code page 936's own lead bytes, whatever the system's ANSI code page.
bool IsGbkLeadByte(unsigned char byte);

// IsGbkLeadByte for a GBK view. None for UTF-8, whose continuation bytes are
// never ASCII, nor for the code pages the plugin does not read, whose bytes
// are scanned one by one.
LeadByteTest LeadByteTestForCodePage(intptr_t codePage);
