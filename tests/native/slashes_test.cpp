/*
 * Converts backslashes to forward slashes in place and in a copy, for plain paths, null and UTF-8
 * text.
 */
#include "text/slashes.h"

#include <gtest/gtest.h>

TEST(SlashesTest, TurnsEveryBackslash) {
    char path[] = "C:\\work\\notes\\a.txt";
    ToForwardSlashes(path);
    EXPECT_STREQ("C:/work/notes/a.txt", path);
    EXPECT_EQ("//server/share", ToForwardSlashesCopy("\\\\server\\share"));
    EXPECT_EQ("", ToForwardSlashesCopy(nullptr));
}

TEST(SlashesTest, LeavesTheBytesOfAMultiByteCharacter) {
    // 淺 in UTF-8 is E6 B7 BA: no byte of it is a backslash.
    char path[] = "C:\\\xE6\xB7\xBA\\a.txt";
    ToForwardSlashes(path);
    EXPECT_STREQ("C:/\xE6\xB7\xBA/a.txt", path);
    EXPECT_EQ("C:/\xE6\xB7\xBA/a.txt", ToForwardSlashesCopy("C:\\\xE6\xB7\xBA\\a.txt"));
}

TEST(SlashesTest, ACharacterCutAtTheEndDoesNotReadPastTheText) {
    // E6 announces three bytes but only B7 follows, so stepping by the announced length would jump
    // over the terminating NUL.
    char path[] = "a\\\xE6\xB7";
    ToForwardSlashes(path);
    EXPECT_STREQ("a/\xE6\xB7", path);
}
