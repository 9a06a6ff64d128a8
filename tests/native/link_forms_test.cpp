// The forms a file link is written in, as the core cuts and decodes them:
// a line and a column after the path, backslashes after the drive, and the
// standard file:/// form with its percent escapes.
#include "links/link_scan.h"
#include "links/standard_form.h"
#include "text/wtf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// What reading one link gives. A line or column of 0 means that none was taken from the link;
// decoded stays true for a link that needs no decoding.
struct Yield {
    bool decoded;          // false: the decoding error
    std::string path;
    int32_t line;
    int32_t column;
    std::string target;
};

// The link of `document` (which begins with the prefix), the caret behind
// its first byte, cut and, in the standard form, decoded, as the Win32 side
// does for a UTF-8 view.
Yield Read(const std::string& document) {
    const size_t caret = 8;
    LinkText link;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // has to return one.
    EXPECT_TRUE(ExtractLinkAtCaret(document.c_str(), document.size(), caret, nullptr, &link)) << document;
    Yield yield = {true, link.path, link.line, link.column, link.target};
    // Decodes the path alone. The target keeps its escapes, so "@sec%20x" stays "sec%20x".
    if (link.standardForm) yield.decoded = DecodeStandardFormPath(link.path, &yield.path);
    return yield;
}

struct FormCase {
    const char* document;
    Yield expected;
};

}  // namespace

