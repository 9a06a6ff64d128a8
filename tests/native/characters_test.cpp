#include "text/characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Code page 936's lead bytes.
bool Gbk(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

const std::string kEast = "\x96\x7C";     // 東: its second byte is "|"
const std::string kGarden = "\x88\x40";   // 園: its second byte is "@"
const std::string kMiddle = "\xD6\xD0";   // 中: both bytes are lead bytes

std::string Repeat(const std::string& text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

// The character starts of `text`, walked from its first byte.
std::vector<size_t> Starts(const std::string& text, LeadByteTest isLeadByte) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); at += CharacterLength(text.data(), text.size(), at, isLeadByte))
        starts.push_back(at);
    return starts;
}

struct SkipCase {
    const char* name;
    std::string lookBack;
    bool fromDocumentStart;
    std::string window;
    size_t skip;
};

}  // namespace

TEST(CharactersTest, ALeadByteTakesTheNextByteWhenItCanBeASecondByte) {
    EXPECT_EQ((std::vector<size_t>{0, 2, 4}), Starts(kEast + kGarden + "a", Gbk));
    EXPECT_EQ((std::vector<size_t>{0, 1, 2, 3, 4}), Starts(kEast + kGarden + "a", nullptr));
    // Below 0x40, 0x7F and 0xFF are never second bytes: the lead byte stands alone.
    EXPECT_EQ((std::vector<size_t>{0, 1, 2, 3, 4, 5}), Starts("\x96\n\x96\x7F\x96\xFF", Gbk));
    EXPECT_EQ((std::vector<size_t>{0, 2}), Starts("\x96\x80\x96\xFE", Gbk));
    // A lead byte at the end of the text stands alone and reads nothing past it.
    EXPECT_EQ((std::vector<size_t>{0, 1}), Starts("a\x96", Gbk));
    EXPECT_TRUE(IsSecondByte(0x40));
    EXPECT_TRUE(IsSecondByte(0x7E));
    EXPECT_FALSE(IsSecondByte(0x3F));
    EXPECT_FALSE(IsSecondByte(0x7F));
    EXPECT_FALSE(IsSecondByte(0xFF));
}

TEST(CharactersTest, AWindowBeginsAtItsFirstCharacter) {
    const SkipCase cases[] = {
        {"no look-back at the document's start", "", true, kGarden, 0},
        {"after a single-byte character", "a", false, "@", 0},
        {"inside 園: its second byte is passed over", "a\x88", false, "@b", 1},
        {"inside 東", "a\x96", false, "|b", 1},
        {"after a whole character", "a" + kGarden, false, "@", 0},
        {"an even run of lead bytes", "a" + Repeat(kMiddle, 3), false, "@", 0},
        {"an odd run of lead bytes", "a\xD6" + Repeat(kMiddle, 3), false, "@", 1},
        {"the run reaches the document's start", "\xD6" + Repeat(kMiddle, 3), true, "@", 1},
        {"a lone lead byte before a line end", "a\x96", false, "\n@", 0},
        {"a second byte that closes the look-back", "\x96\x7C", false, "@", 0},
        {"an empty window", "a\x96", false, "", 0},
        // Lead bytes only, and not the document's start: the pairing is
        // unknown. The window's lead bytes are never syntax; the first byte
        // that is no lead byte is passed over too when it may be a second byte.
        {"unknown pairing: the first doubtful byte is passed over", Repeat(kMiddle, 4), false, kMiddle + "\xD6@ab", 4},
        {"unknown pairing: a byte below 0x40 is a sure start", Repeat(kMiddle, 4), false, "\xD6\xD0\xD6 ab", 3},
        {"unknown pairing: no look-back at all", "", false, "\xD6@b", 2},
        {"unknown pairing: a window of lead bytes only", Repeat(kMiddle, 4), false, "\xD6\xD0\xD6", 3},
    };
    for (const SkipCase& c : cases) {
        EXPECT_EQ(c.skip, SkipToCharacterStart(c.lookBack.data(), c.lookBack.size(), c.fromDocumentStart,
                                               c.window.data(), c.window.size(), Gbk))
            << c.name;
        EXPECT_EQ(0u, SkipToCharacterStart(c.lookBack.data(), c.lookBack.size(), c.fromDocumentStart,
                                           c.window.data(), c.window.size(), nullptr))
            << c.name;
    }
}

TEST(CharactersTest, TrailingLeadBytesCountsTheRunAtTheEnd) {
    EXPECT_EQ(3u, TrailingLeadBytes("a\xD6\xD0\xD6", 4, Gbk));
    EXPECT_EQ(0u, TrailingLeadBytes("\xD6\xD0" "a", 3, Gbk));
    EXPECT_EQ(2u, TrailingLeadBytes("\xD6\xD0", 2, Gbk));
    EXPECT_EQ(0u, TrailingLeadBytes("\xD6\xD0", 2, nullptr));
    EXPECT_EQ(0u, TrailingLeadBytes("", 0, Gbk));
}
