// The bookmark index of the current document: rebuild, lookup with its check
// and rescan, and the selection of a definition line.
#include "tests/inproc/bookmark_fixture.h"

#include <string>

namespace {

// Definition i stands on line i, so the number in a name is also the line it is expected on:
// Lines(2, "b") gives "&<b0>\r\n&<b1>\r\n".
std::string Lines(int count, const std::string& prefix) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "&<" + prefix + std::to_string(i) + ">\r\n";
    return text;
}

// A line of exactly `length` bytes, "\r\n" included, ending in the definition.
std::string LineOfLength(size_t length, const std::string& name) {
    // The definition and its line end come off the length first and dots fill the rest: for 519
    // and "l519" the tail is 9 bytes, leaving 510 dots. `length` must be at least the tail's size,
    // or the unsigned subtraction wraps round.
    std::string tail = "&<" + name + ">\r\n";
    return std::string(length - tail.size(), '.') + tail;
}

}  // namespace

using BookmarkIndexTest = BookmarkTest;

TEST_F(BookmarkIndexTest, RebuildIndexesTheFirstValidDefinitionOfEachLine) {
    int doc = Open(L"a.txt", "&<alpha>\r\nx &<beta> &<gamma>\r\n&<two words>\r\n&<&<top>\r\n&<x &<y>\r\n&<>\r\n");
    RebuildBookmarkIndex();
    EXPECT_EQ((EntryRows{{KeyIn(doc, "alpha"), 0}, {KeyIn(doc, "beta"), 1}, {KeyIn(doc, "top"), 3},
                         {KeyIn(doc, "y"), 4}}),
              Rows(BookmarkIndex));
    EXPECT_EQ((EntryRows{{KeyIn(doc, "alpha"), 0}, {KeyIn(doc, "beta"), 1}, {KeyIn(doc, "top"), 3},
                         {KeyIn(doc, "y"), 4}}),
              Rows(SortedBookmarks));
}

// The limit belongs to the rebuild and counts the name alone. The lookup takes longer names, as
// LookupNameLengths shows.
TEST_F(BookmarkIndexTest, NamesOf253BytesAreIndexedAnd254AreNot) {
    std::string n253(253, 'a'), n254(254, 'b');
    int doc = Open(L"a.txt", "&<" + n253 + ">\n&<" + n254 + ">\n");
    RebuildBookmarkIndex();
    EXPECT_EQ((EntryRows{{KeyIn(doc, n253), 0}}), Rows(BookmarkIndex));
}

// The three length classes: below 520 bytes, 520 to 4999, and 5000 or more
// (never read), counted with the line end.
TEST_F(BookmarkIndexTest, LineLengthClasses) {
    std::string text = LineOfLength(519, "l519") + LineOfLength(520, "l520") + LineOfLength(4999, "l4999") +
                       LineOfLength(5000, "l5000") + LineOfLength(600, "l600") + LineOfLength(7000, "l7000");
    int doc = Open(L"long.txt", text);
    RebuildBookmarkIndex();
    EXPECT_EQ((EntryRows{{KeyIn(doc, "l519"), 0}, {KeyIn(doc, "l520"), 1}, {KeyIn(doc, "l4999"), 2},
                         {KeyIn(doc, "l600"), 4}}),
              Rows(BookmarkIndex));
    // With the index empty the lookups have to scan the document, which puts the scan under the
    // same length limit. A failed lookup adds no entry.
    BookmarkIndex.Clear();
    EXPECT_EQ(4, FindBookmarkLine("l600"));
    EXPECT_EQ(-1, FindBookmarkLine("l5000"));
    EXPECT_EQ(-1, FindBookmarkLine("l7000"));
    EXPECT_EQ((EntryRows{{KeyIn(doc, "l600"), 4}}), Rows(BookmarkIndex));
}

