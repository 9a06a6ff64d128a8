/*
 * Converts between UTF-16 and WTF-8 and checks bytes for either UTF-8 form. Both byte readers go
 * through ReadSequence, which reports one character or one broken piece at a time, so they agree
 * on what is well formed. They differ in their answer to a broken piece: Wtf8ToUtf16 puts U+FFFD
 * in its place and goes on, while IsUtf8 fails.
 */
#include "text/wtf8.h"

namespace {

const char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// U+20AC takes the three-byte branch and gives E2 82 AC. Surrogates take it too, which is how a
// lone one is kept.
void AppendCodePoint(std::string* out, char32_t c) {
    if (c < 0x80) {
        out->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (c >> 6)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->push_back(static_cast<char>(0xE0 | (c >> 12)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (c >> 18)));
        out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// For U+1F600 the rest is F600: its upper bits give D83D, its lower ten DE00.
void AppendUnits(std::u16string* out, char32_t c) {
    if (c < 0x10000) {
        out->push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out->push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out->push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// The sequence a lead byte begins: its length (0: no lead byte) and the
// range its second byte must lie in, which rules out overlong forms and
// code points beyond U+10FFFF. The surrogates (ED A0..BF) are allowed.
struct Lead {
    size_t length;
    unsigned char secondLow, secondHigh;
};

Lead LeadOf(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// One character's bytes from `at`: its code point and how many bytes it took.
// An incomplete sequence takes the maximal part that could have begun one
// (at least its first byte).
struct Sequence {
    char32_t codePoint;
    size_t taken;
    bool complete;
};

Sequence ReadSequence(const unsigned char* b, size_t size, size_t at) {
    if (b[at] < 0x80) return {b[at], 1, true};
    const Lead lead = LeadOf(b[at]);
    if (lead.length == 0) return {0, 1, false};
    // Keeps the lead byte's payload bits: the mask is 1F, 0F or 07 for lengths 2, 3 and 4.
    char32_t c = b[at] & (0x7F >> lead.length);
    size_t taken = 1;
    while (taken < lead.length && at + taken < size) {
        const unsigned char next = b[at + taken];
        const unsigned char low = taken == 1 ? lead.secondLow : 0x80;
        const unsigned char high = taken == 1 ? lead.secondHigh : 0xBF;
        // The byte that does not fit is not taken, so the next call reads it afresh: in E2 41 the
        // E2 is broken, but the 41 is still read as "A".
        if (next < low || next > high) break;
        c = (c << 6) | (next & 0x3F);
        ++taken;
    }
    // When incomplete, the code point is only a partial value, so callers must test `complete`
    // first.
    return {c, taken, taken == lead.length};
}

}  // namespace

std::string Utf16ToWtf8(const char16_t* units, size_t count) {
    std::string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        char32_t unit = units[i];
        // A high surrogate at the very end, or before anything but a low one, falls through and is
        // written alone.
        if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(units[i + 1])) {
            char32_t low = units[++i];
            AppendCodePoint(&out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            AppendCodePoint(&out, unit);
        }
    }
    return out;
}

std::u16string Wtf8ToUtf16(const char* bytes, size_t size) {
    std::u16string out;
    out.reserve(size);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size;) {
        const Sequence sequence = ReadSequence(b, size, i);
        // At least one byte is always taken, so the loop ends on any input.
        i += sequence.taken;
        if (sequence.complete)
            AppendUnits(&out, sequence.codePoint);
        else
            out.push_back(kReplacement);
    }
    return out;
}

bool IsUtf8(const std::string& bytes, Utf8Form form) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes.data());
    bool afterHighSurrogate = false;
    for (size_t i = 0; i < bytes.size();) {
        const Sequence sequence = ReadSequence(b, bytes.size(), i);
        if (!sequence.complete) return false;
        const bool high = IsHighSurrogate(sequence.codePoint);
        const bool low = IsLowSurrogate(sequence.codePoint);
        // Strict refuses even a lone surrogate; the other form goes on to the pair test.
        if ((high || low) && form == Utf8Form::Strict) return false;
        // A pair is written in its four-byte form only.
        if (low && afterHighSurrogate) return false;
        // Catches ED A0 BD ED B8 80, which would decode to the same units as F0 9F 98 80 and give
        // one text two spellings. Utf16ToWtf8 joins every pair, so it never writes the six-byte
        // form.
        afterHighSurrogate = high;
        i += sequence.taken;
    }
    return true;
}
