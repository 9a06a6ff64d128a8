/*
 * Pins down the text form of a bookmark, from a raw line to the key that stores it. The scan takes
 * a line and yields at most one name, the first usable one; the lookup test asks whether a given
 * name's definition text occurs anywhere in a line, so it can find definitions the scan passes
 * over. A key joins a name to a file path, and the name is split off again at the first space,
 * which works because the scan refuses names with a space in them.
 */
#include "bookmarks/bookmark_syntax.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ScanCase {
    std::string line;
    bool defines;
    std::string name;
};

std::string Filler(size_t n) { return std::string(n, 'x'); }

}  // namespace

TEST(BookmarkSyntaxTest, ScanOfOneLine) {
    // The scan measures d, the distance from "&" to the nearest ">". A 253-byte name gives d = 2 +
    // 253 = 255 and is accepted; 254 bytes give 256 and the whole line is refused, later
    // candidates included. A name spoilt by white space or an inner "&<" moves the scan on to the
    // next "&<".
    const std::string name253(253, 'n');
    const std::string name254(254, 'n');
    const ScanCase cases[] = {
        {"&<alpha>\r\n", true, "alpha"},
        {"x &<beta> &<gamma>\r\n", true, "beta"},
        {"&<two words>\r\n", false, ""},
        {"&<a>", true, "a"},
        {"&<>", false, ""},
        {"&<> &<one>", false, ""},                 // an unusable first candidate ends the line
        {"&<&<top>", true, "top"},
        {"&<x &<y>", true, "y"},
        {"&<two words> &<one>", true, "one"},
        {"&<tab\there> &<ok>", true, "ok"},
        {"&<cr\rx> &<ok>", true, "ok"},
        {"&<vt\vx> &<ok>", true, "ok"},
        {"&<a", false, ""},                        // no ">"
        {"no bookmark here", false, ""},
        {"& <a>", false, ""},
        {"&<" + name253 + ">", true, name253},
        {"&<" + name254 + ">", false, ""},
        {"&<" + name254 + "> &<b>", false, ""},
        {"&<\xD6\xD0\xCE\xC4>", true, "\xD6\xD0\xCE\xC4"},          // GBK bytes
        {"&<\xE4\xB8\xAD\xE6\x96\x87>", true, "\xE4\xB8\xAD\xE6\x96\x87"},  // UTF-8 bytes
        {"&<a b>", false, ""},                     // the only candidate is invalid
        {"&<x&<y>", true, "y"},                    // "&<" inside the name
        {"&<x&y>", true, "x&y"},
        {"&<x>y>", true, "x"},
        {"&<&<>", false, ""},                      // the second candidate has d = 2
    };
    for (const ScanCase& c : cases) {
        // The name is compared only where a definition is expected; after a refusal its contents
        // are left open.
        std::string name = "untouched";
        EXPECT_EQ(c.defines, ScanBookmarkDefinition(c.line.c_str(), &name)) << c.line.substr(0, 40);
        if (c.defines) {
            EXPECT_EQ(c.name, name) << c.line.substr(0, 40);
        }
    }
}

TEST(BookmarkSyntaxTest, AZeroByteEndsTheLine) {
    // The explicit length 12 keeps the bytes after the zero, which the plain constructor would cut
    // off, so a definition really lies behind it.
    std::string line = std::string("ab\0&<hidden>", 12);
    EXPECT_FALSE(ScanBookmarkDefinition(line.c_str(), nullptr));
    EXPECT_FALSE(ScanBookmarkDefinition(nullptr, nullptr));
}

// The lines the reader hands over are long or short; the syntax does not care
// about the length of the line, only about the distance from "&" to ">".
TEST(BookmarkSyntaxTest, DefinitionsFarIntoLongLines) {
    std::string name;
    EXPECT_TRUE(ScanBookmarkDefinition((Filler(515) + "&<deep>\r\n").c_str(), &name));
    EXPECT_EQ("deep", name);
    EXPECT_TRUE(ScanBookmarkDefinition((Filler(4990) + "&<end>").c_str(), &name));
    EXPECT_EQ("end", name);
    // Here d = 2 + 300 = 302, so the long name is what gets refused.
    EXPECT_FALSE(ScanBookmarkDefinition(("&<" + Filler(300) + ">").c_str(), &name));
}

TEST(BookmarkSyntaxTest, TheLookupTestIsLooserThanTheScan) {
    EXPECT_EQ("&<abc>", DefinitionText("abc"));
    struct Case { const char* line; const char* name; bool contains; };
    const Case cases[] = {
        {"x &<beta> &<gamma>", "gamma", true},     // not the line's first definition
        {"&<&<top>", "top", true},
        {"&<top >", "top", false},
        {"&<Top>", "top", false},                  // bytes compared exactly
        {"", "a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.contains, ContainsDefinition(c.line, DefinitionText(c.name))) << c.line;
    }
    EXPECT_FALSE(ContainsDefinition(nullptr, "&<a>"));
}

TEST(BookmarkSyntaxTest, KeysJoinNameAndPathWithOneSpace) {
    EXPECT_EQ("abc C:\\dir\\file.txt", BookmarkKey("abc", "C:\\dir\\file.txt"));
    EXPECT_EQ("abc", BookmarkKeyName("abc C:\\dir\\my file.txt"));
    EXPECT_EQ("abc", BookmarkKeyName("abc"));
    EXPECT_EQ("", BookmarkKeyName(" C:\\x"));
}