TEST(LinkFormsTest, EachFormYieldsItsPathLineColumnAndTarget) {
    const FormCase cases[] = {
        // A line, and a column.
        {"file://log.txt:1200", {true, "log.txt", 1200, 0, ""}},
        {"file://src/main.c:120:7", {true, "src/main.c", 120, 7, ""}},
        {"file://log.txt:12x", {true, "log.txt", 12, 0, ""}},
        {"file://log.txt:12:x", {true, "log.txt", 12, 0, ""}},
        {"file://log.txt:12:7:9", {true, "log.txt", 12, 7, ""}},
        {"file://log.txt:0:0", {true, "log.txt", 1, 1, ""}},
        {"file://log.txt:007", {true, "log.txt", 7, 0, ""}},
        {"file://log.txt:999999999", {true, "log.txt", 999999999, 0, ""}},
        {"file://log.txt:1234567890", {true, "log.txt", 0, 0, ""}},
        {"file://log.txt:12:1234567890", {true, "log.txt", 12, 0, ""}},
        {"file://log.txt:", {true, "log.txt", 0, 0, ""}},
        {"file://log.txt:x", {true, "log.txt", 0, 0, ""}},
        {"file://log.txt :12 more", {true, "log.txt ", 12, 0, ""}},
        {"file://a.txt:12@x", {true, "a.txt", 12, 0, ""}},
        {"file://a.txt@x:12", {true, "a.txt", 0, 0, "x"}},
        {"file://5:3", {true, "5", 3, 0, ""}},
        {"file://C:/a.txt:4", {true, "C:/a.txt", 4, 0, ""}},
        // Backslashes after the drive.
        {"file://C:\\notes\\plan.txt", {true, "C:\\notes\\plan.txt", 0, 0, ""}},
        {"file://C:\\notes\\plan.txt:3:2", {true, "C:\\notes\\plan.txt", 3, 2, ""}},
        {"file://docs\\plan.txt", {true, "docs\\plan.txt", 0, 0, ""}},
        {"file://a*\\b", {true, "a", 0, 0, ""}},
        // The standard form.
        {"file:///C:/notes/plan.txt", {true, "C:/notes/plan.txt", 0, 0, ""}},
        {"FILE:///C:/notes/plan.txt", {true, "C:/notes/plan.txt", 0, 0, ""}},
        {"file:///c:\\notes\\plan.txt", {true, "c:\\notes\\plan.txt", 0, 0, ""}},
        {"file:///C:/My%20Notes/%E8%AE%A1%E5%88%92.txt", {true, "C:/My Notes/\xE8\xAE\xA1\xE5\x88\x92.txt", 0, 0, ""}},
        {"file:///C:/a%2fb%5Cc.txt", {true, "C:/a/b\\c.txt", 0, 0, ""}},
        {"file:///C:/a%40b.txt@sec%20x", {true, "C:/a@b.txt", 0, 0, "sec%20x"}},
        {"file:///C:/100%.txt", {true, "C:/100%.txt", 0, 0, ""}},
        {"file:///C:/a%2.txt", {true, "C:/a%2.txt", 0, 0, ""}},
        {"file:///C:/a%zz.txt", {true, "C:/a%zz.txt", 0, 0, ""}},
        {"file:///C:/a%2", {true, "C:/a%2", 0, 0, ""}},
        {"file:///C:/a.txt:9:4", {true, "C:/a.txt", 9, 4, ""}},
        {"file:///C:/a%00.txt", {false, "", 0, 0, ""}},
        {"file:///C:/a%09.txt", {false, "", 0, 0, ""}},
        {"file:///C:/a%3A.txt", {false, "", 0, 0, ""}},
        {"file:///C:/a%3f.txt", {false, "", 0, 0, ""}},
        {"file:///C:/a%7C.txt", {false, "", 0, 0, ""}},
        {"file:///C:/a%E8%AE.txt", {false, "", 0, 0, ""}},
        {"file:///C:/a%C0%AF.txt", {false, "", 0, 0, ""}},
        {"file:///C:/a%ED%A0%80.txt", {false, "", 0, 0, ""}},
        {"file:///C:/a%E8.txt%AE%A1", {false, "", 0, 0, ""}},
        // Their neighbours keep today's meaning; the two-slash form is never decoded.
        {"file:///notes/a.txt", {true, "/notes/a.txt", 0, 0, ""}},
        {"file:///C:notes.txt", {true, "/C", 0, 0, ""}},
        {"file:///1:/a.txt", {true, "/1:/a.txt", 0, 0, ""}},
        {"file://C:/100%25.txt", {true, "C:/100%25.txt", 0, 0, ""}},
        {"file://a%20b.txt", {true, "a%20b.txt", 0, 0, ""}},
    };
    // In the standard form an incomplete escape such as "%2." or "%zz" stays as written. A
    // complete one is refused when it yields a byte such as NUL, tab, ":", "?" or "|", or when the
    // decoded bytes are not strict UTF-8: in "%E8.txt%AE%A1" the lead byte is parted from its
    // continuation bytes. The form needs a drive letter, a colon and a slash or backslash, so
    // "/C:notes.txt" is read as an ordinary path and ends at the colon.
    for (const FormCase& c : cases) {
        Yield got = Read(c.document);
        EXPECT_EQ(c.expected.decoded, got.decoded) << c.document;
        // After a decoding error the other fields mean nothing, so the rows leave them blank and
        // they are not compared.
        if (!c.expected.decoded) continue;
        EXPECT_EQ(c.expected.path, got.path) << c.document;
        EXPECT_EQ(c.expected.line, got.line) << c.document;
        EXPECT_EQ(c.expected.column, got.column) << c.document;
        EXPECT_EQ(c.expected.target, got.target) << c.document;
    }
}

