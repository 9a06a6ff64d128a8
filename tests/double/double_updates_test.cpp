// The double's views as Notepad++ 8.9.7 showed them to a probe plugin: what
// each update reports in `updated`, undo and redo, Replace All, a clone in
// the other view, folds, the visible lines, and how markers follow edits.
#include "tests/double/editor_double.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A plugin that only listens.
struct Heard {
    unsigned code;
    HWND from;
    int updated;
    int modificationType;
    intptr_t position;
};
std::vector<Heard>* heard = nullptr;

void ListenerSetInfo(NppData) {}
const wchar_t* ListenerName() { return L"Listener"; }
FuncItem* ListenerItems(int* count) {
    *count = 0;
    return nullptr;
}
void ListenerNotified(SCNotification* n) {
    if (heard)
        heard->push_back({n->nmhdr.code, static_cast<HWND>(n->nmhdr.hwndFrom), n->updated, n->modificationType,
                          n->position});
}
LRESULT ListenerMessage(UINT, WPARAM, LPARAM) { return TRUE; }
BOOL ListenerUnicode() { return TRUE; }

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

class DoubleUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard = &heard_;
        dbl::PluginApi api;
        api.setInfo = ListenerSetInfo;
        api.getName = ListenerName;
        api.getFuncsArray = ListenerItems;
        api.beNotified = ListenerNotified;
        api.messageProc = ListenerMessage;
        api.isUnicode = ListenerUnicode;
        editor_.attach(api);
        dir_ = dbl::TempDir(L"double-updates");
    }
    void TearDown() override { heard = nullptr; }

    std::wstring File(const std::wstring& name, const std::string& bytes) {
        std::wstring path = dir_ + L"\\" + name;
        dbl::WriteFileBytes(path, bytes);
        return path;
    }
    LRESULT ToView(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(editor_.view(editor_.currentView()), message, wParam, lParam);
    }
    // The `updated` of each SCN_UPDATEUI heard since the last call, with the
    // view it came from ("0:11 1:17").
    std::string Updates() {
        std::string out;
        for (const Heard& h : heard_) {
            if (h.code != SCN_UPDATEUI) continue;
            if (!out.empty()) out += " ";
            out += std::to_string(h.from == editor_.view(1) ? 1 : 0) + ":" + std::to_string(h.updated);
        }
        heard_.clear();
        return out;
    }
    std::vector<unsigned> Codes() {
        std::vector<unsigned> codes;
        for (const Heard& h : heard_) codes.push_back(h.code);
        return codes;
    }
    std::string Markers(int doc) {
        std::string out;
        for (const auto& entry : editor_.document(doc).markers)
            out += " " + std::to_string(entry.first) + ":" + std::to_string(entry.second);
        return out;
    }

    dbl::EditorDouble editor_;
    std::vector<Heard> heard_;
    std::wstring dir_;
};

}  // namespace

// Measured with a probe plugin in the real editor, x86 and x64 alike.
TEST_F(DoubleUpdatesTest, EachUpdateReportsWhatChangedAsTheRealEditorDoes) {
    const std::wstring a = File(L"a.txt", "a\r\n"), big = File(L"big.txt", Lines(300));
    // A document shown, new, opened or switched to: selection and horizontal
    // scroll, and the vertical scroll when the first visible line changed.
    int untitled = editor_.newUntitled();
    EXPECT_EQ("0:10", Updates());
    int docA = editor_.openFile(a);
    EXPECT_EQ("0:10", Updates());   // it replaced the clean untitled document
    EXPECT_TRUE(editor_.document(untitled).closed);
    int docBig = editor_.openFile(big);
    EXPECT_EQ("0:10", Updates());   // both at their first line
    editor_.activate(docA);
    EXPECT_EQ("0:10", Updates());
    editor_.activate(docBig);
    editor_.setCaret(static_cast<intptr_t>(Lines(200).size()));
    Updates();
    editor_.activate(docA);
    EXPECT_EQ("0:14", Updates());
    editor_.activate(docBig);
    EXPECT_EQ("0:14", Updates());
    editor_.newUntitled();
    EXPECT_EQ("0:14", Updates());
    editor_.activate(docBig);
    EXPECT_EQ("0:14", Updates());
    editor_.setCaret(0);
    Updates();

    struct Step {
        const char* action;
        std::function<void()> run;
        const char* updates;
    } steps[] = {
        {"type", [&] { editor_.insertText(0, "x"); }, "0:17"},
        {"delete", [&] { editor_.deleteText(0, 1); }, "0:17"},
        {"caret on screen", [&] { editor_.setCaret(40); }, "0:2"},
        {"scroll", [&] { editor_.scrollBy(3); }, "0:4"},
        {"scroll up past the top", [&] { editor_.scrollBy(-1000); }, "0:4"},
        {"scroll at the top", [&] { editor_.scrollBy(-1); }, ""},
        {"page down", [&] { editor_.pageDown(); }, "0:6"},
        {"caret far", [&] { editor_.setCaret(static_cast<intptr_t>(Lines(250).size())); }, "0:6"},
        {"typing that scrolls", [&] {
             editor_.setCaret(static_cast<intptr_t>(Lines(251).size() - 2));   // the last line on screen
             Updates();
             editor_.insertText(editor_.document(docBig).caret, "\r\n");
         }, "0:21"},
        {"undo", [&] { editor_.undo(); }, "0:49"},
        {"redo", [&] { editor_.redo(); }, "0:49"},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(step.updates, Updates()) << step.action;
    }
}

