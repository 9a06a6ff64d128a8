// The bookmark list window as a real dialog: template, docking registration,
// list filling, check boxes, double-click and layout.
#include "resources/resource_ids.h"
#include "tests/inproc/bookmark_fixture.h"
#include "text/ui_text.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> ListLines() { return PanelLines(); }

HWND Control(int id) { return GetDlgItem(bookmarkWindow.Self(), id); }

// BM_CLICK makes the button act as if pressed and released: an automatic check box flips its mark,
// then the dialog gets BN_CLICKED. SendMessageW returns after the handling, so a test can check
// the effects on the next line.
void Click(int id) { SendMessageW(Control(id), BM_CLICK, 0, 0); }

void DoubleClickListLine(int index) { DoubleClickPanelLine(index); }

// Reads a key from the file on disk, past the plugin's own settings. The default "absent" tells a
// key that was never written from one written as "0". The buffer holds up to 15 characters and the
// null.
std::string IniValue(const char* key) {
    char value[16] = {};
    GetPrivateProfileStringA("cfg", key, "absent", value, sizeof value, dbl::WideToAnsi(pluginConfig.iniPath).c_str());
    return value;
}

bool Checked(int id) { return SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Text beyond 127 characters is cut; the captions compared here are far shorter.
std::wstring WindowText(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

// The rectangle of a control in the dialog's client coordinates.
RECT ControlRect(int id) {
    RECT rect = {};
    GetWindowRect(Control(id), &rect);
    // A RECT is laid out as two POINTs, so passing 2 converts the top left and bottom right
    // corners from screen to client coordinates in one call.
    MapWindowPoints(HWND_DESKTOP, bookmarkWindow.Self(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

const char kThreeBookmarks[] = "&<zeta>\n&<alpha>\n&<mid>\n";

}  // namespace

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class MarklistTest : public BookmarkTest {};

TEST_F(MarklistTest, TheCommandRegistersThePanelOnceAndShowsItEachTime) {
    ASSERT_FALSE(bookmarkWindow.IsCreated());
    editor().runCommand(6);
    ASSERT_TRUE(bookmarkWindow.IsCreated());
    HWND dialog = bookmarkWindow.Self();
    // The second run must reuse the window: the handle stays the same, and the checks below find
    // one docking registration but two showings.
    editor().runCommand(6);
    EXPECT_EQ(dialog, bookmarkWindow.Self());

    ASSERT_EQ(1u, editor().dockingRegistrations().size());
    const dbl::DockingRegistration& reg = editor().dockingRegistrations()[0];
    EXPECT_EQ(dialog, reg.data.hClient);
    EXPECT_EQ(L"Quillstone", reg.name);
    // The panel registers under the number of the command that opens it, the same 6 that
    // runCommand gets above.
    EXPECT_EQ(6, reg.data.dlgID);
    EXPECT_EQ(0x10000001u, reg.data.uMask);
    EXPECT_EQ(nullptr, reg.data.hIconTab);
    EXPECT_EQ(nullptr, reg.data.pszAddInfo);
    EXPECT_EQ(0, reg.data.rcFloat.left);
    EXPECT_EQ(0, reg.data.rcFloat.right);
    EXPECT_EQ(0, reg.data.iPrevCont);
    EXPECT_EQ(L"inproc_tests.exe", reg.moduleName);

    // One entry for each of the two runs, against a single entry in the list of modeless dialogs:
    // showing repeats, registering does not.
    EXPECT_EQ((std::vector<HWND>{dialog, dialog}), editor().shownDialogs());
    EXPECT_EQ((std::vector<HWND>{dialog}), editor().modelessDialogs());
    EXPECT_EQ(editor().mainWindow(), GetParent(dialog));
    // This test opens no document with definitions, so the two showings put no lines in the list.
    EXPECT_TRUE(ListLines().empty());
}

TEST_F(MarklistTest, RemovingTheDialogTellsTheEditor) {
    editor().runCommand(6);
    ASSERT_EQ(1u, editor().modelessDialogs().size());
    // The handle is kept before the dialog goes, since IsWindow has to be asked about the old
    // value.
    HWND dialog = bookmarkWindow.Self();
    bookmarkWindow.DestroyDialog();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(editor().modelessDialogs().empty());
    EXPECT_FALSE(bookmarkWindow.initialised());
}

TEST_F(MarklistTest, TheCheckBoxesStartFromTheConfiguration) {
    struct Case { bool refresh, sort; };
    // In both cases the two settings differ, so boxes wired to each other's setting would fail.
    // With equal values such a swap would go unnoticed.
    for (Case c : {Case{true, false}, Case{false, true}}) {
        ResetBookmarkState();
        // The settings are changed after the reset and before the window opens, because the boxes
        // are expected to take their marks from them while it opens.
        pluginConfig.autoRefreshMarkView = c.refresh;
        pluginConfig.autoSortMarkView = c.sort;
        ShowBookmarkWindow();
        EXPECT_EQ(c.refresh, Checked(IDC_MARKLIST_AUTOREFRESH));
        EXPECT_EQ(c.sort, Checked(IDC_MARKLIST_AUTOSORT));
        EXPECT_TRUE(bookmarkWindow.initialised());
    }
}

TEST_F(MarklistTest, ControlsAsCreated) {
    ShowBookmarkWindow();
    HWND dialog = bookmarkWindow.Self();
    EXPECT_EQ(L"Quillstone", WindowText(dialog));
    LONG style = GetWindowLongW(dialog, GWL_STYLE);
    EXPECT_EQ(static_cast<LONG>(WS_CHILD), style & WS_CHILD);
    EXPECT_EQ(static_cast<LONG>(WS_CAPTION), style & WS_CAPTION);
    EXPECT_FALSE(IsWindowVisible(dialog));
    struct Case { int id; const wchar_t* text; bool visible; };
    const Case cases[] = {
        {IDC_MARKLIST_REFRESH, L"更新列表", true},
        {IDC_MARKLIST_BUTTON2, L"Button2", false},
        {IDC_MARKLIST_BUTTON3, L"Button3", false},
        {IDC_MARKLIST_CAPTION, L"书签列表：", true},
        {IDC_MARKLIST_AUTOREFRESH, L"允许自动刷新", true},
        {IDC_MARKLIST_AUTOSORT, L"自动排序", true},
        {IDC_MARKLIST_LIST, L"", true},
        {IDC_MARKLIST_LIST2, L"", false},
        {IDC_MARKLIST_FILTER, L"", true},
    };
    for (const Case& c : cases) {
        HWND control = Control(c.id);
        ASSERT_NE(nullptr, control) << c.id;
        EXPECT_EQ(c.text, WindowText(control)) << c.id;
        EXPECT_EQ(c.visible, (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0) << c.id;
    }
    LOGFONTW font = {};
    HFONT handle = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    ASSERT_NE(nullptr, handle);
    GetObjectW(handle, sizeof font, &font);
    EXPECT_STREQ(L"宋体", font.lfFaceName);
    EXPECT_EQ(400, font.lfWeight);
}

TEST_F(MarklistTest, SortedAndUnsortedLists) {
    std::string text = kThreeBookmarks;
    int doc = Open(L"three.txt", text);
    ShowBookmarkWindow();
    pluginConfig.autoSortMarkView = true;
    RefreshBookmarkWindow();
    EXPECT_EQ((std::vector<std::wstring>{L"alpha", L"mid", L"zeta"}), ListLines());
    DoubleClickListLine(1);
    EXPECT_EQ(LineSelection(text, 2), Selection(doc));

    // Changing the setting directly bypasses the check box and its handler, so the new order
    // appears through the explicit refresh.
    pluginConfig.autoSortMarkView = false;
    RefreshBookmarkWindow();
    EXPECT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"mid"}), ListLines());
    DoubleClickListLine(1);
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
}

TEST_F(MarklistTest, TheSortBoxRefillsAtOnceAndWritesItsKey) {
    Open(L"three.txt", kThreeBookmarks);
    ShowBookmarkWindow();
    RefreshBookmarkWindow();
    ASSERT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"mid"}), ListLines());
    Click(IDC_MARKLIST_AUTOSORT);
    EXPECT_TRUE(pluginConfig.autoSortMarkView);
    EXPECT_EQ("1", IniValue("auto_sort_mark_view"));
    EXPECT_EQ((std::vector<std::wstring>{L"alpha", L"mid", L"zeta"}), ListLines());
    Click(IDC_MARKLIST_AUTOSORT);
    EXPECT_FALSE(pluginConfig.autoSortMarkView);
    EXPECT_EQ("0", IniValue("auto_sort_mark_view"));
    EXPECT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"mid"}), ListLines());
    // The first switch made the commented file; the other box's key keeps its default.
    EXPECT_EQ("1", IniValue("auto_refresh_mark_view"));
}