// A document's table of contents is indexed whole: 150 definitions are 150
// entries, in line order, and as many sorted.
TEST_F(BookmarkIndexTest, ADocumentOf150DefinitionsIsIndexedWhole) {
    int doc = Open(L"many.txt", Lines(150, "b"));
    RebuildBookmarkIndex();
    EntryRows rows = Rows(BookmarkIndex);
    ASSERT_EQ(150u, rows.size());
    for (int i = 0; i < 150; ++i) ASSERT_EQ((std::make_pair(KeyIn(doc, "b" + std::to_string(i)), i)), rows[i]);
    EXPECT_EQ(150u, SortedBookmarks.Count());
    EXPECT_EQ((std::make_pair(KeyIn(doc, "b0"), 0)), Rows(SortedBookmarks).front());
    EXPECT_EQ((std::make_pair(KeyIn(doc, "b99"), 99)), Rows(SortedBookmarks).back());
    EXPECT_FALSE(BookmarkIndexCut);
}

// Beyond 100,000 definitions the first 100,000 in line order stay, and the
// index says it was cut. A lookup of one beyond is found by the scan and
// added, dropping the oldest entry; the sorted copy is made by rebuilds only.
TEST_F(BookmarkIndexTest, BeyondAHundredThousandDefinitionsTheFirstStay) {
    const int count = 100001;
    int doc = Open(L"huge.txt", Lines(count, "b"));
    RebuildBookmarkIndex();
    ASSERT_EQ(100000u, BookmarkIndex.Count());
    EXPECT_TRUE(BookmarkIndexCut);
    EXPECT_EQ((std::make_pair(KeyIn(doc, "b0"), 0)), Rows(BookmarkIndex).front());
    EXPECT_EQ((std::make_pair(KeyIn(doc, "b99999"), 99999)), Rows(BookmarkIndex).back());
    EXPECT_EQ(100000u, SortedBookmarks.Count());

    EXPECT_EQ(100000, FindBookmarkLine("b100000"));
    ASSERT_EQ(100000u, BookmarkIndex.Count());
    EXPECT_EQ((std::make_pair(KeyIn(doc, "b1"), 1)), Rows(BookmarkIndex).front());
    EXPECT_EQ((std::make_pair(KeyIn(doc, "b100000"), 100000)), Rows(BookmarkIndex).back());
    EXPECT_EQ(-1, BookmarkIndex.Find(KeyIn(doc, "b0").c_str()));
    EXPECT_EQ(-1, SortedBookmarks.Find(KeyIn(doc, "b100000").c_str()));
    EXPECT_EQ(0, FindBookmarkLine("b0"));

    // A document within the bound is not cut.
    Open(L"huge.txt", Lines(count - 1, "b"));
    // Exactly 100000 definitions still fit. The first rebuild left the flag true, so this also
    // shows that a rebuild sets it back.
    RebuildBookmarkIndex();
    EXPECT_EQ(100000u, BookmarkIndex.Count());
    EXPECT_FALSE(BookmarkIndexCut);
}

TEST_F(BookmarkIndexTest, AMovedDefinitionIsFoundByTheRescanAndWrittenBack) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += "line\n";
    text += "&<target>\nend\n";
    int doc = Open(L"moved.txt", text);
    RebuildBookmarkIndex();
    ASSERT_EQ(10, BookmarkIndex.Find(KeyIn(doc, "target").c_str()));
    editor().setText(doc, "new\nnew\n" + text);
    EXPECT_EQ(12, FindBookmarkLine("target"));
    EXPECT_EQ((EntryRows{{KeyIn(doc, "target"), 12}}), Rows(BookmarkIndex));
    // The next lookup is answered by the index and its one-line check.
    editor().clearRecords();
    EXPECT_EQ(12, FindBookmarkLine("target"));
    EXPECT_EQ(1u, editor().countSent(SCI_GETLINE));
}

TEST_F(BookmarkIndexTest, ADeletedDefinitionGivesNoLineAndItsEntryStays) {
    int doc = Open(L"gone.txt", "a\n&<gone>\nb\n");
    RebuildBookmarkIndex();
    editor().setText(doc, "a\nb\n");
    EXPECT_EQ(-1, FindBookmarkLine("gone"));
    EXPECT_EQ((EntryRows{{KeyIn(doc, "gone"), 1}}), Rows(BookmarkIndex));
}