// A change the plugin makes by message is reported once, from the message
// loop, with the flags of all the changes made until then.
TEST_F(DoubleUpdatesTest, ThePluginsChangesAreReportedLaterWithTheirFlagsGathered) {
    int doc = editor_.newUntitled();
    editor_.setText(doc, Lines(300));
    Updates();
    ToView(SCI_GOTOLINE, 200, 1);
    EXPECT_EQ("", Updates());
    EXPECT_TRUE(editor_.pumpUntil([&] { return !heard_.empty(); }, 2000));
    EXPECT_EQ("0:6", Updates());
    ToView(SCI_SETSELECTIONSTART, 4);
    ToView(SCI_SETSELECTIONEND, 7);
    editor_.pump(30);
    EXPECT_EQ("0:2", Updates());
    ToView(SCI_GOTOLINE, 0, 1);
    ToView(SCI_SETSELECTIONEND, 9);
    editor_.scroll();   // the test's next action: the pending update first
    EXPECT_EQ("0:6 0:4", Updates());
}

TEST_F(DoubleUpdatesTest, UndoAndRedoTakeTheEditsBackAndForth) {
    int doc = editor_.newUntitled();
    editor_.setText(doc, "one\r\ntwo\r\n");
    EXPECT_FALSE(editor_.undo());
    editor_.insertText(5, "new\r\n");
    editor_.deleteText(0, 3);
    EXPECT_EQ("\r\nnew\r\ntwo\r\n", editor_.document(doc).bytes);
    heard_.clear();
    EXPECT_TRUE(editor_.undo());
    EXPECT_EQ("one\r\nnew\r\ntwo\r\n", editor_.document(doc).bytes);
    ASSERT_EQ((std::vector<unsigned>{SCN_MODIFIED, SCN_UPDATEUI}), Codes());
    // The deletion undone, the last step of it; the caret after the text put back.
    EXPECT_EQ(SC_MOD_INSERTTEXT | SC_PERFORMED_UNDO | 0x100, heard_[0].modificationType);
    EXPECT_EQ(0, heard_[0].position);
    EXPECT_EQ(3, editor_.document(doc).caret);
    heard_.clear();
    EXPECT_TRUE(editor_.undo());
    EXPECT_EQ("one\r\ntwo\r\n", editor_.document(doc).bytes);
    EXPECT_EQ(SC_MOD_DELETETEXT | SC_PERFORMED_UNDO | 0x100 | 0x1000, heard_[0].modificationType);
    EXPECT_FALSE(editor_.undo());
    heard_.clear();
    EXPECT_TRUE(editor_.redo());
    EXPECT_EQ("one\r\nnew\r\ntwo\r\n", editor_.document(doc).bytes);
    EXPECT_EQ(SC_MOD_INSERTTEXT | SC_PERFORMED_REDO | 0x100 | 0x1000, heard_[0].modificationType);
    EXPECT_TRUE(editor_.redo());
    EXPECT_FALSE(editor_.redo());
    EXPECT_EQ("\r\nnew\r\ntwo\r\n", editor_.document(doc).bytes);
    // A new edit ends what could be redone.
    editor_.undo();
    editor_.insertText(0, "z");
    EXPECT_FALSE(editor_.redo());
}

