// The double's autocompletion lists, played as measured in Notepad++ 8.9.7:
// a list a plugin shows from SCN_CHARADDED stays, the editor's word
// completion shows its own only when none is open, a list that matches
// nothing hides itself without a word, and a choice sends
// SCN_AUTOCSELECTION and SCN_AUTOCCOMPLETED with the same fields. Also the
// menu's separator, the views' tabs and the undo steps of a replacement.
#include "tests/double/editor_double.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Plays a small plugin inside the editor double and checks how autocompletion lists open, filter,
// close and write their choice. The fixture attaches the plugin through plain functions, which
// reach its data by the global listPlugin. Typing or choosing in the editor makes it call
// ListBeNotified, which records the list notifications and then runs the test's own onNotify
// handler. That handler can show or cancel a list from inside the notification. The tests then
// compare the recorded order, the list and the document's bytes. The last two cover command ids,
// tabs and undo steps.
struct Seen {
    unsigned code;
    intptr_t position;
    int ch;
    std::string text;
    int method;
    intptr_t lParam;
    LRESULT active;   // SCI_AUTOCACTIVE when it came
};

struct ListPlugin {
    NppData npp{};
    FuncItem items[3]{};
    std::vector<Seen> seen;
    std::function<void(const SCNotification&)> onNotify;
};

// The plugin interface takes bare function pointers with no context argument, so they find the
// current test's plugin here. It must be set before attach.
ListPlugin* listPlugin = nullptr;

void Command() {}
void ListSetInfo(NppData data) { listPlugin->npp = data; }
const wchar_t* ListGetName() { return L"Lists"; }
// A command, a separator (no handler), a command.
FuncItem* ListGetFuncsArray(int* count) {
    // items[1] keeps the null handler of its initialisation, and that makes it the separator.
    listPlugin->items[0]._pFunc = Command;
    listPlugin->items[2]._pFunc = Command;
    *count = 3;
    return listPlugin->items;
}
void ListBeNotified(SCNotification* n) {
    unsigned code = n->nmhdr.code;
    if (code == SCN_CHARADDED || code == SCN_AUTOCSELECTION || code == SCN_AUTOCCOMPLETED ||
        code == SCN_AUTOCCANCELLED) {
        HWND view = static_cast<HWND>(n->nmhdr.hwndFrom);
        // Recorded before onNotify runs, so whatever the handler triggers lands after this entry
        // and `active` shows the list as the editor had it. The text is copied, with an empty
        // string for null.
        listPlugin->seen.push_back({code, n->position, n->ch, n->text ? n->text : "", n->listCompletionMethod,
                                    n->lParam, SendMessageW(view, SCI_AUTOCACTIVE, 0, 0)});
    }
    if (listPlugin->onNotify) listPlugin->onNotify(*n);
}
LRESULT ListMessageProc(UINT, WPARAM, LPARAM) { return TRUE; }
BOOL ListIsUnicode() { return TRUE; }

class DoubleListTest : public ::testing::Test {
protected:
    void SetUp() override {
        listPlugin = &plugin_;
        dbl::PluginApi api;
        api.setInfo = ListSetInfo;
        api.getName = ListGetName;
        api.getFuncsArray = ListGetFuncsArray;
        api.beNotified = ListBeNotified;
        api.messageProc = ListMessageProc;
        api.isUnicode = ListIsUnicode;
        editor_.attach(api);
        doc_ = editor_.newUntitled();
        editor_.setText(doc_, "document dorado\r\n");
        // The text is 15 characters and CR LF, so 17 is its end and typing starts on the empty
        // second line.
        editor_.setCaret(17);
    }
    void TearDown() override { listPlugin = nullptr; }
    LRESULT ToView(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(editor_.view(0), message, wParam, lParam);
    }
    // On SCN_CHARADDED of "/", the plugin's list.
    void ShowOnSlash(const char* list) {
        // Only the pointer is captured, so the string must outlive the last "/" typed. The line
        // feed separator lets an item such as "my notes.txt" contain a space; the space is put
        // back for the editor's own word list.
        plugin_.onNotify = [this, list](const SCNotification& n) {
            if (n.nmhdr.code != SCN_CHARADDED || n.ch != '/') return;
            ToView(SCI_AUTOCSETSEPARATOR, '\n');
            ToView(SCI_AUTOCSHOW, 0, reinterpret_cast<LPARAM>(list));
            ToView(SCI_AUTOCSETSEPARATOR, ' ');
        };
    }
    // Declared before editor_ and so destroyed after it, because the editor was handed a pointer
    // to the items in here.
    ListPlugin plugin_;
    dbl::EditorDouble editor_;
    int doc_ = -1;
};

}  // namespace