TEST_F(BookmarkIndexTest, AnIndexedLineBeyondTheEndHoldsNothing) {
    int doc = Open(L"short.txt", "&<x>\n");
    BookmarkIndex.Add(KeyIn(doc, "x").c_str(), 50);
    EXPECT_EQ(0, FindBookmarkLine("x"));
    EXPECT_EQ((EntryRows{{KeyIn(doc, "x"), 0}}), Rows(BookmarkIndex));
}

TEST_F(BookmarkIndexTest, TheSameNameOnTwoLines) {
    std::string text = "0\n1\n2\n&<twice>\n4\n5\n6\n7\n8\n&<twice>\n";
    int doc = Open(L"twice.txt", text);
    RebuildBookmarkIndex();
    EXPECT_EQ((EntryRows{{KeyIn(doc, "twice"), 3}, {KeyIn(doc, "twice"), 9}}), Rows(BookmarkIndex));
    // Both entries have the same key. Among equal keys the sorted list puts the later one first, 9
    // before 3, while the index keeps line order; the lookup answers 3, the first in the index.
    EXPECT_EQ((EntryRows{{KeyIn(doc, "twice"), 9}, {KeyIn(doc, "twice"), 3}}), Rows(SortedBookmarks));
    EXPECT_EQ(3, FindBookmarkLine("twice"));
}

TEST_F(BookmarkIndexTest, LookupNameLengths) {
    std::string n254(254, 'c'), n255(255, 'd'), n256(256, 'e');
    int doc = Open(L"names.txt", "&<" + n254 + ">\n&<" + n255 + ">\n&<" + n256 + ">\n");
    RebuildBookmarkIndex();
    EXPECT_EQ(0u, BookmarkIndex.Count());
    EXPECT_EQ(0, FindBookmarkLine(n254.c_str()));
    EXPECT_EQ(1, FindBookmarkLine(n255.c_str()));
    editor().clearRecords();
    EXPECT_EQ(-1, FindBookmarkLine(n256.c_str()));
    EXPECT_EQ(0u, editor().countSent(SCI_GETLINE));
    EXPECT_EQ(-1, FindBookmarkLine(""));
    EXPECT_EQ(-1, FindBookmarkLine(nullptr));
    EXPECT_EQ((EntryRows{{KeyIn(doc, n254), 0}, {KeyIn(doc, n255), 1}}), Rows(BookmarkIndex));
}

// The lookup tests the text "&<name>" anywhere in the line, not the syntax.
TEST_F(BookmarkIndexTest, TheLookupAcceptsADefinitionThatIsNotTheFirstOnItsLine) {
    Open(L"loose.txt", "x &<beta> &<gamma>\n&<&<inner>\n");
    EXPECT_EQ(0, FindBookmarkLine("gamma"));
    EXPECT_EQ(1, FindBookmarkLine("inner"));
}

// The key ends in the document's path, so the two "intro" entries stand side by side and neither
// lookup overwrites the other's. The third lookup adds nothing, as its entry is already there.
TEST_F(BookmarkIndexTest, TwoDocumentsWithTheSameNameUnderRefreshOff) {
    int first = Open(L"first.txt", "&<intro>\n");
    int second = Open(L"second.txt", "a\nb\nc\nd\n&<intro>\n", 65001, 0);
    editor().activate(first);
    EXPECT_EQ(0, FindBookmarkLine("intro"));
    editor().activate(second);
    EXPECT_EQ(4, FindBookmarkLine("intro"));
    editor().activate(first);
    EXPECT_EQ(0, FindBookmarkLine("intro"));
    EXPECT_EQ((EntryRows{{KeyIn(first, "intro"), 0}, {KeyIn(second, "intro"), 4}}), Rows(BookmarkIndex));
}

