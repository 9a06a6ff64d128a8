// The panel's filter box and its keys, the command "转到书签…", the
// double-click once, and the editor's dark colours on the list.
#include "host/editor_version.h"
#include "plugin/command_table.h"
#include "tests/inproc/bookmark_fixture.h"

#include <string>
#include <vector>

namespace {

HWND Filter() { return GetDlgItem(bookmarkWindow.Self(), IDC_MARKLIST_FILTER); }
HWND List() { return GetDlgItem(bookmarkWindow.Self(), IDC_MARKLIST_LIST); }

void Type(const std::wstring& text) { SetWindowTextW(Filter(), text.c_str()); }

void Key(HWND window, UINT key) {
    SendMessageW(window, WM_KEYDOWN, key, 1);
    SendMessageW(window, WM_KEYUP, key, 0xC0000001);
}

std::wstring Cue() {
    wchar_t cue[64] = {};
    SendMessageW(Filter(), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), 64);
    return cue;
}

// The names of the document in UTF-8 and in GBK; 目录 and 附录 share 录.
const char kUtf8Names[] =
    "&<Budget>\n&<budget-2026>\n&<\xE7\x9B\xAE\xE5\xBD\x95>\n&<\xE9\x99\x84\xE5\xBD\x95>\n&<chapter-2>\n&<intro>\n";
const char kGbkNames[] =
    "&<Budget>\n&<budget-2026>\n&<\xC4\xBF\xC2\xBC>\n&<\xB8\xBD\xC2\xBC>\n&<chapter-2>\n&<intro>\n";

}  // namespace

class MarklistFilterTest : public BookmarkTest {
protected:
    void SetUp() override {
        BookmarkTest::SetUp();
        // The keys reach the panel as they would in a shown editor.
        ShowWindow(editor().mainWindow(), SW_SHOWNOACTIVATE);
    }
};

TEST_F(MarklistFilterTest, TheFilterNarrowsAtEachChange) {
    struct Case {
        std::wstring filter;
        std::vector<std::wstring> shown;
    } cases[] = {
        {L"", {L"Budget", L"budget-2026", L"目录", L"附录", L"chapter-2", L"intro"}},
        {L"bud", {L"Budget", L"budget-2026"}},
        {L"BUDGET-", {L"budget-2026"}},
        {L"录", {L"目录", L"附录"}},
        {L"目录", {L"目录"}},
        {L"-2", {L"budget-2026", L"chapter-2"}},
        {L"x", {}},
        {L"\uD55C", {}},   // a character GBK cannot hold matches nothing there, and nothing in UTF-8 here
    };
    for (int codePage : {65001, 936}) {
        SCOPED_TRACE(codePage);
        ResetBookmarkState();
        Open(L"names" + std::to_wstring(codePage) + L".txt", codePage == 936 ? kGbkNames : kUtf8Names, codePage);
        ShowBookmarkWindow();
        EXPECT_EQ(L"筛选书签", Cue());
        for (const Case& c : cases) {
            Type(c.filter);
            EXPECT_EQ(c.shown, PanelLines()) << dbl::WideToUtf8(c.filter);
        }
    }
}

// Typing on at the end narrows what is shown; the lines are those a filter
// typed at once would show. Half a surrogate pair shows nothing, the whole
// pair its names.
TEST_F(MarklistFilterTest, TheFilterNarrowsAsItGrows) {
    Open(L"grow.txt",
         "&<Alpha-1>\n&<alpine>\n&<\xF0\x9F\x98\x80-smile>\n&<al\xF0\x9F\x98\x80>\n&<beta>\n&<ALP>\n");
    ShowBookmarkWindow();
    struct Case {
        std::wstring filter;
        std::vector<std::wstring> shown;
    } cases[] = {
        {L"a", {L"Alpha-1", L"alpine", L"al\U0001F600", L"beta", L"ALP"}},
        {L"al", {L"Alpha-1", L"alpine", L"al\U0001F600", L"ALP"}},
        {L"alP", {L"Alpha-1", L"alpine", L"ALP"}},
        {L"alpi", {L"alpine"}},
        {L"", {L"Alpha-1", L"alpine", L"\U0001F600-smile", L"al\U0001F600", L"beta", L"ALP"}},
        {L"\xD83D", {}},
        {L"\xD83D\xDE00", {L"\U0001F600-smile", L"al\U0001F600"}},
        {L"\xD83D\xDE00-", {L"\U0001F600-smile"}},
        {L"\xD83D\xDE00-x", {}},
    };
    for (const Case& c : cases) {
        Type(c.filter);
        EXPECT_EQ(c.shown, PanelLines()) << dbl::WideToUtf8(c.filter);
    }
}