// Measured in the real editor: lines 3 and 5 marked; Enter at the start of
// line 2 moved them to 4 and 6; Enter inside line 4 left it there and moved
// 6 to 7; a backspace joining two plain lines moved 7 to 6; one at the start
// of line 6 gave its marker to line 5; deleting lines 3 and 4 whole gave both
// markers to line 3; the undo moved them on to line 5.
TEST_F(DoubleUpdatesTest, MarkersFollowTheEditsAsInScintilla) {
    std::string text;
    for (int i = 1; i <= 10; ++i) text += "line " + std::to_string(i) + "\r\n";
    int doc = editor_.newUntitled();
    editor_.setText(doc, text);
    ToView(SCI_MARKERADD, 3, 5);
    ToView(SCI_MARKERADD, 5, 6);
    auto start = [&](int line) { return static_cast<intptr_t>(ToView(SCI_POSITIONFROMLINE, static_cast<WPARAM>(line))); };
    EXPECT_EQ(" 3:32 5:64", Markers(doc));
    editor_.insertText(start(2), "\r\n");
    EXPECT_EQ(" 4:32 6:64", Markers(doc));
    editor_.insertText(start(4) + 3, "\r\n");
    EXPECT_EQ(" 4:32 7:64", Markers(doc));
    editor_.deleteText(start(5) - 2, 2);
    EXPECT_EQ(" 4:32 6:64", Markers(doc));
    editor_.deleteText(start(6) - 2, 2);
    EXPECT_EQ(" 4:32 5:64", Markers(doc));
    editor_.deleteText(start(3), start(5) - start(3));
    EXPECT_EQ(" 3:96", Markers(doc));
    editor_.undo();
    EXPECT_EQ(" 5:96", Markers(doc));
}

// Measured: the Find dialog's Replace All reported each match's deletion and
// insertion, then NPPN_GLOBALMODIFIED, then one update of the view it ran in;
// a clone in the other view updated later.
TEST_F(DoubleUpdatesTest, ReplaceAllReportsNoEditOnlyTheGlobalChangeThenOneUpdate) {
    int doc = editor_.newUntitled();
    editor_.setText(doc, "see file://a.txt\r\nand file://a.txt\r\n");
    editor_.cloneToOtherView();
    editor_.setCurrentView(0);
    heard_.clear();
    EXPECT_EQ(2u, editor_.replaceAll("file://a.txt", "gone"));
    EXPECT_EQ("see gone\r\nand gone\r\n", editor_.document(doc).bytes);
    // The editor mutes insertions and deletions while it replaces; only the
    // indicator repaint after the update reaches the plugins.
    ASSERT_EQ((std::vector<unsigned>{NPPN_GLOBALMODIFIED, SCN_UPDATEUI, SCN_MODIFIED}), Codes());
    EXPECT_EQ(reinterpret_cast<HWND>(static_cast<uintptr_t>(editor_.document(doc).id)), heard_[0].from);
    EXPECT_EQ(SC_MOD_CHANGEINDICATOR | SC_PERFORMED_USER, heard_[2].modificationType);
    EXPECT_EQ("0:17", Updates());
    EXPECT_TRUE(editor_.pumpUntil([&] { return !heard_.empty(); }, 2000));
    EXPECT_EQ("1:17", Updates());
    heard_.clear();
    EXPECT_TRUE(editor_.undo());
    EXPECT_EQ("see file://a.txt\r\nand file://a.txt\r\n", editor_.document(doc).bytes);
    // Its undo is an ordinary one, edit by edit.
    EXPECT_EQ(SCN_MODIFIED, heard_.at(0).code);
    EXPECT_NE(0, heard_.at(0).modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT));
    EXPECT_EQ(0u, editor_.replaceAll("nothing", "x"));
}

TEST_F(DoubleUpdatesTest, ACloneShowsTheDocumentInBothViewsEachScrolledOnItsOwn) {
    int doc = editor_.openFile(File(L"big.txt", Lines(300)));
    editor_.setCaret(static_cast<intptr_t>(Lines(200).size()));
    heard_.clear();
    editor_.cloneToOtherView();
    EXPECT_EQ((std::vector<unsigned>{NPPN_BUFFERACTIVATED, SCN_UPDATEUI}), Codes());
    EXPECT_EQ("1:14", Updates());   // the other view was at its first line
    EXPECT_EQ(1, editor_.currentView());
    EXPECT_EQ(doc, editor_.documentIn(0));
    EXPECT_EQ(doc, editor_.documentIn(1));
    EXPECT_EQ(SendMessageW(editor_.view(0), SCI_GETDOCPOINTER, 0, 0), SendMessageW(editor_.view(1), SCI_GETDOCPOINTER, 0, 0));
    EXPECT_EQ(163, SendMessageW(editor_.view(1), SCI_GETFIRSTVISIBLELINE, 0, 0));
    // Typed in one view, the text changes in both; the other view is told first.
    editor_.insertText(editor_.document(doc).caret, "x");
    ASSERT_EQ(4u, heard_.size());
    EXPECT_EQ(editor_.view(0), heard_[0].from);
    EXPECT_EQ(editor_.view(1), heard_[1].from);
    EXPECT_EQ("1:17 0:17", Updates());
    editor_.scrollBy(-100);
    EXPECT_EQ("1:4", Updates());
    EXPECT_EQ(63, SendMessageW(editor_.view(1), SCI_GETFIRSTVISIBLELINE, 0, 0));
    EXPECT_EQ(163, SendMessageW(editor_.view(0), SCI_GETFIRSTVISIBLELINE, 0, 0));
}

