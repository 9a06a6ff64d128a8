// What the shown panel costs the editor's thread. In the editor every
// message sent there passes a hook of its docking manager, so a switch, a
// keystroke in the filter or a move of the panel sends only what it needs:
// counted here at the main window (the double's records), at the list
// control and at the dialog (subclasses of the test's own).
#include "tests/inproc/bookmark_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

const UINT_PTR kCounterId = 0x5127;

// Messages to one window, by number; WM_NOTIFY by notification code.
struct Counter {
    std::map<UINT, int> messages;
    std::map<int, int> notifications;
};

LRESULT CALLBACK Count(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    Counter* counter = reinterpret_cast<Counter*>(data);
    ++counter->messages[message];
    if (message == WM_NOTIFY && lParam) ++counter->notifications[static_cast<int>(reinterpret_cast<NMHDR*>(lParam)->code)];
    return DefSubclassProc(window, message, wParam, lParam);
}

class Counted {
public:
    explicit Counted(HWND window) : window_(window) { SetWindowSubclass(window_, Count, kCounterId, reinterpret_cast<DWORD_PTR>(&counter_)); }
    ~Counted() { RemoveWindowSubclass(window_, Count, kCounterId); }
    int operator[](UINT message) const {
        auto found = counter_.messages.find(message);
        return found == counter_.messages.end() ? 0 : found->second;
    }
    int Notified(int code) const {
        auto found = counter_.notifications.find(code);
        return found == counter_.notifications.end() ? 0 : found->second;
    }
private:
    HWND window_;
    Counter counter_;
};

HWND List() { return GetDlgItem(bookmarkWindow.Self(), IDC_MARKLIST_LIST); }
HWND Filter() { return GetDlgItem(bookmarkWindow.Self(), IDC_MARKLIST_FILTER); }

LRESULT Selected() { return SendMessageW(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED); }
LRESULT Focused() { return SendMessageW(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED); }
LRESULT TopLine() { return SendMessageW(List(), LVM_GETTOPINDEX, 0, 0); }

void SelectLine(int line) {
    LVITEMW state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&state));
}

std::string Definitions(int count, const char* prefix) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "&<" + std::string(prefix) + std::to_string(i) + ">\n";
    return text;
}

}  // namespace

class PanelMessagesTest : public BookmarkTest {
protected:
    void SetUp() override {
        BookmarkTest::SetUp();
        pluginConfig.autoRefreshMarkView = true;
    }
    size_t SentToEditor(UINT message) {
        size_t count = 0;
        for (const dbl::SentMessage& sent : editor().sentToEditor())
            if (sent.message == message) ++count;
        return count;
    }
};

// A switch back to a document whose lists are kept: the editor is asked
// for the view and the path once each, whoever asks; the list gets one new
// count when the number of lines changes and none when it stays.
TEST_F(PanelMessagesTest, ASwitchSendsWhatItNeedsOnce) {
    struct Case {
        const char* what;
        int linesA, linesB;
        int counts;   // LVM_SETITEMCOUNT on the switch back to A
    } cases[] = {
        {"more lines", 300, 2, 1},
        {"fewer lines", 2, 300, 1},
        {"as many lines", 3, 3, 0},
        {"no lines in either", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBookmarkState();
        pluginConfig.autoRefreshMarkView = true;
        int a = Open(L"a.txt", Definitions(c.linesA, "a"));
        int b = Open(L"b.txt", Definitions(c.linesB, "b"));
        editor().activate(a);
        ShowBookmarkWindow();
        editor().activate(b);
        editor().clearRecords();
        Counted list(List());
        Counted dialog(bookmarkWindow.Self());
        editor().activate(a);
        EXPECT_EQ(1u, SentToEditor(NPPM_GETCURRENTSCINTILLA));
        EXPECT_EQ(1u, SentToEditor(NPPM_GETFULLCURRENTPATH));
        EXPECT_EQ(0u, SentToEditor(NPPM_GETCURRENTBUFFERID));
        EXPECT_EQ(c.counts, list[LVM_SETITEMCOUNT]);
        // No selection or focus changes to report, and no header to lay out anew.
        EXPECT_EQ(0, dialog.Notified(LVN_ITEMCHANGED));
        EXPECT_EQ(0, list[LVM_SETCOLUMNWIDTH]);
        EXPECT_EQ(static_cast<size_t>(c.linesA), PanelLineCount());
        if (c.linesA > 0) {
            EXPECT_EQ(L"a0", PanelLine(0));
        }
    }
}

// A list the user selected in, or scrolled, starts from the top with
// nothing selected when another document's list comes, as a new list would.
TEST_F(PanelMessagesTest, AfterTheUserMovedInTheListTheNextListStartsAtTheTop) {
    int a = Open(L"a.txt", Definitions(300, "a"));
    int b = Open(L"b.txt", Definitions(300, "b"));
    editor().activate(a);
    ShowBookmarkWindow();
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "selected" : "scrolled");
        if (way == 0) {
            SelectLine(120);
            ASSERT_EQ(120, Selected());
        } else {
            SendMessageW(List(), LVM_SCROLL, 0, 2000);
            ASSERT_GT(TopLine(), 0);
        }
        editor().activate(way == 0 ? b : a);
        EXPECT_EQ(-1, Selected());
        EXPECT_EQ(-1, Focused());
        EXPECT_EQ(0, TopLine());
        EXPECT_EQ(300u, PanelLineCount());
    }
    // Untouched since, the next switch leaves the count alone.
    Counted list(List());
    editor().activate(b);
    EXPECT_EQ(0, list[LVM_SETITEMCOUNT]);
    EXPECT_EQ(L"b0", PanelLine(0));
}