TEST_F(DoubleListTest, APluginsListStaysAndTheWordListComesOnlyWithoutOne) {
    ShowOnSlash("docs/\nmy notes.txt");
    editor_.typeText("x/");
    ASSERT_TRUE(editor_.list(0).active);
    EXPECT_FALSE(editor_.list(0).byEditor);
    EXPECT_EQ((std::vector<std::string>{"docs/", "my notes.txt"}), editor_.list(0).items);
    // Typing "x/" moves the caret from 17 to 19, and the list starts there because it is shown
    // with 0 characters entered.
    EXPECT_EQ(19, editor_.list(0).posStart);
    editor_.typeText("d");   // the word completion would list "document" and "dorado"
    EXPECT_FALSE(editor_.list(0).byEditor);
    EXPECT_EQ(0, editor_.list(0).selected);
    EXPECT_EQ(1u, editor_.listsShown().size());

    // Nothing matches: the list hides itself, and says nothing.
    size_t before = plugin_.seen.size();
    editor_.typeText("q");
    EXPECT_FALSE(editor_.list(0).active);
    // The one new entry is the typed "q" itself; a cancellation would have added a second.
    ASSERT_EQ(before + 1, plugin_.seen.size());
    EXPECT_EQ(static_cast<unsigned>(SCN_CHARADDED), plugin_.seen.back().code);

    editor_.typeText(" do");
    ASSERT_TRUE(editor_.list(0).active);
    EXPECT_TRUE(editor_.list(0).byEditor);
    // "dq", typed just before, is among the words though it does not begin with "do": the list was
    // built at "d", and the "o" only filtered it.
    EXPECT_EQ((std::vector<std::string>{"document", "dorado", "dq"}), editor_.list(0).items);
    const dbl::ListSettings& words = editor_.listsShown().back().settings;
    EXPECT_EQ(' ', words.separator);
    EXPECT_EQ(0x1E, words.typeSeparator);
    EXPECT_TRUE(words.ignoreCase);
}

TEST_F(DoubleListTest, AChoiceIsAnnouncedBeforeAndAfterItIsWritten) {
    ShowOnSlash("docs/\nplan.txt");
    editor_.typeText("see /pl");
    ASSERT_TRUE(editor_.chooseListItem());
    EXPECT_EQ("document dorado\r\nsee /plan.txt", editor_.document(doc_).bytes);
    ASSERT_GE(plugin_.seen.size(), 2u);
    const Seen& selection = plugin_.seen[plugin_.seen.size() - 2];
    const Seen& completed = plugin_.seen.back();
    EXPECT_EQ(static_cast<unsigned>(SCN_AUTOCSELECTION), selection.code);
    EXPECT_EQ(static_cast<unsigned>(SCN_AUTOCCOMPLETED), completed.code);
    for (const Seen& s : {selection, completed}) {
        // "see /" fills 17 to 21, so the list starts at 22. The position is that start, not the
        // caret at 24 after "pl".
        EXPECT_EQ(22, s.position);
        EXPECT_EQ(22, s.lParam);
        EXPECT_EQ(0, s.ch);
        EXPECT_EQ("plan.txt", s.text);
        EXPECT_EQ(4, s.method);   // Enter
    }
    // The list is still open at the selection, which leaves a plugin the chance to cancel it, and
    // is closed by the completion.
    EXPECT_EQ(1, selection.active);
    EXPECT_EQ(0, completed.active);
    EXPECT_FALSE(editor_.chooseListItem());

    // Tab, and a plugin that takes the choice itself: nothing is written.
    editor_.typeText("/");
    // Replaces the handler only after the "/" has opened the list, since the old one was needed
    // for that.
    plugin_.onNotify = [this](const SCNotification& n) {
        if (n.nmhdr.code == SCN_AUTOCSELECTION) ToView(SCI_AUTOCCANCEL);
    };
    ASSERT_TRUE(editor_.chooseListItem(true));
    EXPECT_EQ(3, plugin_.seen.back().method);
    // The selection stays the last entry, so cancelling by message brought neither a completion
    // nor a cancellation notice.
    EXPECT_EQ(static_cast<unsigned>(SCN_AUTOCSELECTION), plugin_.seen.back().code);
    EXPECT_EQ("document dorado\r\nsee /plan.txt/", editor_.document(doc_).bytes);
}