TEST_F(MarklistTest, TheSortBoxWithoutAViewKeepsTheList) {
    Open(L"three.txt", kThreeBookmarks);
    ShowBookmarkWindow();
    RefreshBookmarkWindow();
    // With -1 there is no current view to read a document from. The click still stores the setting
    // and writes the key, but the list is not refilled and keeps its file order although sorting
    // is now on.
    editor().setCurrentView(-1);
    Click(IDC_MARKLIST_AUTOSORT);
    EXPECT_TRUE(pluginConfig.autoSortMarkView);
    EXPECT_EQ("1", IniValue("auto_sort_mark_view"));
    EXPECT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"mid"}), ListLines());
}

// The names keep the code page of the document they were read from when the
// panel did not follow a switch to a document in another one.
TEST_F(MarklistTest, TheSortBoxKeepsTheNamesInTheirCodePage) {
    Open(L"gbk.txt", "&<\xD4\xA4\xCB\xE3>\n&<\xBC\xD7>\n", 936);   // 预算, 甲
    ShowBookmarkWindow();
    ASSERT_EQ((std::vector<std::wstring>{L"预算", L"甲"}), ListLines());
    Open(L"utf8.txt", "&<b1>\n", 65001, 1);
    Click(IDC_MARKLIST_AUTOSORT);
    EXPECT_TRUE(pluginConfig.autoSortMarkView);
    EXPECT_EQ((std::vector<std::wstring>{L"甲", L"预算"}), ListLines());
}

