#include "text/slashes.h"

#include <gtest/gtest.h>

namespace {

// Code page 936's lead bytes.
bool Gbk(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace

TEST(SlashesTest, TurnsEveryBackslashOfSingleByteText) {
    char path[] = "C:\\work\\notes\\a.txt";
    ToForwardSlashes(path, nullptr);
    EXPECT_STREQ("C:/work/notes/a.txt", path);
    EXPECT_EQ("//server/share", ToForwardSlashesCopy("\\\\server\\share", nullptr));
    EXPECT_EQ("", ToForwardSlashesCopy(nullptr, nullptr));
}

TEST(SlashesTest, LeavesTheTrailByteOfADoubleByteCharacter) {
    // 0x955C is a GBK character whose trail byte is 0x5C.
    char path[] = "C:\\\x95\x5C\\a.txt";
    ToForwardSlashes(path, Gbk);
    EXPECT_STREQ("C:/\x95\x5C/a.txt", path);
    EXPECT_EQ("C:/\x95\x5C/a.txt", ToForwardSlashesCopy("C:\\\x95\x5C\\a.txt", Gbk));
    // Without the lead-byte test the character would be broken in two.
    EXPECT_EQ("C:/\x95//a.txt", ToForwardSlashesCopy("C:\\\x95\x5C\\a.txt", nullptr));
}

TEST(SlashesTest, ALeadByteAtTheEndDoesNotReadPastTheText) {
    char path[] = "a\\\x95";
    ToForwardSlashes(path, Gbk);
    EXPECT_STREQ("a/\x95", path);
}
