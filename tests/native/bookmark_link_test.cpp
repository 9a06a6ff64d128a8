#include "bookmarks/bookmark_link.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

namespace {

// A document held in a string; records the ranges asked for.
class StringSource : public LinkTextSource {
public:
    explicit StringSource(std::string text) : text_(std::move(text)) {}
    intptr_t ReadRange(intptr_t from, intptr_t to, char* out) override {
        ranges.push_back({from, to});
        EXPECT_LE(to - from, 256);
        EXPECT_GE(from, 0);
        if (from < 0 || to > static_cast<intptr_t>(text_.size()) || to < from) return 0;
        memcpy(out, text_.data() + from, static_cast<size_t>(to - from));
        return to - from;
    }
    intptr_t DocumentLength() override { return static_cast<intptr_t>(text_.size()); }
    std::vector<std::pair<intptr_t, intptr_t>> ranges;

private:
    std::string text_;
};

struct LinkCase {
    std::string text;
    std::string caretAfter;   // the caret stands after the first occurrence of this
    bool found;
    std::string name;
};

intptr_t CaretAfter(const std::string& text, const std::string& mark) {
    size_t at = text.find(mark);
    EXPECT_NE(std::string::npos, at) << mark;
    return static_cast<intptr_t>(at + mark.size());
}

}  // namespace

TEST(BookmarkLinkTest, NamesAroundTheCaret) {
    const std::string far = "@far" + std::string(253, 'x');  // the "@" 257 bytes before the caret
    const LinkCase cases[] = {
        {"see @intro here", "@intro", true, "intro"},
        {"see @intro here", "@in", true, "intro"},              // the name runs past the caret
        {"@chapter-2, next", "@chapter", true, "chapter-2,"},
        {"@##120", "@##120", true, "##120"},
        {"@ intro", "@ intro", false, ""},
        {"a\t@b", "@b", true, "b"},
        {"x @a\tb", "@a", true, "a"},
        {"x @a\r\nb", "@a", true, "a"},
        {"x @a\vb", "@a", true, "a"},
        {"@a b", "@a b", false, ""},
        {"no link", "no link", false, ""},
        {"mail@host.org", "mail@host", true, "host.org"},
        {"@one@two", "@one@two", true, "two"},                  // the nearest "@"
        {far, far, false, ""},
        {"@" + std::string(255, 'y'), "@" + std::string(255, 'y'), true, std::string(255, 'y')},
        {"@" + std::string(300, 'y'), "@" + std::string(20, 'y'), true, std::string(255, 'y')},
        {"@a\0b", "@a", true, "a"},
    };
    for (const LinkCase& c : cases) {
        StringSource source(c.text);
        std::string name = "untouched";
        intptr_t caret = CaretAfter(c.text, c.caretAfter);
        EXPECT_EQ(c.found, ExtractBookmarkLinkAt(source, caret, nullptr, &name)) << c.text.substr(0, 30);
        if (c.found) {
            EXPECT_EQ(c.name, name) << c.text.substr(0, 30);
        }
    }
}

TEST(BookmarkLinkTest, AZeroByteInTheDocumentEndsTheName) {
    std::string text("@ab\0cd", 6);
    StringSource source(text);
    std::string name;
    ASSERT_TRUE(ExtractBookmarkLinkAt(source, 3, nullptr, &name));
    EXPECT_EQ("ab", name);
}

TEST(BookmarkLinkTest, AnAtSign256BytesBackIsTheLastOneSeen) {
    std::string text = "@" + std::string(255, 'k');
    StringSource source(text);
    std::string name;
    ASSERT_TRUE(ExtractBookmarkLinkAt(source, 256, nullptr, &name));
    EXPECT_EQ(std::string(255, 'k'), name);
    EXPECT_EQ((std::vector<std::pair<intptr_t, intptr_t>>{{0, 256}, {0, 256}}), source.ranges);

    std::string longer = "z@" + std::string(255, 'k');
    StringSource second(longer);
    ASSERT_TRUE(ExtractBookmarkLinkAt(second, 257, nullptr, &name));
    EXPECT_EQ((std::vector<std::pair<intptr_t, intptr_t>>{{1, 257}, {1, 257}}), second.ranges);
}