TEST(LinkFormsTest, LinksInNoneOfTheFormsAreCutAsBefore) {
    // A quote, colon or line feed with "/" right behind it stays in the path, while one followed
    // by something else can end it: a"/b"c is cut at the second quote. A backslash does not have
    // that effect, so a"\b ends at "a". CR LF ends the path even with "/" on the next line. The
    // target runs to the first blank and may hold a colon or slashes.
    const FormCase cases[] = {
        {"file://a.txt and more", {true, "a.txt and more", 0, 0, ""}},
        {"file://a.txt@sec two", {true, "a.txt", 0, 0, "sec"}},
        {"file://a.txt@", {true, "a.txt", 0, 0, ""}},
        {"file://dir@x/a.txt", {true, "dir", 0, 0, "x/a.txt"}},
        {"file://a.txt@##120", {true, "a.txt", 0, 0, "##120"}},
        {"file://C:/dir/a.txt", {true, "C:/dir/a.txt", 0, 0, ""}},
        {"file://a.txt\r\n/next", {true, "a.txt", 0, 0, ""}},
        {"file://a.txt\n/next", {true, "a.txt\n/next", 0, 0, ""}},
        {"file://a:b", {true, "a", 0, 0, ""}},
        {"file://a\"/b\"c", {true, "a\"/b", 0, 0, ""}},
        {"file://a\"\\b", {true, "a", 0, 0, ""}},
        {"file://a.txt@x:/y", {true, "a.txt", 0, 0, "x:/y"}},
    };
    for (const FormCase& c : cases) {
        Yield got = Read(c.document);
        EXPECT_TRUE(got.decoded) << c.document;
        EXPECT_EQ(c.expected.path, got.path) << c.document;
        EXPECT_EQ(0, got.line) << c.document;
        EXPECT_EQ(c.expected.target, got.target) << c.document;
    }
}

TEST(LinkFormsTest, ALinkThatRunsToTheEndOfTheTextSaysSo) {
    // The flag tells that the link might read differently if more text followed. "a.txt:12" may go
    // on with digits, while the x in "a.txt:12x" has already settled the line.
    const struct {
        const char* document;
        bool reaches;
    } cases[] = {
        {"file://a.txt", true},
        {"file://a.txt\r", true},     // a "/" may follow
        {"file://a.txt\rx", false},
        {"file://a.txt:", true},     // a "/" or a line may follow
        {"file://a.txt:12", true},   // more digits may follow
        {"file://a.txt:12:", true},
        {"file://a.txt:12x", false},
        {"file://a.txt:12:3x", false},
        {"file://a.txt:x", false},
        {"file://a.txt@x", true},
    };
    for (const auto& c : cases) {
        LinkText link;
        std::string document = c.document;
        ASSERT_TRUE(ExtractLinkAtCaret(document.c_str(), document.size(), 8, nullptr, &link)) << c.document;
        EXPECT_EQ(c.reaches, link.reachesTextEnd) << c.document;
    }
    // A NUL ends the text for good.
    std::string document("file://a.txt\0b", 14);
    // The document above is built with its length, 14, because a plain C string would stop at the
    // NUL and lose the "b" behind it.
    LinkText link;
    ASSERT_TRUE(ExtractLinkAtCaret(document.c_str(), document.size(), 8, nullptr, &link));
    EXPECT_FALSE(link.reachesTextEnd);
}

