// The line reader over a view of the double: the lines it cuts from the
// document's bytes, and its falling back to reading line by line.
#include "bookmarks/bookmark_index.h"
#include "services/link_markers.h"
#include "tests/inproc/bookmark_fixture.h"
#include "text/line_reader.h"

#include <string.h>

#include <string>
#include <vector>

namespace {

// The markers the double's editor hands out first.
const int kFileMarker = 1;
const int kWebMarker = 2;

// Every line read, into buffers that hold any line of these tests.
const LineLengthClasses kEveryLine = {0, 2000, 2100, 100000, 200000, nullptr, LineWithoutSoughtText::kEmptyText};

typedef std::vector<std::string> Lines;

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;   // each with its line end, as the view cuts them
};

// Written out by hand, not taken from the double's own splitter.
std::vector<SplitCase> SplitCases() {
    return {
        {"an empty document", "", {""}},
        {"a document of one LF only", "\n", {"\n", ""}},
        {"a document of one CR only", "\r", {"\r", ""}},
        {"a document of one CR LF only", "\r\n", {"\r\n", ""}},
        {"one line without a line end", "abc", {"abc"}},
        {"lone CRs", "a\rb\rc", {"a\r", "b\r", "c"}},
        {"CR LF", "a\r\nb\r\nc", {"a\r\n", "b\r\n", "c"}},
        {"LF CR", "a\n\rb", {"a\n", "\r", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a\r", "\r\n", "b"}},
        {"a final CR", "a\nb\r", {"a\n", "b\r", ""}},
        {"an empty last line", "a\nb\n", {"a\n", "b\n", ""}},
        {"empty lines of each kind", "\n\r\n\r\n", {"\n", "\r\n", "\r\n", ""}},
        {"line ends across machine words", "1234567\r\n890123\r\rxyz", {"1234567\r\n", "890123\r", "\r", "xyz"}},
    };
}

// The text up to its first zero byte, as the callers' searches see it.
std::string TextOf(const char* text) { return text ? std::string(text) : std::string("(not read)"); }

class LineReaderTest : public BookmarkTest {
protected:
    void SetUp() override {
        BookmarkTest::SetUp();
        linkMarkerAllocation = {false, kNoLinkMarkers};
    }
    int Show(const std::string& bytes) {
        int doc = editor().newUntitled(0);
        editor().setText(doc, bytes);
        editor().setCurrentView(0);
        editor().clearRecords();
        return doc;
    }
    HWND View() { return editor().view(0); }
    LRESULT CharacterPointer() { return SendMessageW(View(), SCI_GETCHARACTERPOINTER, 0, 0); }

    // What a reader of `classes` hands out for every line, and one line past
    // the end (which the view answers as an empty line).
    Lines ReadAll(const LineLengthClasses& classes, intptr_t* count) {
        LineReader reader(View(), classes);
        *count = reader.LineCount();
        Lines texts;
        for (intptr_t line = 0; line <= *count; ++line) {
            const char* text = reader.Read(line);
            texts.push_back(TextOf(text) + "|" + std::to_string(reader.Length(line)));
        }
        return texts;
    }
    static Lines Expected(const Lines& lines) {
        Lines texts;
        for (const std::string& line : lines) texts.push_back(line + "|" + std::to_string(line.size()));
        texts.push_back("|0");
        return texts;
    }
};

}  // namespace

TEST_F(LineReaderTest, CutsTheDocumentsBytesAsTheViewCutsItsLines) {
    for (const SplitCase& c : SplitCases()) {
        SCOPED_TRACE(c.name);
        Show(c.bytes);
        intptr_t count = 0;
        EXPECT_EQ(Expected(c.lines), ReadAll(kEveryLine, &count));
        EXPECT_EQ(static_cast<intptr_t>(c.lines.size()), count);
        // Three questions for the whole document, none per line.
        EXPECT_EQ(1u, editor().countSent(SCI_GETCHARACTERPOINTER));
        EXPECT_EQ(1u, editor().countSent(SCI_GETLENGTH));
        EXPECT_EQ(1u, editor().countSent(SCI_GETLINECOUNT));
        EXPECT_EQ(0u, editor().countSent(SCI_LINELENGTH));
        EXPECT_EQ(0u, editor().countSent(SCI_GETLINE));
    }
}

TEST_F(LineReaderTest, AViewWithoutACharacterPointerIsReadLineByLine) {
    editor().setCharacterPointerEnabled(false);
    for (const SplitCase& c : SplitCases()) {
        SCOPED_TRACE(c.name);
        Show(c.bytes);
        intptr_t count = 0;
        EXPECT_EQ(Expected(c.lines), ReadAll(kEveryLine, &count));
        EXPECT_EQ(1u, editor().countSent(SCI_GETCHARACTERPOINTER));
        EXPECT_EQ(0u, editor().countSent(SCI_GETLENGTH));
        EXPECT_EQ(c.lines.size() + 1, editor().countSent(SCI_GETLINE));
    }
}

// A view whose line count is not the reader's own count of the bytes cuts
// its lines some other way: the reader then asks for every line, and reads
// as many lines as the view says it has.
TEST_F(LineReaderTest, AViewWhoseLineCountDisagreesIsReadLineByLine) {
    Show("a\nb\r\nc\rd");
    const Lines lines = {"a\n|2", "b\r\n|3", "c\r|2", "d|1", "|0", "|0"};
    for (int skew : {-1, 1}) {
        SCOPED_TRACE(skew);
        editor().setLineCountSkew(skew);
        editor().clearRecords();
        LineReader reader(View(), kEveryLine);
        ASSERT_EQ(4 + skew, reader.LineCount());
        for (intptr_t line = 0; line < 6; ++line)
            EXPECT_EQ(lines[line], TextOf(reader.Read(line)) + "|" + std::to_string(reader.Length(line))) << line;
        EXPECT_EQ(6u, editor().countSent(SCI_GETLINE));
        intptr_t found = 0;
        EXPECT_FALSE(reader.FindLineHolding("c\r", &found));
    }
}

// The results that come of a fallback are those of the line-by-line reading:
// a view that counts one line less hides its last line from the markers and
// from the lookup.
TEST_F(LineReaderTest, TheFallbacksGiveTheLineByLineResults) {
    const std::string text = "x\n&<first>\nfile://a.txt\nplain\n&<last> http://example.com/";
    struct Case {
        const char* name;
        bool pointer;
        int skew;
        int32_t lastLookup;
        unsigned lastMarkers;
    } cases[] = {
        {"from the bytes", true, 0, 4, 1u << kWebMarker},
        {"no character pointer", false, 0, 4, 1u << kWebMarker},
        {"one line less counted", true, -1, -1, 0},
        {"one line less, no character pointer", false, -1, -1, 0},
        {"one line more counted", true, 1, 4, 1u << kWebMarker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor().setCharacterPointerEnabled(c.pointer);
        editor().setLineCountSkew(c.skew);
        int doc = Show(text);
        BookmarkIndex.Clear();
        EXPECT_EQ(1, FindBookmarkLine("first"));
        EXPECT_EQ(c.lastLookup, FindBookmarkLine("last"));
        EXPECT_EQ(-1, FindBookmarkLine("none"));
        MarkLinkLines();
        std::vector<unsigned> markers;
        for (intptr_t line = 0; line < 5; ++line)
            markers.push_back(static_cast<unsigned>(SendMessageW(View(), SCI_MARKERGET, line, 0)));
        EXPECT_EQ((std::vector<unsigned>{0, 0, 1u << kFileMarker, 0, c.lastMarkers}), markers);
        RebuildBookmarkIndex();
        EntryRows rows = {{KeyIn(doc, "first"), 1}};
        if (c.lastLookup >= 0) rows.push_back({KeyIn(doc, "last"), 4});
        EXPECT_EQ(rows, Rows(BookmarkIndex));
        bool lineByLine = !c.pointer || c.skew != 0;
        EXPECT_EQ(lineByLine, editor().countSent(SCI_GETLINE) > 0);
    }
}

// From the bytes, the length classes hold as they do line by line; a line
// that lacks the text every sought text holds is not handed out for the
// markers, and comes out empty for the bookmarks.
TEST_F(LineReaderTest, LengthClassesAndTheSoughtTextFromTheBytes) {
    const std::string stack498 = std::string(490, 'x') + "file://\n";
    const std::string heap499 = std::string(491, 'x') + "file://\n";
    const std::string heap4999 = std::string(4991, 'x') + "file://\n";
    const std::string over5000 = "file://" + std::string(4992, 'x') + "\n";
    struct Line {
        std::string text;
        std::string handedOut;
    } lines[] = {
        {"x://ab\n", "(not read)"},        // 7 bytes
        {"file://\n", "file://\n"},         // 8 bytes
        {"no link here\n", "(not read)"},
        {stack498, stack498},
        {heap499, heap499},
        {heap4999, heap4999},
        {over5000, "(not read)"},
        {std::string("a\0file://b\n", 11), "a"},   // the text ends at its NUL
        {"http://x", "http://x"},           // the last line, without a line end
    };
    std::string bytes;
    for (const Line& line : lines) bytes += line.text;
    Show(bytes);
    LineReader reader(View(), kMarkerLineClasses);
    ASSERT_EQ(9, reader.LineCount());
    for (intptr_t line = 0; line < 9; ++line) {
        EXPECT_EQ(static_cast<intptr_t>(lines[line].text.size()), reader.Length(line)) << line;
        EXPECT_EQ(lines[line].handedOut, TextOf(reader.Read(line))) << line;
    }
    // Out of order too: the search for the sought text starts again behind.
    EXPECT_EQ(heap499, TextOf(reader.Read(4)));
    EXPECT_EQ("(not read)", TextOf(reader.Read(2)));
    EXPECT_EQ("file://\n", TextOf(reader.Read(1)));

    Show("intro\n&<abc>\n");
    LineReader bookmarks(View(), kBookmarkLineClasses);
    ASSERT_EQ(3, bookmarks.LineCount());
    EXPECT_EQ("", TextOf(bookmarks.Read(0)));
    EXPECT_EQ("&<abc>\n", TextOf(bookmarks.Read(1)));
    EXPECT_EQ("", TextOf(bookmarks.Read(2)));
    EXPECT_EQ(0u, editor().countSent(SCI_GETLINE));
}

// Reading in place hands out what Read copies, up to its first NUL: the
// length classes, the lines without the sought text, by message and from
// the bytes alike.
TEST_F(LineReaderTest, ReadInPlaceHandsOutWhatReadCopies) {
    const std::string bytes = std::string(7, 'x') + "\nfile://\nplain line\n" + std::string(600, 'y') + "http://\n" +
                              std::string("ab\0https://c\n&<a>\0x\n", 20) + "file://" + std::string(5000, 'z') +
                              "\n\n&<b>";
    for (bool pointer : {true, false}) {
        editor().setCharacterPointerEnabled(pointer);
        Show(bytes);
        for (const LineLengthClasses* classes : {&kMarkerLineClasses, &kBookmarkLineClasses, &kEveryLine}) {
            LineReader copying(View(), *classes), inPlace(View(), *classes);
            intptr_t count = copying.LineCount();
            ASSERT_EQ(9, count);
            ASSERT_EQ(count, inPlace.LineCount());
            for (intptr_t line = 0; line <= count; ++line) {
                SCOPED_TRACE(std::to_string(line) + (pointer ? " from the bytes" : " by message"));
                std::string copied = TextOf(copying.Read(line));
                size_t length = 99;
                const char* text = inPlace.ReadInPlace(line, &length);
                EXPECT_EQ(copied, text ? std::string(text, length) : TextOf(nullptr));
                if (!text) {
                    EXPECT_EQ(0u, length);
                }
            }
        }
    }
}

// The lookup's search over the bytes counts a hit only where the line's own
// text holds it: not after a NUL of the line, not across the line's end, not
// on a line of 5000 bytes or more; a 600-byte line is read in the heap class.
TEST_F(LineReaderTest, FindLineHoldingCountsOnlyWhatTheLinesTextHolds) {
    const std::string longLine = "&<t>" + std::string(4996, 'x') + "\n";   // 5001 bytes
    const std::string heapLine = std::string(595, 'x') + "&<t>\n";         // 600 bytes
    const std::string bytes = "none\n" + std::string("x\0&<t>\n", 7) + "&<t\n>\n" + longLine + heapLine + "&<t>\n";
    struct Case {
        std::string text;
        intptr_t line;
    } cases[] = {
        {"&<t>", 5},
        {"&<t\n>", -1},     // across a line end: no line's text holds it
        {"t>\n", 5},        // the end of line is part of the line's text
        {"&<u>", -1},
        {"none", 0},
    };
    // The bookmark limits, with and without the promise that every sought
    // text holds "&<" (which only texts that do hold it may rely on).
    const LineLengthClasses bookmarkLimits = {0, 520, 1400, 5000, 10000, nullptr, LineWithoutSoughtText::kEmptyText};
    for (bool pointer : {true, false}) {
        editor().setCharacterPointerEnabled(pointer);
        Show(bytes);
        for (const Case& c : cases) {
            for (const LineLengthClasses* classes : {&bookmarkLimits, &kBookmarkLineClasses}) {
                if (classes == &kBookmarkLineClasses && c.text.find("&<") == std::string::npos) continue;
                SCOPED_TRACE(testing::PrintToString(c.text) + (pointer ? " from the bytes" : " line by line") +
                             (classes->everySoughtTextHolds ? ", sought text" : ""));
                LineReader reader(View(), *classes);
                intptr_t found = -2;
                if (reader.FindLineHolding(c.text.c_str(), &found)) {
                    EXPECT_TRUE(pointer);
                    EXPECT_EQ(c.line, found);
                } else {
                    // What the rescan then does.
                    EXPECT_FALSE(pointer);
                    found = -1;
                    for (intptr_t line = 0; line < reader.LineCount() && found < 0; ++line) {
                        const char* text = reader.Read(line);
                        if (text && strstr(text, c.text.c_str())) found = line;
                    }
                    EXPECT_EQ(c.line, found);
                }
            }
        }
    }
}