// Measured: Alt+0 and Alt+Shift+0, and a click in the fold margin, sent no
// SCN_UPDATEUI, only SCN_PAINTED. Folded, SCI_DOCLINEFROMVISIBLE answered the
// line count past the last visible line; unfolded, the number itself.
TEST_F(DoubleUpdatesTest, FoldsChangeTheVisibleLinesAndOnlyPaint) {
    int doc = editor_.newUntitled();
    editor_.setText(doc, Lines(10));
    EXPECT_EQ(1000, ToView(SCI_DOCLINEFROMVISIBLE, 1000));
    EXPECT_EQ(4, ToView(SCI_DOCLINEFROMVISIBLE, 4));
    EXPECT_EQ(11, ToView(SCI_VISIBLEFROMDOCLINE, 1000));
    for (int line = 2; line <= 5; ++line) ToView(2222, static_cast<WPARAM>(line), dbl::kFoldLevelBase + 1);
    ToView(2222, 1, dbl::kFoldLevelBase | dbl::kFoldLevelHeaderFlag);
    heard_.clear();
    editor_.foldByUser(1, true);
    EXPECT_EQ((std::vector<unsigned>{SCN_PAINTED}), Codes());
    EXPECT_EQ(editor_.view(0), heard_[0].from);
    struct Case {
        intptr_t visible, line;
    } cases[] = {{0, 0}, {1, 1}, {2, 6}, {5, 9}, {6, 10}, {7, 11}, {100, 11}};
    for (const Case& c : cases) EXPECT_EQ(c.line, ToView(SCI_DOCLINEFROMVISIBLE, static_cast<WPARAM>(c.visible))) << c.visible;
    EXPECT_EQ(2, ToView(SCI_VISIBLEFROMDOCLINE, 3));   // hidden: where the next visible one is
    EXPECT_EQ(2, ToView(SCI_VISIBLEFROMDOCLINE, 6));
    EXPECT_EQ(7, ToView(SCI_VISIBLEFROMDOCLINE, 11));
    heard_.clear();
    editor_.foldByUser(1, false);
    EXPECT_EQ((std::vector<unsigned>{SCN_PAINTED}), Codes());
    EXPECT_EQ(6, ToView(SCI_DOCLINEFROMVISIBLE, 6));
}

TEST_F(DoubleUpdatesTest, TheEditorTellsEachViewsDocumentAndItsPath) {
    const std::wstring a = File(L"a.txt", "a"), b = File(L"b.txt", "b"), c = File(L"c.txt", "c");
    int docA = editor_.openFile(a);
    int docB = editor_.openFile(b);
    int docC = editor_.openFile(c, 1);
    editor_.activate(docA);
    HWND main = editor_.mainWindow();
    EXPECT_EQ(0, SendMessageW(main, NPPM_GETCURRENTDOCINDEX, 0, 0));
    EXPECT_EQ(0, SendMessageW(main, NPPM_GETCURRENTDOCINDEX, 0, 1));
    EXPECT_EQ(-1, SendMessageW(main, NPPM_GETCURRENTDOCINDEX, 0, 2));
    EXPECT_EQ(editor_.document(docB).id, SendMessageW(main, NPPM_GETBUFFERIDFROMPOS, 1, 0));
    EXPECT_EQ(editor_.document(docC).id, SendMessageW(main, NPPM_GETBUFFERIDFROMPOS, 0, 1));
    EXPECT_EQ(0, SendMessageW(main, NPPM_GETBUFFERIDFROMPOS, 2, 0));
    const WPARAM idC = static_cast<WPARAM>(editor_.document(docC).id);
    EXPECT_EQ(static_cast<LRESULT>(c.size()), SendMessageW(main, NPPM_GETFULLPATHFROMBUFFERID, idC, 0));
    wchar_t path[MAX_PATH] = {};
    SendMessageW(main, NPPM_GETFULLPATHFROMBUFFERID, idC, reinterpret_cast<LPARAM>(path));
    EXPECT_EQ(c, path);
    EXPECT_EQ(-1, SendMessageW(main, NPPM_GETFULLPATHFROMBUFFERID, 999, 0));
}