TEST_F(DoubleListTest, EscapeAndACaretMoveCancelWithANotification) {
    ShowOnSlash("a\nb");
    for (int way = 0; way < 2; ++way) {
        editor_.typeText("/");
        ASSERT_TRUE(editor_.list(0).active);
        if (way == 0)
            editor_.cancelList();
        else
            editor_.setCaret(0);
        EXPECT_FALSE(editor_.list(0).active);
        EXPECT_EQ(static_cast<unsigned>(SCN_AUTOCCANCELLED), plugin_.seen.back().code);
        // The notification comes while the list still counts as active, although it is closed once
        // the call returns.
        EXPECT_EQ(1, plugin_.seen.back().active);
    }
}

// SCI_AUTOCSHOW reads the separators and the order when it is sent.
TEST_F(DoubleListTest, TheListIsReadWithTheSettingsOfItsShowing) {
    ToView(SCI_AUTOCSETTYPESEPARATOR, '\r');
    ToView(SCI_AUTOCSETORDER, SC_ORDER_PERFORMSORT);
    // Spaces split this into "b?1", "c\ra" and "a". The carriage return cuts the type off "c",
    // while "?" stays in its item because it no longer separates; sorting then puts "a" first.
    ToView(SCI_AUTOCSHOW, 0, reinterpret_cast<LPARAM>("b?1 c\ra a"));
    EXPECT_EQ((std::vector<std::string>{"a", "b?1", "c"}), editor_.list(0).items);
    EXPECT_EQ(1, ToView(SCI_AUTOCGETCURRENTTEXT, 0, 0));   // "a"
    EXPECT_EQ(0, ToView(SCI_AUTOCGETCURRENT));
    ToView(SCI_AUTOCCANCEL);
    EXPECT_EQ(0, ToView(SCI_AUTOCACTIVE));
    ToView(SCI_AUTOCSETCHOOSESINGLE, 1);
    ToView(SCI_AUTOCSHOW, 0, reinterpret_cast<LPARAM>("only"));
    // With choose-single on, a lone item is written at the caret at once and no list opens.
    EXPECT_EQ(0, ToView(SCI_AUTOCACTIVE));
    EXPECT_EQ("document dorado\r\nonly", editor_.document(doc_).bytes);
}

TEST_F(DoubleListTest, ASeparatorTakesNoIdAndTheViewsTellTheirTabs) {
    // Ids run on across the separator: 22000, none, then 22001 rather than 22002.
    EXPECT_EQ(22000, editor_.commandId(0));
    EXPECT_EQ(0, editor_.commandId(1));
    EXPECT_EQ(22001, editor_.commandId(2));
    HWND main = editor_.mainWindow();
    EXPECT_EQ(0, SendMessageW(main, NPPM_GETCURRENTDOCINDEX, 0, 0));
    EXPECT_EQ(-1, SendMessageW(main, NPPM_GETCURRENTDOCINDEX, 0, 1));   // a view without documents is hidden
    LRESULT buffer = SendMessageW(main, NPPM_GETBUFFERIDFROMPOS, 0, 0);
    EXPECT_EQ(editor_.document(doc_).id, buffer);
    // A null buffer asks for the length alone, 5 without the terminator; the next call fills the
    // path.
    EXPECT_EQ(5, SendMessageW(main, NPPM_GETFULLPATHFROMBUFFERID, buffer, 0));   // "new 1"
    wchar_t path[16] = {};
    SendMessageW(main, NPPM_GETFULLPATHFROMBUFFERID, buffer, reinterpret_cast<LPARAM>(path));
    EXPECT_STREQ(L"new 1", path);
    EXPECT_EQ(-1, SendMessageW(main, NPPM_GETFULLPATHFROMBUFFERID, 999, 0));
}

TEST_F(DoubleListTest, AReplacementIsOneUndoStepAndSoIsAGroup) {
    // Later counts are relative to this one, so steps counted during setup do not matter.
    int steps = editor_.undoSteps(doc_);
    editor_.document(doc_).anchor = 0;
    editor_.document(doc_).caret = 8;
    ToView(SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>("text"));
    EXPECT_EQ("text dorado\r\n", editor_.document(doc_).bytes);
    EXPECT_EQ(steps + 1, editor_.undoSteps(doc_));
    ToView(SCI_BEGINUNDOACTION);
    ToView(SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>("a"));
    ToView(SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>("b"));
    ToView(SCI_ENDUNDOACTION);
    EXPECT_EQ(steps + 2, editor_.undoSteps(doc_));
    // Typing after the group has ended starts a step of its own instead of joining it.
    editor_.typeText("c");
    EXPECT_EQ(steps + 3, editor_.undoSteps(doc_));
}
