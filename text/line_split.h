// A document's bytes cut into lines the way the editing view cuts them: a line
// ends after LF, after a CR that no LF follows, or after CR LF. What follows
// the last line end is the last line (empty when the bytes end in a line end),
// so there is always one line more than there are line ends, and an empty
// document has one empty line.
#pragma once

#include <stddef.h>

#include <vector>

const size_t kNoBytePosition = static_cast<size_t>(-1);

// The position of every line's first byte, in line order; the first is 0.
// `starts` is emptied first, so a caller can keep its storage.
void SplitLines(const char* bytes, size_t length, std::vector<size_t>* starts);

// The line that holds byte `position`: the last line starting at or before it.
// `starts` as SplitLines gives them (never empty).
size_t LineOfPosition(const std::vector<size_t>& starts, size_t position);

// The same line, found from `fromLine` on (a line starting at or before
// `position`): passes that walk forward through the document look at the
// few starts near the last answer instead of searching the whole table.
size_t LineOfPositionFrom(const std::vector<size_t>& starts, size_t position, size_t fromLine);

// The position just after `line`'s last byte, its line end included.
size_t LineEndPosition(const std::vector<size_t>& starts, size_t length, size_t line);

// Whether the `length` bytes at `a` and `b` are the same: for the short
// texts the scans compare at every candidate, where a call of the C
// library's memcmp costs more than the comparison (under Wine above all).
inline bool SameShortBytes(const char* a, const char* b, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The first position at or after `from` where the `textLength` bytes of `text`
// stand in `bytes`, or kNoBytePosition. Zero bytes in either are bytes like
// any other. The one byte search of the plugin.
size_t FindBytes(const char* bytes, size_t length, size_t from, const char* text, size_t textLength);
