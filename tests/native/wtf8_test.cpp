#include "text/wtf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The length goes along with the pointer, so a NUL inside the text is converted like any other
// unit.
std::string Encode(const std::u16string& units) { return Utf16ToWtf8(units.data(), units.size()); }
std::u16string Decode(const std::string& bytes) { return Wtf8ToUtf16(bytes.data(), bytes.size()); }

// Units as hex, for readable failures.
std::string Hex(const std::u16string& units) {
    std::string out;
    const char digits[] = "0123456789ABCDEF";
    for (char16_t u : units) {
        // Shifts 12, 8, 4 and 0 take the digits from the top and keep leading zeros: 0x61 becomes
        // "0061 ".
        for (int shift = 12; shift >= 0; shift -= 4) out.push_back(digits[(u >> shift) & 0xF]);
        out.push_back(' ');
    }
    return out;
}

}  // namespace

// Both ways: each name's units give exactly these bytes, and the bytes give
// the units back.
TEST(Wtf8Test, NamesWithLoneSurrogatesRoundTripExactly) {
    const struct {
        const char* label;
        std::u16string units;
        std::string bytes;
    } cases[] = {
        {"empty", u"", ""},
        {"ASCII", u"C:\\notes\\a.txt", "C:\\notes\\a.txt"},
        {"a lone high surrogate", u"a\xD800.txt", "a\xED\xA0\x80.txt"},
        {"a lone low surrogate", u"b\xDC00.txt", "b\xED\xB0\x80.txt"},
        {"the highest high, at the end", u"c\xDBFF", "c\xED\xAF\xBF"},
        {"the highest low, at the start", u"\xDFFF" u"d", "\xED\xBF\xBF" "d"},
        {"a low before a high: two lone ones", u"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80"},
        {"two highs", u"\xD800\xD800", "\xED\xA0\x80\xED\xA0\x80"},
        {"a pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {"a lone high before a pair", u"\xD83D\xD83D\xDE00", "\xED\xA0\xBD\xF0\x9F\x98\x80"},
        {"a pair before a lone low", u"\xD83D\xDE00\xDE00", "\xF0\x9F\x98\x80\xED\xB8\x80"},
        {"the first and last pairs", u"\xD800\xDC00\xDBFF\xDFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {"CJK", u"\x6771\x4EAC", "\xE6\x9D\xB1\xE4\xBA\xAC"},
        {"the edges of each length", u"\x7F\x80\x7FF\x800\xD7FF\xE000\xFFFF",
         "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
        {"a NUL inside", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bytes, Encode(c.units)) << c.label;
        EXPECT_EQ(Hex(c.units), Hex(Decode(c.bytes))) << c.label;
        // What the encoder writes is WTF-8, and strict UTF-8 unless a
        // surrogate stands alone.
        EXPECT_TRUE(IsUtf8(c.bytes, Utf8Form::Wtf8)) << c.label;
        EXPECT_EQ(c.bytes.find("\xED\xA0") == std::string::npos && c.bytes.find("\xED\xAF") == std::string::npos &&
                      c.bytes.find("\xED\xB0") == std::string::npos && c.bytes.find("\xED\xB8") == std::string::npos &&
                      c.bytes.find("\xED\xBF") == std::string::npos,
                  IsUtf8(c.bytes, Utf8Form::Strict))
            << c.label;
    }
}

// Bytes the encoder never writes: U+FFFD for each maximal part of a sequence
// that could have begun a character.
TEST(Wtf8Test, BytesThatAreNoCharacterBecomeReplacementCharacters) {
    const struct {
        const char* label;
        std::string bytes;
        std::u16string units;
    } cases[] = {
        {"a continuation byte alone", "a\x80z", u"a\xFFFDz"},
        {"an overlong slash", "\xC0\xAF", u"\xFFFD\xFFFD"},
        {"an overlong three-byte form", "\xE0\x80\x80", u"\xFFFD\xFFFD\xFFFD"},
        {"a cut three-byte character", "\xE6\x9D", u"\xFFFD"},
        {"a cut character before ASCII", "\xE6\x9D" "a", u"\xFFFD" u"a"},
        {"a cut four-byte character", "\xF0\x9F\x98", u"\xFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
        {"no lead byte", "\xF5\xFF", u"\xFFFD\xFFFD"},
        {"a cut surrogate", "\xED\xA0", u"\xFFFD"},
        // Not the encoder's form of a pair, which takes four bytes; read as
        // the two units it spells.
        {"a pair spelled as two surrogates", "\xED\xA0\xBD\xED\xB8\x80", u"\xD83D\xDE00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(c.units), Hex(Decode(c.bytes))) << c.label;
        EXPECT_FALSE(IsUtf8(c.bytes, Utf8Form::Wtf8)) << c.label;
        EXPECT_FALSE(IsUtf8(c.bytes, Utf8Form::Strict)) << c.label;
    }
}
