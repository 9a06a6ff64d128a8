// The history file's text: what the writer writes, what the reader keeps.
#include "history/history_file.h"
#include "history/position_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kHeader = "Quillstone history 1\r\n";

// Flattens each entry to "position|path", so that expected results can be written as plain strings
// and a mismatch prints readably.
std::vector<std::string> Read(const std::string& text) {
    std::vector<std::string> read;
    for (const HistoryFileEntry& entry : ReadHistoryFileText(text.data(), text.size()))
        read.push_back(std::to_string(entry.position) + "|" + entry.path);
    return read;
}

struct ReadCase {
    const char* what;
    std::string text;
    std::vector<std::string> entries;
};

}  // namespace

// Some literals are split before a d because a hex escape takes in every hex digit that follows,
// so \xB3d would be read as one escape.
TEST(HistoryFileTest, TheWriterWritesHeaderAndOneLinePerEntryInCrLf) {
    // C:\文档\ä.txt, D:/Łódź/b.txt, and a name with a lone high surrogate in WTF-8.
    const std::vector<HistoryFileEntry> entries = {
        {"C:\\\xE6\x96\x87\xE6\xA1\xA3\\\xC3\xA4.txt", 0},
        {"D:/\xC5\x81\xC3\xB3" "d\xC5\xBA/b.txt", 2147483647},
        {"e:\\a\xED\xA0\x80.txt", 42},
    };
    EXPECT_EQ("Quillstone history 1\r\n"
              "0\tC:\\\xE6\x96\x87\xE6\xA1\xA3\\\xC3\xA4.txt\r\n"
              "2147483647\tD:/\xC5\x81\xC3\xB3" "d\xC5\xBA/b.txt\r\n"
              "42\te:\\a\xED\xA0\x80.txt\r\n",
              HistoryFileText(entries));
    EXPECT_EQ("Quillstone history 1\r\n", HistoryFileText({}));
}

// All but the last entry must vanish: no drive, no slash after the colon, a line break in the
// path, a negative position, a byte that is not UTF-8, and a path of 3 + (kRecordedFileSize - 3)
// bytes, one more than the longest path the reader test accepts.
TEST(HistoryFileTest, TheWriterLeavesOutWhatCouldNotBeReadBack) {
    const std::vector<HistoryFileEntry> entries = {
        {"new 1", 5}, {"C:x.txt", 5}, {"C:\\a\r\nb.txt", 5}, {"C:\\a.txt", -1}, {"C:\\\xFF.txt", 5},
        {"C:\\" + std::string(kRecordedFileSize - 3, 'a'), 5}, {"C:\\kept.txt", 5},
    };
    EXPECT_EQ(kHeader + "5\tC:\\kept.txt\r\n", HistoryFileText(entries));
}

TEST(HistoryFileTest, ARoundTripKeepsEveryEntryByteForByte) {
    std::vector<HistoryFileEntry> entries;
    // Grows by two-byte characters while two more bytes leave the length below kRecordedFileSize,
    // so it ends one or two bytes short of that size without splitting a character.
    std::string longestValid = "Z:\\";
    while (longestValid.size() + 2 < kRecordedFileSize) longestValid += "\xC3\xA4";
    for (int i = 0; i < 100; ++i)
        entries.push_back({"C:\\d\\\xE4\xB8\xAD" + std::to_string(i) + "\xF0\x9F\x98\x80\xED\xB0\x80.txt", i * 977});
    // This is entry 101: the bound of 100 belongs to PositionHistory, and the file text carries
    // more.
    entries.push_back({longestValid, 2147483647});
    const std::string text = HistoryFileText(entries);
    std::vector<HistoryFileEntry> read = ReadHistoryFileText(text.data(), text.size());
    // Asserted, not just expected, because the loop indexes read with the positions of entries.
    ASSERT_EQ(entries.size(), read.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].path, read[i].path) << i;
        EXPECT_EQ(entries[i].position, read[i].position) << i;
    }
}

