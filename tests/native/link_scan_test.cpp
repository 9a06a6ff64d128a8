#include "links/link_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the Win32 side does: fetch the detection window of the document and test it.
bool DetectAt(const std::string& document, intptr_t caret) {
    ByteRange range = DetectionRange(caret);
    std::string window = document.substr(range.start, range.end - range.start);
    return HasLinkBeforeCaret(window.data(), window.size());
}

// Fetch the extraction window (zero-filled, as the view's text range leaves
// it) and cut the link; false when nothing is to be opened.
bool ExtractAt(const std::string& document, intptr_t caret, LinkText* link) {
    ByteRange range = ExtractionRange(caret, static_cast<intptr_t>(document.size()));
    std::string window = document.substr(range.start, range.end - range.start);
    return ExtractLinkAtCaret(window.c_str(), window.size(), caret - range.start, link);
}

struct DetectCase {
    const char* name;
    std::string before;   // the bytes before the caret
    bool found;
};

struct ExtractCase {
    const char* name;
    std::string document;
    intptr_t caret;       // -1: the end of the document
    std::string path;
    std::string target;
};

}  // namespace

TEST(LinkScanTest, DetectionFindsAPrefixWithNoTerminatorBeforeTheCaret) {
    const DetectCase cases[] = {
        {"lower prefix", "see file://a.txt", true},
        {"upper prefix", "FILE://a.txt", true},
        {"mixed case", "File://a.txt", false},
        {"no word boundary needed", "xfile://a.txt", true},
        {"caret right behind the prefix", "file://", true},
        {"prefix cut short", "file:/", false},
        {"one byte", "f", false},
        {"nothing", "", false},
        {"spaces and tabs do not end it", "file://a.txt and\tmore", true},
        {"colon is no detection terminator", "file://C:", true},
        {"asterisk", "file://a*b", false},
        {"question mark", "file://a?b", false},
        {"double quote", "file://a\"b", false},
        {"less-than", "file://a<b", false},
        {"greater-than", "file://a>b", false},
        {"vertical bar", "file://a|b", false},
        {"carriage return", "file://a\rb", false},
        {"line feed", "file://a\nb", false},
        {"vertical tab is no detection terminator", "file://a\vb", true},
        {"terminator right before the caret", "file://a.txt\"", false},
        {"terminator before the prefix", "\"file://a.txt", true},
        {"rightmost prefix after a terminator", "file://a|b FILE://c", true},
        {"caret inside a prefix", "x file:/", false},
        {"caret inside a prefix, earlier prefix found", "file://a file:/", true},
        {"text counts up to its first NUL", std::string("file://a\0|", 10), true},
        {"NUL before the prefix hides it", std::string("\0file://a", 9), false},
    };
    for (const DetectCase& c : cases)
        EXPECT_EQ(c.found, HasLinkBeforeCaret(c.before.data(), c.before.size())) << c.name;
}

TEST(LinkScanTest, DetectionLooksAtTheTwoHundredBytesBeforeTheCaret) {
    EXPECT_EQ(50, DetectionRange(250).start);
    EXPECT_EQ(250, DetectionRange(250).end);
    EXPECT_EQ(0, DetectionRange(150).start);
    // A prefix that starts exactly 200 bytes before the caret is seen...
    std::string document = "file://" + std::string(193, 'a');
    EXPECT_TRUE(DetectAt(document, 200));
    // ...one that starts a byte earlier is not, though the caret is on its path.
    document = "file://" + std::string(194, 'a');
    EXPECT_FALSE(DetectAt(document, 201));
    // Fewer than 7 bytes before the caret hold no prefix.
    EXPECT_FALSE(DetectAt("file://a.txt", 6));
    EXPECT_TRUE(DetectAt("file://a.txt", 7));
}

TEST(LinkScanTest, ExtractionWindowIsClippedToTheDocument) {
    ByteRange range = ExtractionRange(600, 2000);
    EXPECT_EQ(100, range.start);
    EXPECT_EQ(1100, range.end);
    range = ExtractionRange(100, 300);
    EXPECT_EQ(0, range.start);
    EXPECT_EQ(300, range.end);
    range = ExtractionRange(1000, 1200);
    EXPECT_EQ(500, range.start);
    EXPECT_EQ(1200, range.end);
    range = ExtractionRange(0, 0);
    EXPECT_EQ(0, range.start);
    EXPECT_EQ(0, range.end);
}