TEST_F(MarklistTest, TheRefreshBoxOnlyWritesItsKey) {
    int doc = Open(L"three.txt", kThreeBookmarks);
    ShowBookmarkWindow();
    editor().setText(doc, "&<other>\n");
    Click(IDC_MARKLIST_AUTOREFRESH);
    EXPECT_TRUE(pluginConfig.autoRefreshMarkView);
    EXPECT_EQ("1", IniValue("auto_refresh_mark_view"));
    EXPECT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"mid"}), ListLines());
    EXPECT_EQ(3u, BookmarkIndex.Count());
    Click(IDC_MARKLIST_AUTOREFRESH);
    EXPECT_FALSE(pluginConfig.autoRefreshMarkView);
    EXPECT_EQ("0", IniValue("auto_refresh_mark_view"));
    EXPECT_EQ("1", IniValue("auto_sort_mark_view"));
}

// The list reads the index itself: whatever rebuilds it has the list show
// it, count and lines together, and a refresh rebuilds again.
TEST_F(MarklistTest, ARebuildShowsItsList) {
    int doc = Open(L"three.txt", kThreeBookmarks);
    ShowBookmarkWindow();
    ASSERT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"mid"}), ListLines());
    editor().setText(doc, "&<one>\n");
    int32_t codePage = 0;
    EXPECT_TRUE(RebuildBookmarkIndex(&codePage));
    EXPECT_EQ(65001, codePage);
    EXPECT_EQ((EntryRows{{KeyIn(doc, "one"), 0}}), Rows(BookmarkIndex));
    EXPECT_EQ((std::vector<std::wstring>{L"one"}), ListLines());
    editor().setText(doc, "&<one>\n&<two>\n");
    RefreshBookmarkWindow();
    EXPECT_EQ((std::vector<std::wstring>{L"one", L"two"}), ListLines());
}

TEST_F(MarklistTest, TheRefreshButtonRebuildsAfterAnEdit) {
    std::string text = "a\n&<mark>\n";
    int doc = Open(L"edit.txt", text);
    ShowBookmarkWindow();
    Click(IDC_MARKLIST_REFRESH);
    ASSERT_EQ((std::vector<std::wstring>{L"mark"}), ListLines());
    std::string moved = "new\nnew\n" + text;
    editor().setText(doc, moved);
    // The caret is put at a known place so that a jump that does not happen can be told from one
    // that does.
    editor().setCaret(0);
    DoubleClickListLine(0);       // the stored line no longer holds the definition
    EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(0, 0)), Selection(doc));
    Click(IDC_MARKLIST_REFRESH);
    DoubleClickListLine(0);
    EXPECT_EQ(LineSelection(moved, 3), Selection(doc));
}

TEST_F(MarklistTest, ADoubleClickOnNoLineDoesNothing) {
    Open(L"three.txt", kThreeBookmarks);
    ShowBookmarkWindow();
    RefreshBookmarkWindow();
    editor().clearRecords();
    DoubleClickListLine(-1);
    EXPECT_EQ(0u, editor().countSent(SCI_GOTOLINE));
    // A notification other than the double-click and the activation is not one.
    NotifyFromPanelList(NM_CLICK, 0);
    EXPECT_EQ(0u, editor().countSent(SCI_GOTOLINE));
}

TEST_F(MarklistTest, ARebuildBeforeTheWindowExistsTouchesNoWindow) {
    int doc = Open(L"three.txt", kThreeBookmarks);
    RefreshBookmarkWindow();
    bookmarkWindow.OpenListEntry(0);
    EXPECT_EQ(3u, BookmarkIndex.Count());
    EXPECT_FALSE(bookmarkWindow.IsCreated());
    EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(0, 0)), Selection(doc));
}