// The cuts are asked about longest first, and only those that reach the
// caret: a cut that ends before it cannot be the link the user clicked.
TEST(LinkFormsTest, CutsOfASentenceAreAskedLongestFirstFromTheCaretOn) {
    const std::string document = "see file://docs/plan.txt for details";
    const size_t pathStart = 11;
    const size_t whole = document.size() - pathStart;
    // With the caret at 9 the cuts 25, 17 and 13 all reach it, and the first that names something
    // wins. If none does, the shortest, up to the first blank, is opened all the same. With the
    // caret at 17 the cut of 13 ends before it and is not asked about, even where it names
    // something; when the longer ones name nothing, the verdict is LaterWord with length 0.
    const struct {
        size_t caret;
        std::vector<size_t> named;   // the cuts that name something
        std::vector<size_t> asked;
        CutVerdict verdict;
        size_t length;
    } cases[] = {
        {pathStart + 9, {}, {whole, 17, 13}, CutVerdict::Open, 13},      // on "plan": the first end, unnamed
        {pathStart + 9, {13}, {whole, 17, 13}, CutVerdict::Open, 13},
        {pathStart + 9, {13, 17}, {whole, 17}, CutVerdict::Open, 17},
        {pathStart + 17, {13}, {whole, 17}, CutVerdict::LaterWord, 0},   // right behind "for"
        {pathStart + 17, {}, {whole, 17}, CutVerdict::LaterWord, 0},
        {pathStart + 17, {17}, {whole, 17}, CutVerdict::Open, 17},
        {document.size(), {13}, {whole}, CutVerdict::LaterWord, 0},      // on "details"
        {document.size(), {whole}, {whole}, CutVerdict::Open, whole},
    };
    for (const auto& c : cases) {
        LinkText link;
        ASSERT_TRUE(ExtractLinkAtCaret(document.c_str(), document.size(), c.caret, nullptr, &link));
        EXPECT_EQ(pathStart, link.pathStart);
        std::vector<size_t> asked;
        // Stands in for the question whether a cut names something, and records the lengths in the
        // order they are asked about.
        LinkCut cut = ChooseLinkCut(link, c.caret, true, MarkBytes::Utf8, nullptr, [&](size_t length) {
            asked.push_back(length);
            return std::find(c.named.begin(), c.named.end(), length) != c.named.end();
        });
        EXPECT_EQ(c.asked, asked) << c.caret;
        EXPECT_EQ(c.verdict, cut.verdict) << c.caret;
        EXPECT_EQ(c.length, cut.length) << c.caret;
        // Only the cut of all 25 bytes counts as whole; the length 0 of LaterWord does not.
        EXPECT_EQ(c.length == whole, cut.whole) << c.caret;
        // A cut can be opened without being named, as in the first row, so the two results are
        // checked apart. For LaterWord the length 0 is in no list, so named must be false.
        EXPECT_EQ(std::find(c.named.begin(), c.named.end(), c.length) != c.named.end(), cut.named) << c.caret;
    }
    LinkText standard;
    const std::string uri = "file:///C:/a b.txt c";
    ASSERT_TRUE(ExtractLinkAtCaret(uri.c_str(), uri.size(), 12, nullptr, &standard));
    EXPECT_EQ("C:/a b.txt c", standard.path);
    // The path is counted without the third slash: "C:/a" ends at 4 and "C:/a b.txt" at 10. The
    // ends lie before the blanks; the full length, 12, is not among them.
    EXPECT_EQ(std::vector<size_t>({4, 10}), PathEnds(standard, MarkBytes::AsciiOnly, nullptr));
}

// The rows sit at the borders of the encoding. F4 8F BF BF is U+10FFFF, the last code point, and
// F4 90 80 80 would be U+110000. C1 BF spells U+007F, E0 9F BF U+07FF and F0 8F BF BF U+FFFF, each
// with one byte more than it needs. ED B0 80 is U+DC00. A continuation byte without a lead and a
// sequence cut short are refused too; empty text is accepted.
TEST(LinkFormsTest, StrictUtf8) {
    EXPECT_TRUE(IsUtf8("", Utf8Form::Strict));
    EXPECT_TRUE(IsUtf8("a\xE8\xAE\xA1", Utf8Form::Strict));
    EXPECT_TRUE(IsUtf8("\xF4\x8F\xBF\xBF", Utf8Form::Strict));
    EXPECT_FALSE(IsUtf8("\xF4\x90\x80\x80", Utf8Form::Strict));   // beyond U+10FFFF
    EXPECT_FALSE(IsUtf8("\xC1\xBF", Utf8Form::Strict));           // overlong
    EXPECT_FALSE(IsUtf8("\xE0\x9F\xBF", Utf8Form::Strict));       // overlong
    EXPECT_FALSE(IsUtf8("\xF0\x8F\xBF\xBF", Utf8Form::Strict));   // overlong
    EXPECT_FALSE(IsUtf8("\xED\xB0\x80", Utf8Form::Strict));       // surrogate
    EXPECT_FALSE(IsUtf8("\x80", Utf8Form::Strict));
    EXPECT_FALSE(IsUtf8("\xE8\xAE", Utf8Form::Strict));
}
