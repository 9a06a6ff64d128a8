#include "text/line_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Lines;

Lines LinesOf(const std::string& bytes) {
    std::vector<size_t> starts;
    SplitLines(bytes.data(), bytes.size(), &starts);
    Lines lines;
    for (size_t line = 0; line < starts.size(); ++line) {
        size_t end = LineEndPosition(starts, bytes.size(), line);
        lines.push_back(bytes.substr(starts[line], end - starts[line]));
    }
    return lines;
}

struct SplitCase {
    std::string bytes;
    Lines lines;   // each with its line end
};

TEST(LineSplitTest, CutsLinesAsTheViewDoes) {
    const SplitCase cases[] = {
        {"", {""}},
        {"\n", {"\n", ""}},
        {"\r", {"\r", ""}},
        {"\r\n", {"\r\n", ""}},
        {"abc", {"abc"}},
        {"a\nb\n", {"a\n", "b\n", ""}},
        {"a\rb", {"a\r", "b"}},                       // a lone CR ends a line
        {"a\r\nb\r\n", {"a\r\n", "b\r\n", ""}},
        {"a\n\rb", {"a\n", "\r", "b"}},               // LF CR is two line ends
        {"a\r\r\nb", {"a\r", "\r\n", "b"}},
        {"a\n\n\n", {"a\n", "\n", "\n", ""}},
        {"end\r", {"end\r", ""}},                     // a final CR
        {std::string("a\0b\nc", 5), {std::string("a\0b\n", 4), "c"}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(c.lines, LinesOf(c.bytes)) << testing::PrintToString(c.bytes);
}

// The split passes over a machine word at a time: line ends at every offset
// of a word, across word boundaries (CR at a word's end, LF at the next
// word's start) and in the short tail.
TEST(LineSplitTest, LineEndsAtEveryOffsetOfAWord) {
    const std::string ends[] = {"\n", "\r", "\r\n"};
    for (const std::string& end : ends) {
        for (size_t before = 0; before < 20; ++before) {
            std::string bytes = std::string(before, 'x') + end + std::string(19 - before, 'y');
            Lines expected = {std::string(before, 'x') + end, std::string(19 - before, 'y')};
            EXPECT_EQ(expected, LinesOf(bytes)) << before << " " << testing::PrintToString(end);
        }
    }
}

TEST(LineSplitTest, ReusesTheStartsItIsGiven) {
    std::vector<size_t> starts = {7, 8, 9};
    SplitLines("a\nb", 3, &starts);
    EXPECT_EQ((std::vector<size_t>{0, 2}), starts);
    SplitLines(nullptr, 0, &starts);
    EXPECT_EQ((std::vector<size_t>{0}), starts);
}

TEST(LineSplitTest, LineOfPosition) {
    std::string bytes = "ab\r\ncd\ne";
    std::vector<size_t> starts;
    SplitLines(bytes.data(), bytes.size(), &starts);
    const size_t expected[] = {0, 0, 0, 0, 1, 1, 1, 2, 2};   // the last: the end of the text
    for (size_t position = 0; position <= bytes.size(); ++position)
        EXPECT_EQ(expected[position], LineOfPosition(starts, position)) << position;
    EXPECT_EQ(4u, LineEndPosition(starts, bytes.size(), 0));
    EXPECT_EQ(bytes.size(), LineEndPosition(starts, bytes.size(), 2));
}

TEST(LineSplitTest, FindBytes) {
    const std::string bytes("x&<a> &<ab>\0&<b>", 16);
    struct Case {
        size_t from;
        std::string text;
        size_t found;
    } cases[] = {
        {0, "&<ab>", 6},
        {0, "&<", 1},
        {2, "&<", 6},
        {7, "&<", 12},
        {0, "&<b>", 12},                      // after a zero byte: bytes like any other
        {0, std::string("\0&", 2), 11},
        {13, "&<", kNoBytePosition},
        {0, "&<c>", kNoBytePosition},
        {12, "&<b>", 12},                     // ends on the last byte
        {13, "&<b>", kNoBytePosition},
        {0, "", 0},
        {16, "", 16},
        {17, "", kNoBytePosition},
        {17, "x", kNoBytePosition},
        {0, std::string(17, 'x'), kNoBytePosition},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, FindBytes(bytes.data(), bytes.size(), c.from, c.text.data(), c.text.size()))
            << c.from << " " << testing::PrintToString(c.text);
}

// The line ends and the sought texts in one pass: places at every offset of
// a 64-byte round of the split, across rounds, overlapping, in the tail
// after the last whole round, and around line ends; an empty text is found
// nowhere.
TEST(LineSplitTest, SplitLinesFindingGivesTheSplitAndTheFirstPlaceOfEachLine) {
    std::string bytes;
    for (size_t line = 0; line < 40; ++line) bytes += std::string(line % 7, '.') + (line % 3 ? "://" : ":/") + "\r\n";
    bytes += "&<&<&";                 // overlapping pieces, the last one cut off
    bytes += std::string("\0://", 4);  // after a zero byte
    std::vector<size_t> expectedStarts;
    SplitLines(bytes.data(), bytes.size(), &expectedStarts);
    std::vector<size_t> colons, marks, empty = {99};
    const SoughtDuringSplit sought[] = {{"://", 3, &colons}, {"&<", 2, &marks}, {"", 0, &empty}};
    std::vector<size_t> starts = {5};
    SplitLinesFinding(bytes.data(), bytes.size(), &starts, sought, 3);
    EXPECT_EQ(expectedStarts, starts);
    std::vector<size_t> expectedColons, expectedMarks;
    for (size_t at = FindBytes(bytes.data(), bytes.size(), 0, "://", 3); at != kNoBytePosition;
         at = FindBytes(bytes.data(), bytes.size(), at + 1, "://", 3))
        expectedColons.push_back(at);
    EXPECT_EQ(27u, expectedColons.size());
    EXPECT_EQ(expectedColons, colons);
    const size_t marksAt = bytes.size() - 9;
    EXPECT_EQ((std::vector<size_t>{marksAt}), marks);   // the second "&<" shares its line
    EXPECT_TRUE(empty.empty());
}

// A document made of the sought text keeps one place a line, however many
// the lines hold: the table stays within the size of the line table.
TEST(LineSplitTest, ALineFullOfTheTextKeepsOnePlace) {
    std::string bytes;
    for (int line = 0; line < 3; ++line) bytes += std::string(300, ':') + "&<&<&<" + std::string(70, ':') + "\n";
    bytes += "&<";
    for (const char* text : {"::", "&<"}) {
        std::vector<size_t> starts, places;
        const SoughtDuringSplit sought[] = {{text, 2, &places}};
        SplitLinesFinding(bytes.data(), bytes.size(), &starts, sought, 1);
        ASSERT_EQ(4u, starts.size());
        std::vector<size_t> expected;
        for (size_t start : starts) expected.push_back(bytes.find(text, start));
        if (text[0] == ':') expected.pop_back();   // the last line holds no "::"
        EXPECT_EQ(expected, places) << text;
    }
}

// A text longer than what is left at a candidate, and a document shorter
// than one round.
TEST(LineSplitTest, SplitLinesFindingNearTheEnd) {
    std::string bytes = std::string(62, 'x') + "://";   // a candidate in the round, the text past its end
    for (size_t length : {bytes.size(), size_t(64), size_t(63), size_t(10)}) {
        std::vector<size_t> starts, places;
        const SoughtDuringSplit sought[] = {{"://", 3, &places}};
        SplitLinesFinding(bytes.data(), length, &starts, sought, 1);
        EXPECT_EQ((std::vector<size_t>{0}), starts);
        EXPECT_EQ(length == bytes.size() ? std::vector<size_t>{62} : std::vector<size_t>(), places) << length;
    }
}

TEST(LineSplitTest, LineOfPositionFromAnyEarlierLine) {
    std::string bytes;
    for (size_t line = 0; line < 100; ++line) bytes += std::string(line % 5, 'x') + "\n";
    std::vector<size_t> starts;
    SplitLines(bytes.data(), bytes.size(), &starts);
    for (size_t position = 0; position <= bytes.size(); ++position) {
        size_t line = LineOfPosition(starts, position);
        for (size_t from = 0; from <= line; ++from)
            ASSERT_EQ(line, LineOfPositionFrom(starts, position, from)) << position << " from " << from;
    }
}

}  // namespace