// The panel opens filled: the command rebuilds the index of the current
// document each time it shows the panel, automatic refresh on or off.
TEST_F(MarklistTest, ThePanelOpensFilled) {
    for (bool autoRefresh : {false, true}) {
        SCOPED_TRACE(autoRefresh);
        ResetBookmarkState();
        pluginConfig.autoRefreshMarkView = autoRefresh;
        int doc = Open(L"three.txt", kThreeBookmarks);
        editor().runCommand(6);
        EXPECT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"mid"}), ListLines());
        // The edit comes between two runs of the command, so the new names can only appear if the
        // second run rebuilds the index as well as showing the panel.
        editor().setText(doc, "&<one>\n&<two>\n");
        editor().runCommand(6);
        EXPECT_EQ((std::vector<std::wstring>{L"one", L"two"}), ListLines());
        editor().setText(doc, kThreeBookmarks);
    }
}

// Every change to shown fills the panel from the current document, as the
// docking manager shows it when its tab is switched in, automatic refresh on
// or off; while hidden it follows no switch.
TEST_F(MarklistTest, ADockingTabSwitchedInFillsThePanel) {
    for (bool autoRefresh : {false, true}) {
        SCOPED_TRACE(autoRefresh);
        ResetBookmarkState();
        pluginConfig.autoRefreshMarkView = autoRefresh;
        int three = Open(L"three.txt", kThreeBookmarks);
        int other = Open(L"other.txt", "&<one>\n&<two>\n");
        // The panel has to start on the first document, so it is activated explicitly once both
        // are open.
        editor().activate(three);
        ShowBookmarkWindow();
        HWND dialog = bookmarkWindow.Self();
        ASSERT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"mid"}), ListLines());
        ShowWindow(dialog, SW_HIDE);   // another tab of the container switched in
        EXPECT_FALSE(BookmarkWindowShown());
        // The switch happens while the panel is hidden. List and index must both keep the three
        // old entries, even in the pass with automatic refresh on.
        editor().activate(other);
        EXPECT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"mid"}), ListLines());
        EXPECT_EQ(3u, BookmarkIndex.Count());
        // Nothing but this call tells the panel to refill, so the names of the second document
        // below come from the change to shown itself.
        ShowWindow(dialog, SW_SHOW);
        EXPECT_TRUE(BookmarkWindowShown());
        EXPECT_EQ((std::vector<std::wstring>{L"one", L"two"}), ListLines());
        EXPECT_EQ((EntryRows{{KeyIn(other, "one"), 0}, {KeyIn(other, "two"), 1}}), Rows(BookmarkIndex));
    }
}

// The first showing rebuilds once: the command creates the panel hidden and
// the editor's showing fills it.
TEST_F(MarklistTest, TheFirstShowingRebuildsOnce) {
    Open(L"three.txt", kThreeBookmarks);
    editor().clearRecords();
    editor().runCommand(6);
    // The code page query serves as a counter of rebuilds. Two would mean that the command and the
    // showing had both rebuilt the index, which doubles the work on a large document.
    EXPECT_EQ(1u, editor().countSent(SCI_GETCODEPAGE));
    EXPECT_EQ(3u, ListLines().size());
    editor().clearRecords();
    editor().runCommand(6);   // already shown: refreshed by the command
    EXPECT_EQ(1u, editor().countSent(SCI_GETCODEPAGE));
}

TEST_F(MarklistTest, ThePanelShownWithoutAViewKeepsItsList) {
    Open(L"three.txt", kThreeBookmarks);
    editor().runCommand(6);
    ASSERT_EQ(3u, ListLines().size());
    editor().setCurrentView(-1);
    editor().runCommand(6);
    EXPECT_EQ((std::vector<std::wstring>{L"zeta", L"alpha", L"mid"}), ListLines());
    // The panel was shown again even though there was no view to fill it from; the old lines stay
    // rather than being cleared.
    EXPECT_EQ(2u, editor().shownDialogs().size());
}

// The panel lists every definition: 150 of them, b0 to b149.
TEST_F(MarklistTest, ThePanelListsEveryBookmark) {
    std::string text;
    for (int i = 0; i < 150; ++i) text += "&<b" + std::to_string(i) + ">\n";
    int doc = Open(L"many.txt", text);
    ShowBookmarkWindow();
    std::vector<std::wstring> shown = ListLines();
    ASSERT_EQ(150u, shown.size());
    // The names have no leading zeros, so this order holds with sorting off: sorted as text, b10
    // would take row 2 in place of b2.
    for (int i = 0; i < 150; ++i) EXPECT_EQ(L"b" + std::to_wstring(i), shown[static_cast<size_t>(i)]);
    // The last row is tried because a limit on the stored entries below 150 would show there
    // first.
    DoubleClickListLine(149);
    EXPECT_EQ(LineSelection(text, 149), Selection(doc));
}