TEST(LinkScanTest, ExtractionCutsPathAndTarget) {
    const ExtractCase cases[] = {
        {"path and target", "see file://docs/plan.txt@budget", -1, "docs/plan.txt", "budget"},
        {"upper prefix", "FILE://a.txt", -1, "a.txt", ""},
        {"later word of the line", "file://a.txt and more", 18, "a.txt and more", ""},
        {"drive colon followed by slash stays", "file://C:/dir/a.txt", -1, "C:/dir/a.txt", ""},
        {"drive colon followed by backslash ends", "file://C:\\dir\\a.txt", 8, "C", ""},
        {"three slashes", "file:///C:/dir/a.txt", -1, "/C:/dir/a.txt", ""},
        {"first byte always belongs: CR", "file://\r\nnext", 7, "\r", ""},
        {"first byte always belongs: LF", "file://\n", 7, "\n", ""},
        {"a first LF is never examined, so the next line runs on", "file://\nnext", 7, "\nnext", ""},
        {"bare prefix at the end of the document", "file://", 7, "", ""},
        {"end of document ends it", "x file://a.txt", 10, "a.txt", ""},
        {"target cut at space", "file://a.txt@sec two", -1, "a.txt", "sec"},
        {"empty target", "file://a.txt@", -1, "a.txt", ""},
        {"first @ splits", "file://dir@x/a.txt", -1, "dir", "x/a.txt"},
        {"position target", "file://a.txt@##120", -1, "a.txt", "##120"},
        {"space before tab: cut at the space", "file://a.txt@x\ty z", -1, "a.txt", "x\ty"},
        {"no space: cut at the tab", "file://a.txt@x\ty", -1, "a.txt", "x"},
        {"CR LF ends it at the CR", "file://a.txt\r\n/next", 9, "a.txt", ""},
        {"LF followed by slash runs on", "file://a.txt\n/next", 9, "a.txt\n/next", ""},
        {"caret inside a later prefix", "file://one x file://two", 16, "one x file://two", ""},
        {"rightmost prefix wins", "file://one FILE://two", -1, "two", ""},
        {"NUL after the caret ends it", std::string("file://ab\0cd", 12), 8, "ab", ""},
        {"NUL before the prefix is harmless", std::string("x\0file://a.txt", 14), 14, "a.txt", ""},
    };
    for (const ExtractCase& c : cases) {
        LinkText link;
        intptr_t caret = c.caret < 0 ? static_cast<intptr_t>(c.document.size()) : c.caret;
        ASSERT_TRUE(ExtractAt(c.document, caret, &link)) << c.name;
        EXPECT_EQ(c.path, link.path) << c.name;
        EXPECT_EQ(c.target, link.target) << c.name;
    }
}

TEST(LinkScanTest, EveryLinkTerminatorEndsTheLinkUnlessASlashFollows) {
    const std::string terminators = ":*?\"<>|\r\n\v";
    for (char t : terminators) {
        LinkText link;
        ASSERT_TRUE(ExtractAt(std::string("file://ab") + t + "cd", 8, &link)) << int(t);
        EXPECT_EQ("ab", link.path) << int(t);
        ASSERT_TRUE(ExtractAt(std::string("file://ab") + t + "/cd", 8, &link)) << int(t);
        EXPECT_EQ(std::string("ab") + t + "/cd", link.path) << int(t);
    }
    // Tab and space do not end a link.
    LinkText link;
    ASSERT_TRUE(ExtractAt("file://a b\tc", 8, &link));
    EXPECT_EQ("a b\tc", link.path);
}

TEST(LinkScanTest, TargetHoldsAtMost256Bytes) {
    LinkText link;
    std::string longName(300, 'n');
    ASSERT_TRUE(ExtractAt("file://a.txt@" + longName, 10, &link));
    EXPECT_EQ(std::string(256, 'n'), link.target);
    EXPECT_EQ("a.txt", link.path);
    EXPECT_LT(link.target.size(), kLinkTargetSize);
}

TEST(LinkScanTest, LinkIsCutFiveHundredBytesAfterTheCaret) {
    LinkText link;
    std::string document = "file://" + std::string(1200, 'a');
    ASSERT_TRUE(ExtractAt(document, 300, &link));
    EXPECT_EQ(std::string(793, 'a'), link.path);
    // The longest link the windows allow: the prefix at the window's start,
    // the path up to its end.
    document = std::string(100, ' ') + "file://" + std::string(1200, 'b');
    ASSERT_TRUE(ExtractAt(document, 600, &link));
    EXPECT_EQ(std::string(993, 'b'), link.path);
}

TEST(LinkScanTest, NothingIsExtractedWhenTheCaretIsNotOnTheLink) {
    LinkText link;
    link.path = "unchanged";
    // No prefix wholly before the caret.
    EXPECT_FALSE(ExtractAt("file://a.txt", 6, &link));
    EXPECT_FALSE(ExtractAt("no link here", 5, &link));
    // A NUL byte between the prefix and the caret: the link of that prefix
    // ends before the caret.
    EXPECT_FALSE(ExtractAt(std::string("file://a\0b", 10), 10, &link));
    // A NUL hid an earlier prefix from the detection, which saw another one;
    // the rightmost prefix is behind a terminator.
    EXPECT_FALSE(ExtractAt(std::string("file://a\0 file://b|c", 20), 20, &link));
    EXPECT_EQ("unchanged", link.path);
}
