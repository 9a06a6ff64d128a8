#include "text/line_split.h"

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#define QS_HAVE_SSE2 1
#endif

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

// Only the first place of a text in each line is kept: the passes ask for
// the first place at or after a line's start, and a document made of the text
// must not grow the table past one entry a line. `nextStart` follows the
// first line start after the last place kept. Every line start up to `place`
// is in `starts` by now.
void KeepFirstPlaceOfLine(const SoughtDuringSplit& s, size_t place, const std::vector<size_t>& starts,
                          size_t* nextStart) {
    std::vector<size_t>& places = *s.places;
    if (!places.empty()) {
        while (*nextStart < starts.size() && starts[*nextStart] <= places.back()) ++*nextStart;
        if (*nextStart == starts.size() || starts[*nextStart] > place) return;
    }
    places.push_back(place);
}

#if QS_HAVE_SSE2
// Every x86 processor the editor runs on has SSE2 (its own x86 build needs
// it), so the 32-bit DLL may use it too; only these functions are built
// for it. Sixteen bytes are compared at once, 64 per round, and a round
// without a line end costs a few instructions: this is what brings a split
// of a large document below the cost of one memchr pass.
const size_t kBlockBytes = 16;
const size_t kRoundBytes = 4 * kBlockBytes;

__attribute__((target("sse2"))) uint64_t LineEndBits(const char* at) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    uint64_t bits = 0;
    for (size_t block = 0; block < 4; ++block) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + block * kBlockBytes));
        __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr));
        bits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(ends)) & 0xFFFFu) << (block * kBlockBytes);
    }
    return bits;
}

__attribute__((target("sse2"))) uint64_t ByteBits(const char* at, unsigned char byte) {
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(byte));
    uint64_t bits = 0;
    for (size_t block = 0; block < 4; ++block) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + block * kBlockBytes));
        bits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted))) & 0xFFFFu)
                << (block * kBlockBytes);
    }
    return bits;
}

// The whole rounds from `at` on; returns where the bytes left begin.
size_t SplitRounds(const char* bytes, size_t length, size_t at, std::vector<size_t>* starts,
                   const SoughtDuringSplit* sought, size_t count, size_t* nextStarts) {
    for (; length - at >= kRoundBytes; at += kRoundBytes) {
        for (uint64_t bits = LineEndBits(bytes + at); bits != 0; bits &= bits - 1) {
            size_t end = at + static_cast<size_t>(__builtin_ctzll(bits));
            if (EndsLine(bytes, length, end)) starts->push_back(end + 1);
        }
        for (size_t i = 0; i < count; ++i) {
            const SoughtDuringSplit& s = sought[i];
            if (s.length == 0) continue;
            for (uint64_t bits = ByteBits(bytes + at, static_cast<unsigned char>(s.text[0])); bits != 0; bits &= bits - 1) {
                size_t place = at + static_cast<size_t>(__builtin_ctzll(bits));
                if (length - place >= s.length && SameShortBytes(bytes + place, s.text, s.length))
                    KeepFirstPlaceOfLine(s, place, *starts, &nextStarts[i]);
            }
        }
    }
    return at;
}

// The first byte of the text at each bit's place, followed by its second
// (when it has one); a candidate still needs its full comparison.
__attribute__((target("sse2"))) uint32_t CandidateBits(const char* at, unsigned char first, unsigned char second,
                                                        bool pair) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i hits = _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(first)));
    if (pair) {
        __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
        hits = _mm_and_si128(hits, _mm_cmpeq_epi8(next, _mm_set1_epi8(static_cast<char>(second))));
    }
    return static_cast<uint32_t>(_mm_movemask_epi8(hits)) & 0xFFFFu;
}

// Blocks of candidates from `*at` on while a whole block and the byte after
// it can be read; kNoBytePosition when none of them holds the text, else
// its place. `*at` ends where the bytes left begin.
size_t FindInBlocks(const char* bytes, size_t length, size_t* at, const char* text, size_t textLength) {
    const unsigned char first = static_cast<unsigned char>(text[0]);
    const unsigned char second = textLength > 1 ? static_cast<unsigned char>(text[1]) : 0;
    const size_t lastStart = length - textLength;
    for (; length - *at > kBlockBytes; *at += kBlockBytes) {
        for (uint32_t bits = CandidateBits(bytes + *at, first, second, textLength > 1); bits != 0; bits &= bits - 1) {
            size_t candidate = *at + static_cast<size_t>(__builtin_ctz(bits));
            if (candidate > lastStart) return kNoBytePosition;
            if (SameShortBytes(bytes + candidate, text, textLength)) return candidate;
        }
    }
    return kNoBytePosition;
}
#endif

}  // namespace

void SplitLines(const char* bytes, size_t length, std::vector<size_t>* starts) {
    SplitLinesFinding(bytes, length, starts, nullptr, 0);
}

void SplitLinesFinding(const char* bytes, size_t length, std::vector<size_t>* starts, const SoughtDuringSplit* sought,
                       size_t count) {
    starts->clear();
    starts->push_back(0);
    for (size_t i = 0; i < count; ++i) sought[i].places->clear();
    std::vector<size_t> nextStarts(count, 0);
    size_t at = 0;
#if QS_HAVE_SSE2
    at = SplitRounds(bytes, length, at, starts, sought, count, nextStarts.data());
#endif
    // What the rounds left: a word at a time for the line ends, and a search
    // from there for each sought text (an empty one stands nowhere).
    const size_t searchedFrom = at;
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
    for (size_t i = 0; i < count; ++i) {
        const SoughtDuringSplit& s = sought[i];
        if (s.length == 0) continue;
        for (size_t place = FindBytes(bytes, length, searchedFrom, s.text, s.length); place != kNoBytePosition;
             place = FindBytes(bytes, length, place + 1, s.text, s.length))
            KeepFirstPlaceOfLine(s, place, *starts, &nextStarts[i]);
    }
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

// Words without the text's first byte are passed over whole, as in the split.
size_t FindBytes(const char* bytes, size_t length, size_t from, const char* text, size_t textLength) {
    if (from > length || length - from < textLength) return kNoBytePosition;
    if (textLength == 0) return from;
    const unsigned char first = static_cast<unsigned char>(text[0]);
    const size_t lastStart = length - textLength;
    size_t at = from;
#if QS_HAVE_SSE2
    size_t found = FindInBlocks(bytes, length, &at, text, textLength);
    if (found != kNoBytePosition) return found;
    // A candidate past the last start ends the search: nothing later fits.
    if (at > lastStart) return kNoBytePosition;
#endif
    while (at <= lastStart) {
        if (lastStart - at >= kWordBytes && !WordHoldsByte(bytes + at, first)) {
            at += kWordBytes;
            continue;
        }
        if (static_cast<unsigned char>(bytes[at]) == first && SameShortBytes(bytes + at + 1, text + 1, textLength - 1))
            return at;
        ++at;
    }
    return kNoBytePosition;
}