// Beyond 100,000 definitions the list ends in one line "……" that jumps
// nowhere, sorted or not. A lookup that adds to the full index drops its
// oldest entry without refilling the window: line 0 then reads the entry
// of m1, its text and its line alike.
TEST_F(MarklistTest, BeyondAHundredThousandTheListEndsInALineThatJumpsNowhere) {
    std::string text;
    for (int i = 0; i < 100001; ++i) text += "&<m" + std::to_string(i) + ">\n";
    int doc = Open(L"full.txt", text);
    for (bool sorted : {true, false}) {
        SCOPED_TRACE(sorted);
        pluginConfig.autoSortMarkView = sorted;
        ShowBookmarkWindow();
        ASSERT_EQ(100001u, PanelLineCount());
        EXPECT_EQ(L"m0", PanelLine(0));
        EXPECT_EQ(sorted ? L"m10" : L"m2", PanelLine(2));
        EXPECT_EQ(L"m99999", PanelLine(99999));
        EXPECT_EQ(L"\u2026\u2026", PanelLine(100000));
        EXPECT_EQ(L"", PanelLine(100001));
        editor().setCaret(0);
        editor().clearRecords();
        DoubleClickListLine(100000);
        EXPECT_EQ(0u, editor().countSent(SCI_GOTOLINE));
        EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(0, 0)), Selection(doc));
    }
    EXPECT_EQ(100000, FindBookmarkLine("m100000"));   // added, dropping m0
    EXPECT_EQ(100001u, PanelLineCount());
    EXPECT_EQ(L"m1", PanelLine(0));
    DoubleClickListLine(0);
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
}

namespace {

// The filter box's height: a line of the dialog's font and 8 pixels of frame.
int FilterHeight() {
    HWND dialog = bookmarkWindow.Self();
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    return metrics.tmHeight + 8;
}

}  // namespace

TEST_F(MarklistTest, LayoutAfterASize) {
    ShowBookmarkWindow();
    HWND dialog = bookmarkWindow.Self();
    RECT frame = {0, 0, 300, 400};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The controls are placed once the sizes queued with this one are done.
    editor().pump(0);
    RECT client = {};
    GetClientRect(dialog, &client);
    ASSERT_EQ(300, client.right);
    ASSERT_EQ(400, client.bottom);
    // w = (300 - 8) / 3 = 97; the filter one line of the dialog's font high
    // with its frame, the list 3 pixels below it.
    const int filter = FilterHeight(), listTop = 18 + filter + 3;
    struct Case { int id; int x, y, width, height; };
    const Case cases[] = {
        {IDC_MARKLIST_CAPTION, 0, 3, 300, 13},
        {IDC_MARKLIST_FILTER, 0, 18, 300, filter},
        {IDC_MARKLIST_LIST, 0, listTop, 300, 375 - listTop},
        {IDC_MARKLIST_REFRESH, 2, 378, 97, 20},
        {IDC_MARKLIST_BUTTON2, 101, 378, 97, 20},
        {IDC_MARKLIST_BUTTON3, 200, 378, 97, 20},
        {IDC_MARKLIST_AUTOREFRESH, 105, 381, 95, 14},
        {IDC_MARKLIST_AUTOSORT, 202, 381, 65, 14},
    };
    for (const Case& c : cases) {
        RECT r = ControlRect(c.id);
        EXPECT_EQ(c.x, r.left) << c.id;
        EXPECT_EQ(c.y, r.top) << c.id;
        EXPECT_EQ(c.width, r.right - r.left) << c.id;
        EXPECT_EQ(c.height, r.bottom - r.top) << c.id;
    }
    EXPECT_FALSE(IsWindowVisible(Control(IDC_MARKLIST_BUTTON2)));
}

namespace {

// Sizes the dialog so that its client area is width x height; the caller
// lets the panel place its controls (the message loop).
void SizeClient(int width, int height) {
    HWND dialog = bookmarkWindow.Self();
    RECT frame = {0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// What a check box needs: its text in the dialog's font, the check mark and
// 4 pixels; a button its text and 12.
int NeededWidth(int id) {
    HWND control = Control(id);
    std::wstring text = WindowText(control);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(bookmarkWindow.Self(), WM_GETFONT, 0, 0)));
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return id == IDC_MARKLIST_REFRESH ? extent.cx + 12 : extent.cx + GetSystemMetrics(SM_CXMENUCHECK) + 4;
}

}  // namespace

