// Line splitting, the line of a position, and byte search on arbitrary
// bytes, against a plain byte-by-byte reading of the same rules.
#include "text/line_split.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <vector>

namespace {

void PlainLineStarts(const char* bytes, size_t length, std::vector<size_t>* starts) {
    starts->assign(1, 0);
    for (size_t i = 0; i < length; ++i) {
        bool lf = bytes[i] == '\n';
        bool loneCr = bytes[i] == '\r' && (i + 1 == length || bytes[i + 1] != '\n');
        if (lf || loneCr) starts->push_back(i + 1);
    }
}

// Byte by byte, without memcmp: its interceptor would cost more than the rest.
size_t PlainFind(const char* bytes, size_t length, size_t from, const char* text, size_t textLength) {
    for (size_t at = from; at + textLength <= length; ++at) {
        size_t same = 0;
        while (same < textLength && bytes[at + same] == text[same]) ++same;
        if (same == textLength) return at;
    }
    return kNoBytePosition;
}

// The highest bit set in `x` (> 0).
int TopBit(size_t x) { return 63 - __builtin_clzll(static_cast<unsigned long long>(x)); }

// A search from `from` for a position of `line` compares that position only
// with line starts, so every position of a line takes the same path; and the
// path depends only on how far the line lies from `from` and how many lines
// are left from there. Its strides double, turning 1, 3, 7, ... 2^k - 1
// lines on, and stop at the table's end: the searches worth checking are
// those within two lines of a turn, the first few, and those near the end.
bool WorthChecking(size_t line, size_t from, size_t lines) {
    const size_t distance = line - from;
    if (distance < 8 || line + 3 >= lines) return true;
    // A power of two among distance - 1 ... distance + 3.
    return TopBit(distance + 3) != TopBit(distance - 2);
}

// Every position against the line that holds it, walking the lines once:
// each line's first or last position stands for the rest, and is checked
// from the line itself; the searches from the line before, from line 0 and
// from half the line are checked where they are worth it (above). A run
// costs about its input's length.
void CheckLinesOfPositions(const std::vector<size_t>& starts, size_t length) {
    const size_t lines = starts.size();
    for (size_t line = 0; line < lines; ++line) {
        const size_t first = starts[line], end = LineEndPosition(starts, length, line);
        if (line + 1 < lines ? end <= first : end != length) abort();
        const size_t last = line + 1 < lines ? end - 1 : length;
        if (LineOfPositionFrom(starts, first, line) != line) abort();
        if (line >= 1 && (line < 8 || line + 3 >= lines) && LineOfPositionFrom(starts, last, line - 1) != line) abort();
        if (WorthChecking(line, 0, lines) &&
            (LineOfPosition(starts, first) != line || LineOfPositionFrom(starts, last, 0) != line))
            abort();
        if (line >= 1 && WorthChecking(line, line / 2, lines) && LineOfPositionFrom(starts, first, line / 2) != line)
            abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    size_t textLength = data[0] % 8;
    size_t from = data[1];
    if (size - 2 < textLength) return 0;
    // Exactly sized copies, so that any read past either is caught.
    std::unique_ptr<char[]> text(new char[textLength]);
    memcpy(text.get(), data + 2, textLength);
    size_t length = size - 2 - textLength;
    std::unique_ptr<char[]> bytes(new char[length]);
    memcpy(bytes.get(), data + 2 + textLength, length);

    // Kept from run to run: fresh tables of every size cost more than the checks.
    static std::vector<size_t> starts, plainStarts;
    SplitLines(bytes.get(), length, &starts);
    PlainLineStarts(bytes.get(), length, &plainStarts);
    if (starts != plainStarts) abort();
    CheckLinesOfPositions(starts, length);

    size_t found = FindBytes(bytes.get(), length, from, text.get(), textLength);
    if (found != PlainFind(bytes.get(), length, from, text.get(), textLength)) abort();
    return 0;
}