TEST_F(MarklistFilterTest, TheFilterStaysAcrossSwitchesAndSortsWithTheList) {
    pluginConfig.autoRefreshMarkView = true;
    int first = Open(L"first.txt", "&<zeta>\n&<alpha>\n&<beta>\n");
    int second = Open(L"second.txt", "&<Alpine>\n&<omega>\n");
    editor().activate(first);
    ShowBookmarkWindow();
    Type(L"al");
    EXPECT_EQ((std::vector<std::wstring>{L"alpha"}), PanelLines());
    editor().activate(second);
    EXPECT_EQ((std::vector<std::wstring>{L"Alpine"}), PanelLines());
    editor().activate(first);
    EXPECT_EQ((std::vector<std::wstring>{L"alpha"}), PanelLines());
    Type(L"a");
    EXPECT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"beta"}), PanelLines());
    SendDlgItemMessageW(bookmarkWindow.Self(), IDC_MARKLIST_AUTOSORT, BM_CLICK, 0, 0);
    EXPECT_EQ((std::vector<std::wstring>{L"alpha", L"beta", L"zeta"}), PanelLines());
    // A double-click on a filtered line jumps to that line's definition.
    DoubleClickPanelLine(1);
    EXPECT_EQ(LineSelection("&<zeta>\n&<alpha>\n&<beta>\n", 2), Selection(first));
}

// Down into the list, Enter to the first name shown, Esc back to the editor.
TEST_F(MarklistFilterTest, TheKeysOfTheFilterBox) {
    const std::string text = "intro\n&<zeta>\n&<alpha>\n&<alps>\n";
    int doc = Open(L"keys.txt", text);
    GoToBookmark();
    EXPECT_EQ(Filter(), GetFocus());
    Type(L"al");
    Key(Filter(), VK_DOWN);
    EXPECT_EQ(List(), GetFocus());
    EXPECT_EQ(0, SendMessageW(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    Key(List(), VK_UP);   // from the first line back to the filter
    EXPECT_EQ(Filter(), GetFocus());

    Key(Filter(), VK_RETURN);
    EXPECT_EQ(LineSelection(text, 2), Selection(doc));   // alpha, the first shown
    EXPECT_EQ(editor().view(0), GetFocus());

    GoToBookmark();
    Type(L"alps");
    Key(Filter(), VK_ESCAPE);
    wchar_t left[16] = {};
    GetWindowTextW(Filter(), left, 16);
    EXPECT_STREQ(L"", left);
    EXPECT_EQ(3u, PanelLineCount());
    EXPECT_EQ(editor().view(0), GetFocus());
    EXPECT_EQ(LineSelection(text, 2), Selection(doc));   // Esc jumps nowhere

    // Enter in the list jumps to the selected name.
    GoToBookmark();
    Key(Filter(), VK_DOWN);
    Key(List(), VK_DOWN);
    Key(List(), VK_RETURN);
    EXPECT_EQ(LineSelection(text, 2), Selection(doc));   // the second line in line order: alpha
    EXPECT_EQ(editor().view(0), GetFocus());
    // Nothing shown: Enter jumps nowhere.
    GoToBookmark();
    Type(L"none");
    editor().setCaret(0);
    Key(Filter(), VK_RETURN);
    EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(0, 0)), Selection(doc));
}

// The dialog's own keys (IsDialogMessage) leave Enter, Esc and Down to the
// filter box, and Enter and Esc to the list.
TEST_F(MarklistFilterTest, TheBoxesAskForTheirKeys) {
    Open(L"keys.txt", "&<a>\n");
    ShowBookmarkWindow();
    for (UINT key : {VK_RETURN, VK_ESCAPE, VK_DOWN}) {
        MSG message = {Filter(), WM_KEYDOWN, key, 1, 0, {0, 0}};
        EXPECT_NE(0, SendMessageW(Filter(), WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&message)) & DLGC_WANTALLKEYS)
            << key;
    }
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        MSG message = {List(), WM_KEYDOWN, key, 1, 0, {0, 0}};
        EXPECT_NE(0, SendMessageW(List(), WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&message)) & DLGC_WANTALLKEYS)
            << key;
    }
}