// In both languages; the English texts are wider, and where the row is
// wide enough for them is the layout's affair.
TEST_F(MarklistTest, TheControlsFitPanelsOfEveryWidth) {
    ShowBookmarkWindow();
    struct Case { int width, height; bool oneRow; bool english; } cases[] = {
        {200, 400, false, false}, {240, 400, false, false}, {300, 400, true, false}, {400, 400, true, false},
        {200, 110, false, false}, {120, 400, false, false}, {200, 400, false, true},  {240, 400, false, true},
        {300, 400, false, true},  {500, 400, false, true},  {200, 110, false, true},  {120, 400, false, true},
    };
    const int visible[] = {IDC_MARKLIST_REFRESH, IDC_MARKLIST_LIST, IDC_MARKLIST_CAPTION, IDC_MARKLIST_AUTOREFRESH,
                           IDC_MARKLIST_AUTOSORT, IDC_MARKLIST_FILTER};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.english ? " English" : ""));
        if (c.english && CurrentUiLanguage() == UiLanguage::Chinese) editor().switchLanguage("english.xml");
        SizeClient(c.width, c.height);
        editor().pump(0);
        RECT client = {};
        GetClientRect(bookmarkWindow.Self(), &client);
        ASSERT_EQ(c.width, client.right);
        ASSERT_EQ(c.height, client.bottom);
        for (size_t i = 0; i < sizeof visible / sizeof visible[0]; ++i) {
            RECT a = ControlRect(visible[i]);
            EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= c.width && a.bottom <= c.height) << visible[i];
            for (size_t k = i + 1; k < sizeof visible / sizeof visible[0]; ++k) {
                RECT b = ControlRect(visible[k]), both = {};
                EXPECT_FALSE(IntersectRect(&both, &a, &b)) << visible[i] << " and " << visible[k];
            }
        }
        for (int id : {IDC_MARKLIST_AUTOREFRESH, IDC_MARKLIST_AUTOSORT, IDC_MARKLIST_REFRESH}) {
            RECT box = ControlRect(id);
            EXPECT_GE(box.right - box.left, NeededWidth(id)) << id;
            EXPECT_EQ(id == IDC_MARKLIST_REFRESH ? 20 : 14, box.bottom - box.top) << id;
        }
        RECT refresh = ControlRect(IDC_MARKLIST_AUTOREFRESH), sort = ControlRect(IDC_MARKLIST_AUTOSORT),
             button = ControlRect(IDC_MARKLIST_REFRESH), list = ControlRect(IDC_MARKLIST_LIST);
        if (!c.english) {
            EXPECT_EQ(c.oneRow, refresh.top == sort.top);
        }
        if (!c.oneRow && refresh.top != sort.top) {
            // Below the button, one row each, the list shortened to match.
            EXPECT_EQ(2, refresh.left);
            EXPECT_EQ(button.bottom + 1, refresh.top);
            EXPECT_EQ(refresh.top + 18, sort.top);
            EXPECT_EQ(c.height - 5, sort.bottom);
            EXPECT_EQ(button.top - 3, list.bottom);
        }
    }
}

// The template as the resource script builds it.
TEST_F(MarklistTest, DialogTemplate1001) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceExW(module, MAKEINTRESOURCEW(5) /* RT_DIALOG */, MAKEINTRESOURCEW(IDD_MARKLIST),
                                  MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED));
    ASSERT_NE(nullptr, found);
    const BYTE* p = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    ASSERT_NE(nullptr, p);
    auto word = [&p]() { WORD w; memcpy(&w, p, 2); p += 2; return w; };
    auto dword = [&p]() { DWORD d; memcpy(&d, p, 4); p += 4; return d; };
    auto text = [&p, &word]() {
        std::wstring s;
        WORD first = word();
        if (first == 0xFFFF) return L"#" + std::to_wstring(word());
        for (WORD c = first; c != 0; c = word()) s.push_back(static_cast<wchar_t>(c));
        return s;
    };
    auto align = [&p]() { p = reinterpret_cast<const BYTE*>((reinterpret_cast<uintptr_t>(p) + 3) & ~uintptr_t(3)); };

    EXPECT_EQ(1, word());            // version
    EXPECT_EQ(0xFFFF, word());       // extended template
    dword();                         // help id
    EXPECT_EQ(0u, dword());          // extended style
    EXPECT_EQ(static_cast<DWORD>(WS_CHILD | WS_CAPTION | DS_SETFONT), dword());
    WORD items = word();
    ASSERT_EQ(9, items);
    EXPECT_EQ(0, static_cast<short>(word()));
    EXPECT_EQ(0, static_cast<short>(word()));
    EXPECT_EQ(169, static_cast<short>(word()));
    EXPECT_EQ(172, static_cast<short>(word()));
    EXPECT_EQ(L"", text());          // menu
    EXPECT_EQ(L"", text());          // class
    EXPECT_EQ(L"Quillstone", text());
    EXPECT_EQ(9, word());            // points
    EXPECT_EQ(400, word());          // weight
    p += 2;                          // italic, character set
    EXPECT_EQ(L"宋体", text());

    struct Item { DWORD id; std::wstring cls; std::wstring title; DWORD style; short x, y, cx, cy; };
    // The order of the Tab key: label, filter, list, button, check boxes; then
    // the controls without function.
    const Item expected[] = {
        {IDC_MARKLIST_CAPTION, L"static", L"书签列表：", WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP, 22, 18, 41, 8},
        {IDC_MARKLIST_FILTER, L"edit", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 12, 169, 12},
        // The list is made hidden; the dialog shows it (ControlsAsCreated).
        {IDC_MARKLIST_LIST, L"syslistview32", L"",
         WS_CHILD | LVS_REPORT | LVS_OWNERDATA | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
             WS_BORDER | WS_TABSTOP,
         15, 34, 154, 82},
        {IDC_MARKLIST_REFRESH, L"button", L"更新列表", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 9, 149, 43, 14},
        {IDC_MARKLIST_AUTOREFRESH, L"button", L"允许自动刷新", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 97, 135, 64, 10},
        {IDC_MARKLIST_AUTOSORT, L"button", L"自动排序", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 81, 59, 48, 10},
        {IDC_MARKLIST_BUTTON2, L"button", L"Button2", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 66, 126, 38, 14},
        {IDC_MARKLIST_BUTTON3, L"button", L"Button3", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 113, 149, 40, 14},
        {IDC_MARKLIST_LIST2, L"listbox", L"",
         WS_CHILD | LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 4, 98, 48, 40},
    };
    auto className = [](std::wstring cls) {
        if (cls == L"#128") return std::wstring(L"button");
        if (cls == L"#130") return std::wstring(L"static");
        if (cls == L"#129") return std::wstring(L"edit");
        if (cls == L"#131") return std::wstring(L"listbox");
        for (wchar_t& c : cls) c = static_cast<wchar_t>(towlower(c));
        return cls;
    };
    for (const Item& e : expected) {
        align();
        dword();                               // help id
        EXPECT_EQ(0u, dword()) << e.id;        // extended style
        EXPECT_EQ(e.style, dword()) << e.id;
        EXPECT_EQ(e.x, static_cast<short>(word())) << e.id;
        EXPECT_EQ(e.y, static_cast<short>(word())) << e.id;
        EXPECT_EQ(e.cx, static_cast<short>(word())) << e.id;
        EXPECT_EQ(e.cy, static_cast<short>(word())) << e.id;
        EXPECT_EQ(e.id, dword());
        EXPECT_EQ(e.cls, className(text())) << e.id;
        EXPECT_EQ(e.title, text()) << e.id;
        p += word();                           // creation data
    }
}