// The caret directly behind "@": the name is what follows the caret. This is
// where the caret stands when "@" itself was double-clicked, or when the click
// landed at the very start of the word that follows "@".
TEST(BookmarkLinkTest, AnAtSignDirectlyBeforeTheCaretStartsTheLink) {
    const LinkCase cases[] = {
        {"see @intro here", "see @", true, "intro"},
        {"@intro", "@", true, "intro"},          // a single byte before the caret
        {"x @ intro", "x @", true, ""},          // nothing follows: an empty name
        {"x @", "x @", true, ""},
        {"@a@", "@a@", true, ""},
    };
    for (const LinkCase& c : cases) {
        StringSource source(c.text);
        std::string name = "untouched";
        EXPECT_EQ(c.found, ExtractBookmarkLinkAt(source, CaretAfter(c.text, c.caretAfter), nullptr, &name)) << c.text;
        EXPECT_EQ(c.name, name) << c.text;
    }
}

TEST(BookmarkLinkTest, NothingBeforeTheStartOfTheDocument) {
    StringSource source("@intro");
    std::string name;
    EXPECT_FALSE(ExtractBookmarkLinkAt(source, 0, nullptr, &name));
    EXPECT_FALSE(ExtractBookmarkLinkAt(source, -5, nullptr, &name));
}

TEST(BookmarkLinkTest, TheWalkAndTheCutOnTheirOwn) {
    EXPECT_EQ(2, FindBookmarkLinkStart("a @bc", 5, nullptr));
    EXPECT_EQ(-1, FindBookmarkLinkStart("a @b c", 6, nullptr));
    EXPECT_EQ(-1, FindBookmarkLinkStart("", 0, nullptr));
    EXPECT_EQ(0, FindBookmarkLinkStart("@", 1, nullptr));
    EXPECT_EQ("bc", CutBookmarkLinkName("@bc d", 5));
    EXPECT_EQ("b", CutBookmarkLinkName("@bc d", 2));
    EXPECT_EQ("", CutBookmarkLinkName("@", 1));
    EXPECT_EQ("", CutBookmarkLinkName(nullptr, 4));
}

// A source that claims to have copied more than it was asked for.
class BraggingSource : public LinkTextSource {
public:
    intptr_t ReadRange(intptr_t from, intptr_t to, char* out) override {
        memset(out, 'q', static_cast<size_t>(to - from));
        if (to - from > 0) out[0] = '@';
        return 100000;
    }
    intptr_t DocumentLength() override { return 100000; }
};

TEST(BookmarkLinkTest, ASourceThatOverstatesItsCopyIsHeldToTheRange) {
    BraggingSource source;
    std::string name;
    ASSERT_TRUE(ExtractBookmarkLinkAt(source, 5000, nullptr, &name));
    EXPECT_EQ(std::string(255, 'q'), name);
}

