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

// The search compares sixteen bytes at a time, then the bytes left one by
// one: the text at every offset of the blocks, across a block's end, cut
// off by the end of the bytes, and a candidate whose text runs past them.
TEST(LineSplitTest, FindBytesAtEveryOffsetAndNearTheEnd) {
    for (const std::string text : {"&", "&<", "://", "file://"}) {
        for (size_t at = 0; at + text.size() <= 48; ++at) {
            std::string bytes = std::string(at, '.') + text + std::string(48 - at - text.size(), '.');
            for (size_t length = 0; length <= bytes.size(); ++length) {
                size_t expected = at + text.size() <= length ? at : kNoBytePosition;
                ASSERT_EQ(expected, FindBytes(bytes.data(), length, 0, text.data(), text.size()))
                    << text << " at " << at << ", length " << length;
                ASSERT_EQ(at < 5 ? kNoBytePosition : expected, FindBytes(bytes.data(), length, 5, text.data(), text.size()))
                    << text << " from 5, at " << at << ", length " << length;
            }
        }
    }
    // The first byte of the text in every place, the whole text only at the end.
    const std::string colons = std::string(62, ':') + "://";
    EXPECT_EQ(62u, FindBytes(colons.data(), colons.size(), 0, "://", 3));
    EXPECT_EQ(kNoBytePosition, FindBytes(colons.data(), colons.size() - 1, 0, "://", 3));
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