// One keystroke in the filter: its text read once, one new count.
TEST_F(PanelMessagesTest, AFilterKeystrokeSetsTheCountOnce) {
    Open(L"a.txt", Definitions(300, "a"));
    ShowBookmarkWindow();
    Counted list(List());
    Counted filter(Filter());
    SetWindowTextW(Filter(), L"a1");
    EXPECT_EQ(1, list[LVM_SETITEMCOUNT]);
    EXPECT_EQ(1, filter[WM_GETTEXT]);
    EXPECT_EQ(111u, PanelLineCount());   // a1, a10-a19, a100-a199
    EXPECT_EQ(L"a1", PanelLine(0));
}

// The docking manager moves and sizes a new panel several times in one go;
// the controls are placed once after, only for a new client size, and only
// those whose place changed.
TEST_F(PanelMessagesTest, OnlyANewSizeMovesTheControls) {
    Open(L"a.txt", Definitions(3, "a"));
    ShowBookmarkWindow();
    HWND panel = bookmarkWindow.Self();
    RECT before = {};
    GetWindowRect(panel, &before);
    MapWindowPoints(nullptr, GetParent(panel), reinterpret_cast<POINT*>(&before), 2);
    const int width = before.right - before.left + 10, height = before.bottom - before.top + 10;
    SetWindowPos(panel, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    editor().pump(0);
    {
        Counted list(List());
        Counted button(GetDlgItem(panel, IDC_MARKLIST_REFRESH));
        SetWindowPos(panel, nullptr, before.left + 5, before.top + 7, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(panel, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
        editor().pump(0);
        // The system repaints what moved; nothing is placed anew.
        EXPECT_EQ(0, list[WM_WINDOWPOSCHANGING]);
        EXPECT_EQ(0, button[WM_WINDOWPOSCHANGING]);
        EXPECT_EQ(0, list[LVM_SETCOLUMNWIDTH]);
    }
    {
        // Taller: the list grows, the button goes down, the filter stays.
        Counted list(List());
        Counted filter(Filter());
        Counted button(GetDlgItem(panel, IDC_MARKLIST_REFRESH));
        SetWindowPos(panel, nullptr, 0, 0, width, height + 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        editor().pump(0);
        EXPECT_LE(1, list[WM_WINDOWPOSCHANGED]);   // the list's own frame change may follow its move
        EXPECT_EQ(1, button[WM_WINDOWPOSCHANGED]);
        EXPECT_EQ(0, filter[WM_WINDOWPOSCHANGED]);
        EXPECT_EQ(0, list[LVM_SETCOLUMNWIDTH]);
    }
    {
        // Three sizes before the message loop runs: the controls move once, to the last.
        Counted button(GetDlgItem(panel, IDC_MARKLIST_REFRESH));
        for (int more : {10, 20, 30}) SetWindowPos(panel, nullptr, 0, 0, width, height + 40 + more, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(0, button[WM_WINDOWPOSCHANGED]);
        editor().pump(0);
        EXPECT_EQ(1, button[WM_WINDOWPOSCHANGED]);
    }
    {
        // Sized while hidden, then shown by the command: placed when the command returns.
        ShowWindow(panel, SW_HIDE);
        SetWindowPos(panel, nullptr, 0, 0, width, height + 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Counted button(GetDlgItem(panel, IDC_MARKLIST_REFRESH));
        ShowBookmarkWindow();
        EXPECT_EQ(1, button[WM_WINDOWPOSCHANGED]);
        editor().pump(0);
        EXPECT_EQ(1, button[WM_WINDOWPOSCHANGED]);
    }
    {
        Counted list(List());
        SetWindowPos(panel, nullptr, 0, 0, width + 30, height + 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        editor().pump(0);
        EXPECT_EQ(1, list[LVM_SETCOLUMNWIDTH]);
    }
}

// The list's new count is set while the panel is marked hidden (so that the
// list does not draw its scroll bars at once): afterwards the panel is shown
// as before and the list waits to be drawn whole, by the message loop.
TEST_F(PanelMessagesTest, ANewCountLeavesThePanelShownAndTheListToBeDrawn) {
    ShowWindow(editor().mainWindow(), SW_SHOWNOACTIVATE);
    int a = Open(L"a.txt", Definitions(300, "a"));
    int b = Open(L"b.txt", Definitions(2, "b"));
    editor().activate(a);
    ShowBookmarkWindow();
    editor().pump(0);
    ASSERT_TRUE(IsWindowVisible(List()));
    ValidateRect(List(), nullptr);
    Counted list(List());
    editor().activate(b);
    EXPECT_EQ(1, list[LVM_SETITEMCOUNT]);
    EXPECT_TRUE(IsWindowVisible(bookmarkWindow.Self()));
    EXPECT_TRUE(IsWindowVisible(List()));
    EXPECT_EQ(0, list[WM_PAINT]);
    RECT update = {};
    EXPECT_TRUE(GetUpdateRect(List(), &update, FALSE));
    RECT client = {};
    GetClientRect(List(), &client);
    EXPECT_TRUE(EqualRect(&client, &update));
    editor().pump(0);
    EXPECT_LE(1, list[WM_PAINT]);
    EXPECT_EQ(2u, PanelLineCount());
}
