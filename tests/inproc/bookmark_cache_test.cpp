// The panel's lists of the last documents built: a switch back to a document
// whose text has not changed shows its list without a pass over the text;
// an edit from either view, a Replace All, and the button each make the
// next showing a rebuild.
#include "tests/inproc/bookmark_fixture.h"

#include <string>
#include <vector>

namespace {

// A pass over the text begins with the line count. The margin's read of the
// screen asks it too, once with each count of the lines on screen.
size_t Passes(dbl::EditorDouble& editor) {
    return editor.countSent(SCI_GETLINECOUNT) - editor.countSent(SCI_LINESONSCREEN);
}

enum class Step { kToA, kToB, kEditA, kEditAFromItsViewWhileBIsCurrent, kIndicatorInA, kReplaceAllInA, kButton, kSaveA };

}  // namespace

class BookmarkCacheInPanelTest : public BookmarkTest {
protected:
    // A in the main view, B in the second; the panel shown on B; A's list
    // built by a first switch, then B current again.
    void SetUpDocuments() {
        pluginConfig.autoRefreshMarkView = true;
        a_ = Open(L"a.txt", "&<a1>\n");
        b_ = Open(L"b.txt", "&<b1>\n", 65001, 1);
        ShowBookmarkWindow();
        editor().activate(a_);
        editor().activate(b_);
        ASSERT_EQ((std::vector<std::wstring>{L"b1"}), PanelLines());
    }
    void Run(Step step) {
        switch (step) {
        case Step::kToA: editor().activate(a_); break;
        case Step::kToB: editor().activate(b_); break;
        case Step::kEditA: editor().insertText(0, "&<new>\n"); break;
        case Step::kEditAFromItsViewWhileBIsCurrent:
            editor().setCurrentView(0);
            editor().insertText(0, "&<new>\n");
            editor().setCurrentView(1);
            break;
        case Step::kIndicatorInA: editor().notify(editor().view(0), SCN_MODIFIED, 3, nullptr, 0x4010); break;
        case Step::kReplaceAllInA: editor().replaceAll("a1", "a2"); break;
        case Step::kButton: SendDlgItemMessageW(bookmarkWindow.Self(), IDC_MARKLIST_REFRESH, BM_CLICK, 0, 0); break;
        case Step::kSaveA: editor().saveCurrent(); break;
        }
    }
    int a_ = -1, b_ = -1;
};

// The steps, then a switch to A: how many passes over a text they cost in
// all, and what the list shows.
TEST_F(BookmarkCacheInPanelTest, TheChangeCountDecidesEachSwitch) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        size_t passes;
        std::vector<std::wstring> shown;
    } cases[] = {
        {"nothing changed", {}, 0, {L"a1"}},
        {"back and forth", {Step::kToA, Step::kToB, Step::kToA, Step::kToB}, 0, {L"a1"}},
        {"an edit of A", {Step::kToA, Step::kEditA, Step::kToB}, 1, {L"new", L"a1"}},
        {"an edit from A's view while B is current", {Step::kEditAFromItsViewWhileBIsCurrent}, 1, {L"new", L"a1"}},
        {"smart highlighting in A", {Step::kToA, Step::kIndicatorInA, Step::kToB}, 0, {L"a1"}},
        {"Replace All in A", {Step::kToA, Step::kReplaceAllInA, Step::kToB}, 1, {L"a2"}},
        {"the button on B", {Step::kButton}, 1, {L"a1"}},
        {"the button on A", {Step::kToA, Step::kButton, Step::kToB}, 1, {L"a1"}},
        {"a save of A", {Step::kToA, Step::kSaveA, Step::kToB}, 0, {L"a1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBookmarkState();
        SetUpDocuments();
        editor().clearRecords();
        for (Step step : c.steps) Run(step);
        Run(Step::kToA);
        EXPECT_EQ(c.passes, Passes(editor()));
        EXPECT_EQ(c.shown, PanelLines());
        // Once rebuilt, the list is current again.
        editor().clearRecords();
        Run(Step::kToB);
        Run(Step::kToA);
        EXPECT_EQ(0u, Passes(editor()));
    }
}

// Eight documents keep their lists; the ninth built drops the one shown
// longest ago.
TEST_F(BookmarkCacheInPanelTest, TheListsOfEightDocumentsAreKept) {
    pluginConfig.autoRefreshMarkView = true;
    std::vector<int> docs;
    for (int i = 0; i < 9; ++i) docs.push_back(Open(L"d" + std::to_wstring(i) + L".txt", "&<d" + std::to_string(i) + ">\n"));
    ShowBookmarkWindow();   // d8, the current document, built
    editor().clearRecords();
    for (int i = 0; i < 7; ++i) editor().activate(docs[static_cast<size_t>(i)]);
    EXPECT_EQ(7u, Passes(editor()));
    editor().clearRecords();
    for (int i : {8, 0, 1, 2, 3, 4, 5, 6}) editor().activate(docs[static_cast<size_t>(i)]);
    EXPECT_EQ(0u, Passes(editor()));
    EXPECT_EQ((std::vector<std::wstring>{L"d6"}), PanelLines());
    // The ninth: d8, shown longest ago, makes room.
    editor().activate(docs[7]);
    EXPECT_EQ(1u, Passes(editor()));
    editor().clearRecords();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7}) editor().activate(docs[static_cast<size_t>(i)]);
    EXPECT_EQ(0u, Passes(editor()));
    editor().activate(docs[8]);
    EXPECT_EQ(1u, Passes(editor()));
    EXPECT_EQ((std::vector<std::wstring>{L"d8"}), PanelLines());
    EXPECT_EQ(8u, bookmarkCache.DocumentCount());
}

// A closed document's list goes; a lookup's additions to the index in use
// stay with its document.
TEST_F(BookmarkCacheInPanelTest, AClosedDocumentIsForgottenAndLookupsStayWithTheirList) {
    SetUpDocuments();
    editor().activate(a_);
    editor().setText(a_, "&<a1>\n" + std::string(300, 'x') + "&<" + std::string(254, 'n') + ">\n");
    EXPECT_EQ(1, FindBookmarkLine(std::string(254, 'n').c_str()));   // found by the scan, added
    editor().activate(b_);
    editor().activate(a_);
    EXPECT_EQ(2u, BookmarkIndex.Count());
    editor().closeDocument(a_);
    EXPECT_EQ(1u, bookmarkCache.DocumentCount());
}

// A lookup in a document whose lists are not in use (the panel did not
// follow the switch) leaves the lists of the document they belong to alone:
// that list, shown again, holds no name of another document.
TEST_F(BookmarkCacheInPanelTest, ALookupInAnotherDocumentLeavesTheListsInUseAlone) {
    SetUpDocuments();   // the lists in use are B's
    pluginConfig.autoRefreshMarkView = false;
    editor().activate(a_);
    editor().setText(a_, "&<a1>\n&<a2>\n");
    EXPECT_EQ(1, FindBookmarkLine("a2"));   // found by the scan
    pluginConfig.autoRefreshMarkView = true;
    editor().activate(b_);
    EXPECT_EQ((std::vector<std::wstring>{L"b1"}), PanelLines());
    EXPECT_EQ(1u, BookmarkIndex.Count());
}