// "转到书签…" with its key: the panel shown, the focus in the filter, its
// text selected for typing over.
TEST_F(MarklistFilterTest, CtrlShiftOShowsThePanelWithTheFocusInTheFilter) {
    Open(L"goto.txt", "&<one>\n");
    ASSERT_TRUE(editor().pressKey(true, false, true, 'O'));
    ASSERT_TRUE(bookmarkWindow.IsShown());
    EXPECT_EQ(Filter(), GetFocus());
    EXPECT_EQ((std::vector<std::wstring>{L"one"}), PanelLines());
    Type(L"on");
    SetFocus(editor().view(0));
    editor().runCommand(kCommandGoToBookmark);
    EXPECT_EQ(Filter(), GetFocus());
    DWORD start = 0, end = 0;
    SendMessageW(Filter(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(0u, start);
    EXPECT_EQ(2u, end);
    EXPECT_EQ(1u, editor().dockingRegistrations().size());
}

// The control reports a double-click twice (NM_DBLCLK, LVN_ITEMACTIVATE): one
// jump. An activation alone (Enter in the control) is a jump of its own.
TEST_F(MarklistFilterTest, ADoubleClickJumpsOnce) {
    Open(L"once.txt", "&<one>\n&<two>\n");
    ShowBookmarkWindow();
    editor().clearRecords();
    DoubleClickPanelLine(1);
    EXPECT_EQ(1u, editor().countSent(SCI_GOTOLINE));
    NotifyFromPanelList(LVN_ITEMACTIVATE, 0);
    EXPECT_EQ(2u, editor().countSent(SCI_GOTOLINE));
}

// Past the bound the filtered list still ends in "……", which jumps nowhere.
TEST_F(MarklistFilterTest, TheCutLineEndsAFilteredListToo) {
    std::string text;
    for (int i = 0; i < 100001; ++i) text += "&<m" + std::to_string(i) + ">\n";
    int doc = Open(L"full.txt", text);
    ShowBookmarkWindow();
    Type(L"m1000");
    std::vector<std::wstring> expected = {L"m1000"};
    for (int i = 0; i < 10; ++i) expected.push_back(L"m1000" + std::to_wstring(i));
    expected.push_back(L"\u2026\u2026");
    EXPECT_EQ(expected, PanelLines());
    editor().setCaret(0);
    editor().clearRecords();
    DoubleClickPanelLine(11);
    EXPECT_EQ(0u, editor().countSent(SCI_GOTOLINE));
    DoubleClickPanelLine(10);
    EXPECT_EQ(1u, editor().countSent(SCI_GOTOLINE));
    EXPECT_EQ(LineSelection(text, 10009), Selection(doc));
}

// Dark colours from editors that tell them (8.4.1 on), the system's otherwise.
TEST_F(MarklistFilterTest, TheListTakesTheEditorsDarkColours) {
    const DarkModeColors dark = {0x101010, 1, 2, 3, 4, 0xF0E0D0, 6, 7, 8, 9, 10, 11};
    struct Case {
        int major, minor, patch;
        bool isDark;
        COLORREF background, text;
    } cases[] = {
        {8, 9, 7, true, 0x101010, 0xF0E0D0},
        {8, 4, 1, true, 0x101010, 0xF0E0D0},
        {8, 4, 0, true, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)},
        {8, 9, 7, false, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor) + "." + std::to_string(c.patch) +
                     (c.isDark ? " dark" : " light"));
        ResetBookmarkState();
        editor().setEditorVersion(c.major, c.minor, c.patch);
        AskEditorVersion();
        editor().setDarkMode(c.isDark, dark);
        Open(L"dark.txt", "&<one>\n");
        ShowBookmarkWindow();
        EXPECT_EQ(c.background, static_cast<COLORREF>(SendMessageW(List(), LVM_GETBKCOLOR, 0, 0)));
        EXPECT_EQ(c.background, static_cast<COLORREF>(SendMessageW(List(), LVM_GETTEXTBKCOLOR, 0, 0)));
        EXPECT_EQ(c.text, static_cast<COLORREF>(SendMessageW(List(), LVM_GETTEXTCOLOR, 0, 0)));
    }
    // Light again, shown again: the system's colours come back.
    editor().setDarkMode(false, dark);
    editor().setEditorVersion(8, 9, 7);
    AskEditorVersion();
    editor().setDarkMode(true, dark);
    ShowWindow(bookmarkWindow.Self(), SW_HIDE);
    ShowWindow(bookmarkWindow.Self(), SW_SHOW);
    EXPECT_EQ(0x101010u, static_cast<COLORREF>(SendMessageW(List(), LVM_GETBKCOLOR, 0, 0)));
    editor().setDarkMode(false, dark);
    ShowWindow(bookmarkWindow.Self(), SW_HIDE);
    ShowWindow(bookmarkWindow.Self(), SW_SHOW);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), static_cast<COLORREF>(SendMessageW(List(), LVM_GETBKCOLOR, 0, 0)));
    editor().setEditorVersion(0, 0, 0);
    editor().setNppVersion(0);
    AskEditorVersion();
}
