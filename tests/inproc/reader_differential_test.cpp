// The ways of reading lines give the same markers, the same bookmark index
// and the same lookups: generated documents, each run with the view handing
// out its bytes (each pass splitting them for itself) and with it refusing
// them.
#include "bookmarks/bookmark_index.h"
#include "services/link_markers.h"
#include "tests/inproc/bookmark_fixture.h"
#include "text/line_reader.h"

#include <random>
#include <string>
#include <vector>

namespace {

// What a generated line may hold, and the names a lookup tries for it.
struct Content {
    std::string text;
    std::vector<std::string> names;
};

std::vector<Content> Contents() {
    const std::string name253(253, 'n'), name254(254, 'm');
    return {
        {"", {}},
        {"plain words", {}},
        {"file://a.txt", {}},
        {"see FILE://B.TXT", {}},
        {"http://example.com", {}},
        {"https://example.com/a?b", {}},
        {"HTTP://EXAMPLE.COM", {}},
        {"HTTPS://EXAMPLE.COM", {}},
        {"File://a Http://b fILE://c", {}},
        {"https://x and file://y", {}},
        {"file:/", {}},
        {"&<a>", {"a"}},
        {"x &<beta> &<gamma>", {"beta", "gamma"}},
        {"&<two words>", {"two words", "two"}},
        {"&<> &<one>", {"one"}},
        {"&<&<top>", {"top"}},
        {"&<x &<y>", {"y", "x"}},
        {"&<tab\tname>", {"tab\tname"}},
        {"&<unclosed", {"unclosed"}},
        {"&<" + name253 + ">", {name253}},
        {"&<" + name254 + ">", {name254}},
        {"&<\xB1\xEA\xC7\xA9>", {"\xB1\xEA\xC7\xA9"}},
        {std::string("z\0&<hidden>", 11), {"hidden"}},
        {std::string("y\0file://hidden", 15), {}},
        {"&<a> file://d.txt", {"a"}},
        {"&<shared> https://e.org", {"shared"}},
        {"&<shared>", {"shared"}},
        {"&<<&<lt>", {"lt", "<"}},
        {"&&<amp>", {"amp"}},
    };
}

// Lengths around the classes' limits (7/8, 498/499, 519/520, 4999/5000),
// end of line included, and a few ordinary ones.
const size_t kLengths[] = {0, 3, 7, 8, 9, 30, 60, 497, 498, 499, 500, 518, 519, 520, 521, 4998, 4999, 5000, 5001};
const char* const kLineEnds[] = {"\n", "\r\n", "\r"};

struct Generated {
    std::string bytes;
    std::vector<std::string> names;
};

// One line of `length` bytes where the content fits (longer when it does
// not), the content at its start or at its end, filler with now and then a
// NUL byte in it.
std::string GeneratedLine(std::mt19937& random, const Content& content, size_t length, const std::string& end) {
    size_t natural = content.text.size() + end.size();
    std::string filler(length > natural ? length - natural : 0, '.');
    if (!filler.empty() && random() % 6 == 0) filler[random() % filler.size()] = '\0';
    bool atEnd = random() % 2 == 0;
    return (atEnd ? filler + content.text : content.text + filler) + end;
}

Generated GeneratedDocument(unsigned seed) {
    std::mt19937 random(seed);
    const std::vector<Content> contents = Contents();
    const size_t lineCount = 10 + random() % 50;
    Generated doc;
    for (size_t i = 0; i < lineCount; ++i) {
        const Content& content = contents[random() % contents.size()];
        size_t length = kLengths[random() % (sizeof kLengths / sizeof kLengths[0])];
        std::string end = kLineEnds[random() % 3];
        if (i + 1 == lineCount && random() % 2 == 0) end.clear();
        doc.bytes += GeneratedLine(random, content, length, end);
        doc.names.insert(doc.names.end(), content.names.begin(), content.names.end());
    }
    doc.names.push_back("nosuchname");
    return doc;
}

struct Outcome {
    std::vector<LRESULT> markers;        // SCI_MARKERGET of every line
    EntryRows index, sorted;             // after a rebuild
    std::vector<int32_t> lookups;        // from an empty index, then against stale entries
    EntryRows indexAfterLookups;
    size_t linesReadByMessage = 0;       // SCI_GETLINE for the markers and the rebuild

