// The bytes of a view that the link scans read: a window of the document,
// from its first whole character on.
#pragma once

#include "links/link_scan.h"

#include <windows.h>

#include <vector>

// The view's bytes of `window` from the first character that starts inside
// it, followed by a zero byte; `start` is the document position of the
// first byte.
struct WindowText {
    std::vector<char> bytes;
    intptr_t start;
};

WindowText FetchWindow(HWND view, ByteRange window, LeadByteTest isLeadByte);
// The view's bytes in [range.start, range.end), followed by a zero byte.
std::vector<char> FetchText(HWND view, ByteRange range);

// The lead-byte test of the view's code page.
LeadByteTest LeadByteTestOf(HWND view);
