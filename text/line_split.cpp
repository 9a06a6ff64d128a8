#include "text/line_split.h"

#include <stdint.h>

#include <algorithm>
#include <cstddef>

#include <emmintrin.h>

namespace {

// Every x86 processor the editor runs on has SSE2 (its own x86 build needs
// it), so the 32-bit DLL may use it too; only the split and the search are
// built for it. Sixteen bytes are compared at once: a large document is
// split and searched at about the cost of reading it.
#define QS_SSE2 __attribute__((target("sse2")))
const size_t kBlockBytes = 16;

// Bit i is set when byte i of the 16 at `at` is `byte`.
QS_SSE2 unsigned ByteBits(const char* at, char byte) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(byte)))) & 0xFFFFu;
}

bool EndsLine(const char* bytes, size_t length, size_t at) {
    char c = bytes[at];
    if (c == '\n') return true;
    return c == '\r' && (at + 1 == length || bytes[at + 1] != '\n');
}

unsigned LowestBit(unsigned bits) { return static_cast<unsigned>(__builtin_ctz(bits)); }

}  // namespace

QS_SSE2 void SplitLines(const char* bytes, size_t length, std::vector<size_t>* starts) {
    starts->clear();
    starts->push_back(0);
    size_t at = 0;
    for (; length - at >= kBlockBytes; at += kBlockBytes) {
        for (unsigned bits = ByteBits(bytes + at, '\n') | ByteBits(bytes + at, '\r'); bits != 0; bits &= bits - 1) {
            size_t end = at + LowestBit(bits);
            if (EndsLine(bytes, length, end)) starts->push_back(end + 1);
        }
    }
    for (; at < length; ++at)
        if (EndsLine(bytes, length, at)) starts->push_back(at + 1);
}

size_t LineOfPosition(const std::vector<size_t>& starts, size_t position) {
    auto after = std::upper_bound(starts.begin(), starts.end(), position);
    return static_cast<size_t>(after - starts.begin()) - 1;
}

size_t LineOfPositionFrom(const std::vector<size_t>& starts, size_t position, size_t fromLine) {
    // Strides that double until they pass the position, then a binary search
    // inside the last stride.
    size_t low = fromLine, step = 1;
    while (step < starts.size() - low && starts[low + step] <= position) {
        low += step;
        step *= 2;
    }
    const size_t high = std::min(starts.size(), low + step);
    auto after = std::upper_bound(starts.begin() + static_cast<std::ptrdiff_t>(low) + 1,
                                  starts.begin() + static_cast<std::ptrdiff_t>(high), position);
    return static_cast<size_t>(after - starts.begin()) - 1;
}

size_t LineEndPosition(const std::vector<size_t>& starts, size_t length, size_t line) {
    return line + 1 < starts.size() ? starts[line + 1] : length;
}

// Blocks of candidates, each place holding the text's first byte followed
// by its second, while a whole block and the byte after it can be read;
// then the bytes left one by one.
QS_SSE2 size_t FindBytes(const char* bytes, size_t length, size_t from, const char* text, size_t textLength) {
    if (from > length || length - from < textLength) return kNoBytePosition;
    if (textLength == 0) return from;
    const size_t lastStart = length - textLength;
    size_t at = from;
    for (; length - at > kBlockBytes; at += kBlockBytes) {
        unsigned bits = ByteBits(bytes + at, text[0]);
        if (textLength > 1) bits &= ByteBits(bytes + at + 1, text[1]);
        for (; bits != 0; bits &= bits - 1) {
            size_t candidate = at + LowestBit(bits);
            // A candidate past the last start ends the search: nothing later fits.
            if (candidate > lastStart) return kNoBytePosition;
            if (SameShortBytes(bytes + candidate, text, textLength)) return candidate;
        }
    }
    for (; at <= lastStart; ++at)
        if (SameShortBytes(bytes + at, text, textLength)) return at;
    return kNoBytePosition;
}