// The panel shows the lists in use as they are: without a view, nothing is
// known of the document, and both lists stay as they were.
TEST_F(BookmarkIndexTest, WithoutAViewTheRebuildLeavesTheLists) {
    int doc = Open(L"a.txt", "&<alpha>\n");
    RebuildBookmarkIndex();
    editor().setCurrentView(-1);
    int32_t codePage = 7;
    EXPECT_FALSE(RebuildBookmarkIndex(&codePage));
    EXPECT_EQ(7, codePage);
    EXPECT_EQ((EntryRows{{KeyIn(doc, "alpha"), 0}}), Rows(BookmarkIndex));
    EXPECT_EQ((EntryRows{{KeyIn(doc, "alpha"), 0}}), Rows(SortedBookmarks));
    EXPECT_EQ(-1, FindBookmarkLine("alpha"));
}

// A switch rebuilds only for a panel that is shown, and only under automatic
// refresh; otherwise the index keeps what it held, a stale entry included.
TEST_F(BookmarkIndexTest, TheBufferActivationRebuildsOnlyForAShownPanelUnderAutomaticRefresh) {
    enum class Panel { kNeverOpened, kHidden, kShown };
    struct Case { Panel panel; bool autoRefresh; bool rebuilt; };
    const Case cases[] = {
        {Panel::kNeverOpened, true, false}, {Panel::kHidden, true, false}, {Panel::kShown, true, true},
        {Panel::kNeverOpened, false, false}, {Panel::kHidden, false, false}, {Panel::kShown, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.panel)) + (c.autoRefresh ? " on" : " off"));
        ResetBookmarkState();
        int first = Open(L"first.txt", "&<one>\n");
        int second = Open(L"second.txt", "&<two>\n");
        Open(L"third.txt", "&<three>\n");   // the panel shows it first
        if (c.panel != Panel::kNeverOpened) ShowBookmarkWindow();
        if (c.panel == Panel::kHidden) ShowWindow(bookmarkWindow.Self(), SW_HIDE);
        BookmarkIndex.Clear();
        BookmarkIndex.Add("stale", 7);
        pluginConfig.autoRefreshMarkView = c.autoRefresh;
        editor().activate(first);
        const EntryRows stale = {{"stale", 7}};
        EXPECT_EQ(c.rebuilt ? EntryRows({{KeyIn(first, "one"), 0}}) : stale, Rows(BookmarkIndex));
        editor().activate(second);
        EXPECT_EQ(c.rebuilt ? EntryRows({{KeyIn(second, "two"), 0}}) : stale, Rows(BookmarkIndex));
    }
}

TEST_F(BookmarkIndexTest, SelectBookmarkLineTestsTheLineForTheKeysName) {
    std::string text = "intro\n&<abc>\nlast";
    int doc = Open(L"select.txt", text);
    EXPECT_TRUE(SelectBookmarkLine(1, "abc C:\\dir\\file.txt"));
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));

    editor().setCaret(0);
    EXPECT_TRUE(SelectBookmarkLine(0, "abc C:\\dir\\file.txt"));   // examined, no definition there
    EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(0, 0)), Selection(doc));
    EXPECT_TRUE(SelectBookmarkLine(3, "abc"));                     // the line count: an empty line
    EXPECT_FALSE(SelectBookmarkLine(4, "abc"));
    EXPECT_FALSE(SelectBookmarkLine(-1, "abc"));
    EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(0, 0)), Selection(doc));
}

TEST_F(BookmarkIndexTest, SelectBookmarkLineOnTheLastLineWithoutALineEnd) {
    std::string text = "a\n&<end>";
    int doc = Open(L"end.txt", text);
    EXPECT_TRUE(SelectBookmarkLine(1, "end x"));
    EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(2, 8)), Selection(doc));
}

TEST_F(BookmarkIndexTest, SelectBookmarkLineRefusesLinesOf5000BytesOrMore) {
    std::string text = LineOfLength(5000, "big") + LineOfLength(4999, "fits");
    int doc = Open(L"big.txt", text);
    // False although the line does hold the definition: a line too long to read counts as a
    // failure, unlike a readable line without the name.
    EXPECT_FALSE(SelectBookmarkLine(0, "big"));
    EXPECT_TRUE(SelectBookmarkLine(1, "fits"));
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
}
