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
        EXPECT_EQ(c.found, ExtractBookmarkLinkAt(source, caret, &name)) << c.text.substr(0, 30);
        if (c.found) {
            EXPECT_EQ(c.name, name) << c.text.substr(0, 30);
        }
    }
}

TEST(BookmarkLinkTest, AZeroByteInTheDocumentEndsTheName) {
    std::string text("@ab\0cd", 6);
    StringSource source(text);
    std::string name;
    ASSERT_TRUE(ExtractBookmarkLinkAt(source, 3, &name));
    EXPECT_EQ("ab", name);
}

TEST(BookmarkLinkTest, AnAtSign256BytesBackIsTheLastOneSeen) {
    std::string text = "@" + std::string(255, 'k');
    StringSource source(text);
    std::string name;
    ASSERT_TRUE(ExtractBookmarkLinkAt(source, 256, &name));
    EXPECT_EQ(std::string(255, 'k'), name);
    EXPECT_EQ((std::vector<std::pair<intptr_t, intptr_t>>{{0, 256}, {0, 256}}), source.ranges);

    std::string longer = "z@" + std::string(255, 'k');
    StringSource second(longer);
    ASSERT_TRUE(ExtractBookmarkLinkAt(second, 257, &name));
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
        EXPECT_EQ(c.found, ExtractBookmarkLinkAt(source, CaretAfter(c.text, c.caretAfter), &name)) << c.text;
        EXPECT_EQ(c.name, name) << c.text;
    }
}

TEST(BookmarkLinkTest, NothingBeforeTheStartOfTheDocument) {
    StringSource source("@intro");
    std::string name;
    EXPECT_FALSE(ExtractBookmarkLinkAt(source, 0, &name));
    EXPECT_FALSE(ExtractBookmarkLinkAt(source, -5, &name));
}

TEST(BookmarkLinkTest, TheWalkAndTheCutOnTheirOwn) {
    EXPECT_EQ(2, FindBookmarkLinkStart("a @bc", 5));
    EXPECT_EQ(-1, FindBookmarkLinkStart("a @b c", 6));
    EXPECT_EQ(-1, FindBookmarkLinkStart("", 0));
    EXPECT_EQ(0, FindBookmarkLinkStart("@", 1));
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
    ASSERT_TRUE(ExtractBookmarkLinkAt(source, 5000, &name));
    EXPECT_EQ(std::string(255, 'q'), name);
}