// Names as the list shows them: straight from the document's code page,
// whatever the system's ANSI code page; code page 0 (the editor's for ANSI
// documents) and the ANSI code page itself in the ANSI code page; any other
// code page an empty line.
class CodepageMarklistTest : public BookmarkTest {};

TEST_F(CodepageMarklistTest, ListLinesInTheDocumentsCodePages) {
    struct Case { int codePage; std::string text; std::wstring shown; };
    // The name has to exist in the system's ANSI code page, since its bytes are made by converting
    // it there: Chinese under 936, an accented Latin word elsewhere.
    const std::wstring ansiName = GetACP() == 936 ? L"中文" : L"caf\u00E9";
    const std::string ansiBytes = dbl::WideToAnsi(ansiName);
    const bool ansiIs1252 = GetACP() == 1252;
    // Must differ from the system's ANSI code page, or the name would be shown: 1250 on a 1252
    // system, 1252 on any other.
    const int otherCodePage = ansiIs1252 ? 1250 : 1252;
    // One literal is split before its "d" because a hex escape takes in all hex digits that follow
    // and would swallow the letter. The entries for 0 and for the ANSI code page use the same
    // bytes and expect the same line.
    const Case cases[] = {
        {936, "&<\xD6\xD0\xCE\xC4>\n&<plain>\n", L"中文"},
        {65001, "&<\xE4\xB8\xAD\xE6\x96\x87>\n&<plain>\n", L"中文"},
        {65001, "&<\xC5\x81\xC3\xB3" "d\xC5\xBA>\n&<plain>\n", L"\u0141\u00F3d\u017A"},
        {65001, "&<\xED\x95\x9C\xEA\xB8\x80>\n&<plain>\n", L"\uD55C\uAE00"},
        {0, "&<" + ansiBytes + ">\n&<plain>\n", ansiName},
        {static_cast<int>(GetACP()), "&<" + ansiBytes + ">\n&<plain>\n", ansiName},
        {otherCodePage, "&<caf\xE9>\n&<plain>\n", L""},
    };
    for (const Case& c : cases) {
        ResetBookmarkState();
        // The row number in the name keeps the files apart where a code page repeats: the three
        // UTF-8 rows become cp65001-1, cp65001-2 and cp65001-3.
        int doc = Open(L"cp" + std::to_wstring(c.codePage) + L"-" + std::to_wstring(&c - cases) + L".txt", c.text, c.codePage);
        ShowBookmarkWindow();
        RefreshBookmarkWindow();
        // In the code page that is not shown even the plain ASCII name gives an empty line, so the
        // whole document is affected and not just the accented name.
        const std::wstring second = c.codePage == otherCodePage ? L"" : L"plain";
        EXPECT_EQ((std::vector<std::wstring>{c.shown, second}), ListLines()) << c.codePage;
        // Lines shown empty must still jump, so finding the definition cannot depend on the text
        // in the list.
        DoubleClickListLine(0);
        EXPECT_EQ(LineSelection(c.text, 0), Selection(doc)) << c.codePage;
        DoubleClickListLine(1);
        EXPECT_EQ(LineSelection(c.text, 1), Selection(doc)) << c.codePage;
    }
}

