#include "text/line_split.h"

#include <stdint.h>
#include <string.h>

#include <algorithm>

namespace {

// The split looks at the text a machine word at a time: in ordinary text
// most words hold no line end, and passing those over whole is what keeps a
// split of a large document near the cost of one memchr pass.
typedef uintptr_t Word;
const size_t kWordBytes = sizeof(Word);
const Word kEveryByte = ~Word(0) / 0xFF;   // 0x0101...01
const Word kEveryHighBit = kEveryByte * 0x80;

// The high bit of a byte lane is set when the word has a zero byte (never
// when it has none, which is all the callers need to know).
Word ZeroByteBits(Word word) { return (word - kEveryByte) & ~word & kEveryHighBit; }

Word WordAt(const char* at) {
    Word word;
    memcpy(&word, at, sizeof word);
    return word;
}

bool WordHoldsLineEnd(const char* at) {
    const Word word = WordAt(at);
    const Word lf = word ^ (kEveryByte * '\n');
    const Word cr = word ^ (kEveryByte * '\r');
    return (ZeroByteBits(lf) | ZeroByteBits(cr)) != 0;
}

bool WordHoldsByte(const char* at, unsigned char byte) { return ZeroByteBits(WordAt(at) ^ (kEveryByte * byte)) != 0; }

bool EndsLine(const char* bytes, size_t length, size_t at) {
    char c = bytes[at];
    if (c == '\n') return true;
    return c == '\r' && (at + 1 == length || bytes[at + 1] != '\n');
}

}  // namespace

void SplitLines(const char* bytes, size_t length, std::vector<size_t>* starts) {
    starts->clear();
    starts->push_back(0);
    size_t at = 0;
    while (at < length) {
        if (length - at >= kWordBytes && !WordHoldsLineEnd(bytes + at)) {
            at += kWordBytes;
            continue;
        }
        const size_t stop = std::min(length, at + kWordBytes);
        for (; at < stop; ++at) {
            if (EndsLine(bytes, length, at)) starts->push_back(at + 1);
        }
    }
}

size_t LineOfPosition(const std::vector<size_t>& starts, size_t position) {
    auto after = std::upper_bound(starts.begin(), starts.end(), position);
    return static_cast<size_t>(after - starts.begin()) - 1;
}

size_t LineEndPosition(const std::vector<size_t>& starts, size_t length, size_t line) {
    return line + 1 < starts.size() ? starts[line + 1] : length;
}

// Words without the text's first byte are passed over whole, as in the split.
size_t FindBytes(const char* bytes, size_t length, size_t from, const char* text, size_t textLength) {
    if (from > length || length - from < textLength) return kNoBytePosition;
    if (textLength == 0) return from;
    const unsigned char first = static_cast<unsigned char>(text[0]);
    const size_t lastStart = length - textLength;
    size_t at = from;
    while (at <= lastStart) {
        if (lastStart - at >= kWordBytes && !WordHoldsByte(bytes + at, first)) {
            at += kWordBytes;
            continue;
        }
        if (static_cast<unsigned char>(bytes[at]) == first && memcmp(bytes + at + 1, text + 1, textLength - 1) == 0)
            return at;
        ++at;
    }
    return kNoBytePosition;
}