    bool operator==(const Outcome& other) const {
        return markers == other.markers && index == other.index && sorted == other.sorted &&
               lookups == other.lookups && indexAfterLookups == other.indexAfterLookups;
    }
};

enum class Reading { kLineByLine, kFromBytes };

class ReaderDifferentialTest : public BookmarkTest {
protected:
    void SetUp() override {
        BookmarkTest::SetUp();
        linkMarkerAllocation = {false, kNoLinkMarkers};
        doc_ = editor().newUntitled(0);
        editor().setCurrentView(0);
    }

    Outcome Run(const Generated& generated, Reading reading) {
        editor().setCharacterPointerEnabled(reading != Reading::kLineByLine);
        HWND view = editor().view(0);
        // One document for every run, so that the keys' paths agree.
        editor().setText(doc_, generated.bytes);
        editor().clearRecords();
        Outcome outcome;

        MarkLinkLines();
        LRESULT count = SendMessageW(view, SCI_GETLINECOUNT, 0, 0);
        for (LRESULT line = 0; line < count; ++line)
            outcome.markers.push_back(SendMessageW(view, SCI_MARKERGET, static_cast<WPARAM>(line), 0));

        RebuildBookmarkIndex();
        outcome.index = Rows(BookmarkIndex);
        outcome.sorted = Rows(SortedBookmarks);
        outcome.linesReadByMessage = editor().countSent(SCI_GETLINE);

        // Each name once with nothing indexed (the rescan adds it), then once
        // more with its entry pointing at a line that does not hold it.
        BookmarkIndex.Clear();
        for (const std::string& name : generated.names) {
            outcome.lookups.push_back(FindBookmarkLine(name.c_str()));
        }
        for (const std::string& name : generated.names) {
            std::string key = KeyIn(doc_, name);
            BookmarkIndex.Set(key.c_str(), static_cast<int32_t>(count + 3));
            outcome.lookups.push_back(FindBookmarkLine(name.c_str()));
        }
        outcome.indexAfterLookups = Rows(BookmarkIndex);
        return outcome;
    }

    int doc_ = -1;
};

}  // namespace

TEST_F(ReaderDifferentialTest, EveryReadingGivesTheSameMarkersIndexAndLookups) {
    size_t found = 0, marked = 0, indexed = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Generated generated = GeneratedDocument(seed);
        Outcome byLine = Run(generated, Reading::kLineByLine);
        {
            Outcome fromBytes = Run(generated, Reading::kFromBytes);
            EXPECT_TRUE(fromBytes == byLine);
            EXPECT_EQ(byLine.markers, fromBytes.markers);
            EXPECT_EQ(byLine.index, fromBytes.index);
            EXPECT_EQ(byLine.sorted, fromBytes.sorted);
            EXPECT_EQ(byLine.lookups, fromBytes.lookups);
            EXPECT_EQ(byLine.indexAfterLookups, fromBytes.indexAfterLookups);
            // Each run read the way it was meant to.
            EXPECT_EQ(0u, fromBytes.linesReadByMessage);
        }
        EXPECT_GT(byLine.linesReadByMessage, 0u);
        for (int32_t line : byLine.lookups) found += line >= 0;
        for (LRESULT bits : byLine.markers) marked += bits != 0;
        indexed += byLine.index.size();
    }
    // The documents do exercise every part.
    EXPECT_GT(found, 100u);
    EXPECT_GT(marked, 100u);
    EXPECT_GT(indexed, 100u);
}