// Each box clicked with a folder at the file's path: one notice, and the box
// and its setting go back to the file's value, here the default (on).
TEST_F(MarklistTest, ABoxTheFileDoesNotTakeIsToldAndUndone) {
    Open(L"three.txt", kThreeBookmarks);
    ShowBookmarkWindow();
    RebuildBookmarkIndex();
    pluginConfig.autoSortMarkView = false;   // as the list shows it
    // BM_SETCHECK changes the mark without a click notification, so the box matches the setting
    // and nothing is written yet.
    SendMessageW(Control(IDC_MARKLIST_AUTOSORT), BM_SETCHECK, BST_UNCHECKED, 0);
    // The file has to go first, as a folder cannot be created over it. With the folder in its
    // place, writing the settings fails.
    DeleteFileW(pluginConfig.iniPath);
    ASSERT_TRUE(CreateDirectoryW(pluginConfig.iniPath, nullptr));
    // The destructor also runs when an ASSERT below leaves the test early, so the folder does not
    // stay behind and block the settings file of later tests.
    struct RemoveFolder {
        ~RemoveFolder() { RemoveDirectoryW(pluginConfig.iniPath); }
    } removeFolder;

    // The sort box comes twice on purpose. Its first click turns it from off to on, which is also
    // the file's value; the second turns it off, and there the setting and the mark really have to
    // be put back.
    const struct {
        int box;
        bool* setting;
    } cases[] = {{IDC_MARKLIST_AUTOREFRESH, &pluginConfig.autoRefreshMarkView},
                 {IDC_MARKLIST_AUTOSORT, &pluginConfig.autoSortMarkView},
                 {IDC_MARKLIST_AUTOSORT, &pluginConfig.autoSortMarkView}};
    for (const auto& c : cases) {
        editor().clearRecords();
        // The answer must be waiting before the click, because the notice appears and is answered
        // while the click is handled.
        editor().queueAnswer(IDOK);
        Click(c.box);
        ASSERT_EQ(1u, editor().messageBoxes().size()) << c.box;
        EXPECT_EQ(L"配置文件写入失败", editor().messageBoxes()[0].text);
        EXPECT_EQ(L"提示", editor().messageBoxes()[0].caption);
        EXPECT_EQ(static_cast<UINT>(MB_OK), editor().messageBoxes()[0].buttons);
        EXPECT_EQ(editor().mainWindow(), editor().messageBoxes()[0].owner);
        EXPECT_TRUE(*c.setting) << c.box;
        EXPECT_TRUE(Checked(c.box)) << c.box;
    }
    // The list ends sorted, so it follows the value that was restored and not the one the last
    // click asked for.
    EXPECT_EQ((std::vector<std::wstring>{L"alpha", L"mid", L"zeta"}), ListLines());
}

// The editor's language picked anew: the panel's texts follow at once, the
// list and the check marks stay; a panel made later starts in the new one.
TEST_F(MarklistTest, ThePanelFollowsTheEditorsLanguage) {
    Open(L"three.txt", kThreeBookmarks);
    pluginConfig.autoRefreshMarkView = true;
    ShowBookmarkWindow();
    const int texts[] = {IDC_MARKLIST_CAPTION, IDC_MARKLIST_REFRESH, IDC_MARKLIST_AUTOREFRESH, IDC_MARKLIST_AUTOSORT};
    auto shown = [&] {
        std::vector<std::wstring> seen;
        for (int id : texts) seen.push_back(WindowText(Control(id)));
        return seen;
    };
    const std::vector<std::wstring> chinese = {L"书签列表：", L"更新列表", L"允许自动刷新", L"自动排序"};
    const std::vector<std::wstring> english = {L"Bookmarks:", L"Refresh", L"Auto refresh", L"Sort by name"};
    EXPECT_EQ(chinese, shown());
    const std::vector<std::wstring> lines = ListLines();

    editor().switchLanguage("english.xml");
    EXPECT_EQ(english, shown());
    EXPECT_EQ(lines, ListLines());
    EXPECT_TRUE(Checked(IDC_MARKLIST_AUTOREFRESH));
    EXPECT_FALSE(Checked(IDC_MARKLIST_AUTOSORT));
    EXPECT_EQ(L"Quillstone", WindowText(bookmarkWindow.Self()));

    bookmarkWindow.DestroyDialog();
    ShowBookmarkWindow();
    EXPECT_EQ(english, shown());
    editor().switchLanguage("chineseSimplified.xml");
    EXPECT_EQ(chinese, shown());
}
