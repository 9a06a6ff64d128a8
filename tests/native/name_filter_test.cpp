// The bookmark panel's filter: names that contain the typed text, ASCII
// letters without case, characters of a double-byte code page kept whole.
#include "bookmarks/name_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Code page 936's lead bytes (0x81-0xFE), as the view's lead-byte test has them.
bool GbkLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace

TEST(NameFilterTest, MatchesNamesThatContainTheText) {
    // GBK: 中文 D6D0 CEC4, 形 D0CE, 丂 8140 (its second byte is "@"), 丄 8141 ("A").
    // UTF-8: 中文 E4B8AD E69687.
    struct Case {
        const char* filter;
        const char* name;
        bool gbk;
        bool matches;
    } cases[] = {
        {"", "anything", false, true},
        {"", "", false, true},
        {"bud", "budget", false, true},
        {"BUD", "budget", false, true},
        {"Get", "budGET", false, true},
        {"dge", "budget", false, true},
        {"budgets", "budget", false, false},
        {"x", "budget", false, false},
        {"a", "", false, false},
        {"chapter-2", "Chapter-2", false, true},
        {"_1", "part_1", false, true},
        {"\xD6\xD0", "\xD6\xD0\xCE\xC4", true, true},          // 中 in 中文
        {"\xCE\xC4", "\xD6\xD0\xCE\xC4", true, true},          // 文
        {"\xD0\xCE", "\xD6\xD0\xCE\xC4", true, false},         // 形: the bytes across 中 and 文
        {"a", "\x81\x41", true, false},                        // the second byte of 丄 is no "A"
        {"A", "\x81\x41", true, false},
        {"@", "\x81\x40", true, false},
        {"\x81\x41", "x\x81\x41y", true, true},
        {"\x81\x41", "\x81\x61", true, false},                 // no folding inside a character
        {"note", "\xD6\xD0NOTE\xCE\xC4", true, true},
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD\xE6\x96\x87", false, true},   // 中 in UTF-8 中文
        {"\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87", false, true},
        {"\xE4\xB8\xAD", "\xE6\x96\x87", false, false},
        {"\xC3\xA9", "caf\xC3\x89", false, false},             // é and É: only ASCII letters fold
    };
    for (const Case& c : cases) {
        NameFilter filter(c.filter, c.gbk ? GbkLead : nullptr);
        const std::string name = c.name;
        EXPECT_EQ(c.matches, filter.Matches(name.data(), name.size())) << c.filter << " in " << c.name;
    }
}

// The bytes of the name are its length, not up to a zero: the name of an
// index key is the part before its space.
TEST(NameFilterTest, LooksOnlyAtTheGivenBytes) {
    const std::string key = "alpha C:\\beta.txt";
    EXPECT_TRUE(NameFilter("alp", nullptr).Matches(key.data(), 5));
    EXPECT_FALSE(NameFilter("beta", nullptr).Matches(key.data(), 5));
    EXPECT_FALSE(NameFilter("ha ", nullptr).Matches(key.data(), 5));
    EXPECT_FALSE(NameFilter("a", nullptr).Matches(nullptr, 0));
    EXPECT_TRUE(NameFilter("", nullptr).MatchesEverything());
    // A lead byte at the very end of the name stands alone.
    const std::string cut = "ab\xD6";
    EXPECT_TRUE(NameFilter("b", GbkLead).Matches(cut.data(), cut.size()));
    EXPECT_FALSE(NameFilter("\xD6\xD0", GbkLead).Matches(cut.data(), cut.size()));
}