namespace {

bool Gbk(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

#define EAST "\x96\x7C"     // 東: second byte "|"
#define CAPITAL "\xBE\xA9"  // 京
#define GARDEN "\x88\x40"   // 園: second byte "@"
#define AREA "\x85\x5E"     // 區

struct DoubleByteLinkCase {
    std::string text;      // in code page 936
    std::string utf8;      // the same text in UTF-8
    std::string caretAfter;
    bool found;
    std::string name;      // in code page 936
    std::string utf8Name;
};

}  // namespace

// The walk back goes by characters: the "@" that ends 園 is no link.
TEST(BookmarkLinkTest, ASecondByteIsNeverTheAtSign) {
    const std::string garden8 = "\xE5\x9C\x92", area8 = "\xE5\x8D\x80", east8 = "\xE6\x9D\xB1", capital8 = "\xE4\xBA\xAC";
    const DoubleByteLinkCase cases[] = {
        {"@" GARDEN AREA, "@" + garden8 + area8, "", true, GARDEN AREA, garden8 + area8},
        {"see @" EAST CAPITAL " here", "see @" + east8 + capital8 + " here", "@", true, EAST CAPITAL, east8 + capital8},
        {"see @" EAST CAPITAL " here", "see @" + east8 + capital8 + " here", CAPITAL, true, EAST CAPITAL, east8 + capital8},
        {GARDEN AREA, garden8 + area8, "", false, "", ""},
        {"x " GARDEN "b", "x " + garden8 + "b", "", false, "", ""},
        {"@a" GARDEN "b", "@a" + garden8 + "b", "", true, "a" GARDEN "b", "a" + garden8 + "b"},
        {"@" GARDEN "@" AREA, "@" + garden8 + "@" + area8, "", true, AREA, area8},
    };
    for (const DoubleByteLinkCase& c : cases) {
        for (bool utf8 : {false, true}) {
            const std::string& text = utf8 ? c.utf8 : c.text;
            std::string mark = c.caretAfter;
            if (utf8 && mark == CAPITAL) mark = capital8;
            StringSource source(text);
            std::string name = "untouched";
            intptr_t caret = mark.empty() ? static_cast<intptr_t>(text.size()) : CaretAfter(text, mark);
            EXPECT_EQ(c.found, ExtractBookmarkLinkAt(source, caret, utf8 ? nullptr : Gbk, &name)) << text;
            if (c.found) {
                EXPECT_EQ(utf8 ? c.utf8Name : c.name, name) << text;
            }
        }
    }
    // Byte by byte, the second byte of 園 starts a link to 區.
    StringSource source("@" GARDEN AREA);
    std::string name;
    ASSERT_TRUE(ExtractBookmarkLinkAt(source, 5, nullptr, &name));
    EXPECT_EQ(AREA, name);
}

// The 256 bytes before the caret may begin inside a character: the bytes
// before them are read, 256 at a time, until one ends a character.
TEST(BookmarkLinkTest, AReadThatBeginsInsideACharacterBeginsAtTheNext) {
    // "x園" and 255 letters: the read [2, 258) begins at the second byte of 園.
    std::string text = "x" GARDEN + std::string(255, 'a');
    StringSource source(text);
    std::string name;
    EXPECT_FALSE(ExtractBookmarkLinkAt(source, 258, Gbk, &name));
    EXPECT_EQ((std::vector<std::pair<intptr_t, intptr_t>>{{2, 258}, {0, 2}}), source.ranges);
    StringSource bytewise(text);
    ASSERT_TRUE(ExtractBookmarkLinkAt(bytewise, 258, nullptr, &name));
    EXPECT_EQ(std::string(255, 'a'), name);

    // A run of lead bytes: read back until the byte before it. The read
    // [400, 656) begins at the second byte of the last 中.
    std::string run;
    for (int i = 0; i < 200; ++i) run += "\xD6\xD0";   // 中, 400 bytes
    text = "z" + run + "@" + std::string(254, 'b');
    StringSource longRun(text);
    ASSERT_TRUE(ExtractBookmarkLinkAt(longRun, 656, Gbk, &name));
    EXPECT_EQ(std::string(254, 'b'), name);
    EXPECT_EQ((std::vector<std::pair<intptr_t, intptr_t>>{{400, 656}, {144, 400}, {0, 144}, {401, 656}}),
              longRun.ranges);
    // A lead byte before the run shifts its pairing: its last byte then
    // takes the "@" as its second byte, and there is no link.
    text = "z\x88" + run + "@" + std::string(254, 'b');
    StringSource shifted(text);
    EXPECT_FALSE(ExtractBookmarkLinkAt(shifted, 657, Gbk, &name));
    // Where the run's pairing leaves the window's first byte inside 中, the
    // walk begins after it; the "@" is found all the same.
    text = "z\x88\xD6" + run + "@" + std::string(253, 'b');
    StringSource odd(text);
    intptr_t caret = static_cast<intptr_t>(text.size());
    ASSERT_TRUE(ExtractBookmarkLinkAt(odd, caret, Gbk, &name));
    EXPECT_EQ(std::string(253, 'b'), name);
}

// At most kBoundaryLookBack bytes are read before the window. Beyond them the
// pairing is unknown, and the first byte after the run, which could be the
// second byte of a character, is not taken for an "@".
TEST(BookmarkLinkTest, BeyondTheLookBackADoubtfulAtSignIsNoLink) {
    std::string run;
    for (int i = 0; i < 1000; ++i) run += "\xD6\xD0";   // 2000 bytes
    std::string text = run + "@name";
    StringSource source(text);
    std::string name;
    EXPECT_FALSE(ExtractBookmarkLinkAt(source, static_cast<intptr_t>(text.size()), Gbk, &name));
    intptr_t from = static_cast<intptr_t>(text.size()) - 256;
    EXPECT_EQ((std::vector<std::pair<intptr_t, intptr_t>>{{from, from + 256},
                                                          {from - 256, from},
                                                          {from - 512, from - 256},
                                                          {from - 768, from - 512},
                                                          {from - 1024, from - 768}}),
              source.ranges);
    // A space before the "@" is a sure start.
    text = run + " @name";
    StringSource spaced(text);
    ASSERT_TRUE(ExtractBookmarkLinkAt(spaced, static_cast<intptr_t>(text.size()), Gbk, &name));
    EXPECT_EQ("name", name);
}