TEST(HistoryFileTest, TheReaderKeepsTheGoodLinesOnly) {
    // A good entry stands in front of the filler, so an empty result shows that an oversized text
    // is refused as a whole and not cut.
    const std::string big = kHeader + "1\tC:\\a.txt\r\n" + std::string(kHistoryFileLimit, 'x');
    std::string atLimit = kHeader + "1\tC:\\a.txt\r\n";
    // Pads with one long line up to the exact limit; the 2 leaves room for its CR LF. That line is
    // itself malformed and skipped, and the entry before it is kept.
    atLimit += std::string(kHistoryFileLimit - atLimit.size() - 2, 'x') + "\r\n";
    ASSERT_EQ(kHistoryFileLimit, atLimit.size());
    // A wrong header, down to its line end, discards everything, while a bad line costs itself
    // alone. Among the bad lines, 12345678901 has eleven digits and 2147483648 is one above
    // INT32_MAX, yet 0000000009 reads as 9. A surrogate pair written as two three-byte sequences
    // is refused, though a lone surrogate is kept. A last line without its full CR LF is dropped
    // as well.
    const std::vector<ReadCase> cases = {
        {"empty", "", {}},
        {"header only", kHeader, {}},
        {"header without its line end", "Quillstone history 1", {}},
        {"entries", kHeader + "5\tC:\\a.txt\r\n17\tc:/b c.txt\r\n", {"5|C:\\a.txt", "17|c:/b c.txt"}},
        {"another version", "Quillstone history 2\r\n5\tC:\\a.txt\r\n", {}},
        {"a byte-order mark", "\xEF\xBB\xBF" + kHeader + "5\tC:\\a.txt\r\n", {}},
        {"header in LF", "Quillstone history 1\n5\tC:\\a.txt\r\n", {}},
        {"header with a blank", "Quillstone history 1 \r\n5\tC:\\a.txt\r\n", {}},
        {"lower-case header", "quillstone history 1\r\n5\tC:\\a.txt\r\n", {}},
        {"over the limit", big, {}},
        {"at the limit", atLimit, {"1|C:\\a.txt"}},
        {"last line without CR LF", kHeader + "5\tC:\\a.txt\r\n6\tC:\\b.txt", {"5|C:\\a.txt"}},
        {"last line with CR only", kHeader + "5\tC:\\a.txt\r\n6\tC:\\b.txt\r", {"5|C:\\a.txt"}},
        {"lines in LF", kHeader + "5\tC:\\a.txt\n6\tC:\\b.txt\n", {}},
        {"bad lines among good",
         kHeader + "\r\n" + "x\tC:\\a.txt\r\n" + "\tC:\\a.txt\r\n" + "12345678901\tC:\\a.txt\r\n" +
             "2147483648\tC:\\a.txt\r\n" + "-1\tC:\\a.txt\r\n" + "+1\tC:\\a.txt\r\n" + " 1\tC:\\a.txt\r\n" +
             "1 \tC:\\a.txt\r\n" + "1\r\n" + "1\t\r\n" + "1 C:\\a.txt\r\n" + "1\tC:\r\n" + "1\tC:a.txt\r\n" +
             "1\t1:\\a.txt\r\n" + "1\t\\\\server\\share\\a.txt\r\n" + "1\tnew 1\r\n" + "1\tC:\\a\tb.txt\r\n" +
             "1\tC:\\a\x01.txt\r\n" + "1\tC:\\a\rb.txt\r\n" + "1\tC:\\a\nb.txt\r\n" + "1\tC:\\\xFF.txt\r\n" +
             "1\tC:\\\xC3.txt\r\n" + "1\tC:\\\xC0\xAF.txt\r\n" + "1\tC:\\\xED\xA0\xBD\xED\xB8\x80.txt\r\n" +
             "1\tC:\\" + std::string(kRecordedFileSize - 3, 'a') + "\r\n" + "2147483647\tC:\\last.txt\r\n" +
             "0000000009\tC:\\\xED\xB0\x80.txt\r\n",
         {"2147483647|C:\\last.txt", "9|C:\\\xED\xB0\x80.txt"}},
        {"the longest path", kHeader + "3\tC:\\" + std::string(kRecordedFileSize - 4, 'a') + "\r\n",
         {"3|C:\\" + std::string(kRecordedFileSize - 4, 'a')}},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(c.entries, Read(c.text)) << c.what;
}

// Read entries become the history as if recorded: the bound of 100 and the
// rule on repeats hold, the cursor is 0, and no diagnostic line is written.
TEST(HistoryFileTest, RestoredEntriesAreRecordedSilently) {
    PositionHistory history;
    for (int i = 0; i < 105; ++i) history.RestorePosition(("C:\\f" + std::to_string(i) + ".txt").c_str(), i);
    // Entries f0 to f4 have been dropped by now. Repeating the newest entry adds nothing;
    // otherwise f5 would be pushed out and f6 would come first.
    history.RestorePosition("C:\\f104.txt", 104);
    ASSERT_EQ(100u, history.Count());
    EXPECT_EQ(0, history.cursor());
    bool missing = true;
    EXPECT_STREQ("C:\\f5.txt", history.entries().EntryAt(0, &missing).name);
    EXPECT_STREQ("C:\\f104.txt", history.entries().EntryAt(99, &missing).name);
}
