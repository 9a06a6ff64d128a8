// Reads the lines of an editing view for the scans that look into every line
// (bookmark definitions, link line markers). Each caller gives its own length
// classes; the reader hands back each line's bytes, end of line included,
// followed by a terminating zero, so a NUL byte in the line ends its text for
// the C string searches of the callers.
#pragma once

#include <windows.h>
#include <stdint.h>

struct LineLengthClasses {
    intptr_t notReadBelow;     // lines shorter than this are not read
    intptr_t fixedBelow;       // lines shorter than this go into the fixed buffer
    size_t fixedBufferSize;    // the fixed buffer, zero-filled before each line
    intptr_t notReadFrom;      // lines of this length or more are not read
    size_t heapBufferSize;     // the heap buffer of the middle class, zero-filled
};

// Bookmark definitions: a 1400-byte buffer below 520 bytes, a heap buffer from
// 520 to 4999 bytes, not read from 5000.
extern const LineLengthClasses kBookmarkLineClasses;
// Link line markers: not examined below 8 bytes, a 500-byte buffer below 499, a
// heap buffer from 499 to 4999, not examined from 5000.
extern const LineLengthClasses kMarkerLineClasses;

class LineReader {
public:
    LineReader(HWND view, const LineLengthClasses& classes);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    intptr_t LineCount();   // SCI_GETLINECOUNT, asked once
    // The terminated text of `line`, or null when its length class says it is
    // not read (or the heap buffer cannot be had). Valid until the next Read.
    const char* Read(intptr_t line);
    // The length of `line` as SCI_LINELENGTH reports it (end of line included).
    intptr_t Length(intptr_t line);

private:
    HWND view_;
    LineLengthClasses classes_;
    intptr_t lineCount_ = -1;
    char* fixed_ = nullptr;
    char* heap_ = nullptr;
};
