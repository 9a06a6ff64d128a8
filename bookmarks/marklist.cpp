#include "bookmarks/marklist.h"

#include "bookmarks/bookmark_index.h"
#include "bookmarks/bookmark_syntax.h"
#include "bookmarks/bookmarks.h"
#include "bookmarks/panel_layout.h"
#include "config/config.h"
#include "host/host.h"
#include "resources/resource_ids.h"
#include "text/encoding.h"
#include "text/ui_text.h"
#include "text/view_code_page.h"

#include <string>

marklist bookmarkWindow(IDD_MARKLIST);

namespace {

const WPARAM kListDoubleClick = MAKEWPARAM(IDC_MARKLIST_LIST, LBN_DBLCLK);
// The last line of a list that holds only the first definitions.
const wchar_t kCutLine[] = L"\u2026\u2026";
// Bytes of text per line the list box is told to expect: a short name.
const LPARAM kStorageGuess = 32;

EntryList& ShownList() { return pluginConfig.autoSortMarkView ? SortedBookmarks : BookmarkIndex; }

// A name as the document holds it, straight from the view's code page, so
// that the list shows it whatever the system's ANSI code page.
std::wstring ListText(const std::string& name, int32_t codePage) {
    unsigned readable = ReadableCodePage(codePage);
    if (readable == 0) return std::wstring();
    return CodePageToUtf16(readable, name.c_str());
}

// The list box draws nothing while it is filled, and draws again however
// the fill ends.
class DrawingHeld {
public:
    explicit DrawingHeld(HWND list) : list_(list) { SendMessageW(list_, WM_SETREDRAW, FALSE, 0); }
    ~DrawingHeld() {
        SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list_, nullptr, TRUE);
    }
    DrawingHeld(const DrawingHeld&) = delete;
    DrawingHeld& operator=(const DrawingHeld&) = delete;

private:
    HWND list_;
};

bool IsChecked(HWND checkBox) { return SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetChecked(HWND checkBox, bool on) {
    SendMessageW(checkBox, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Place(HWND control, const PanelBox& box) { MoveWindow(control, box.x, box.y, box.width, box.height, TRUE); }

// A control's text as drawn in `font`, in pixels. Texts longer than the
// buffer are measured as far as it holds them.
int TextWidth(HWND control, HFONT font) {
    if (!control) return 0;
    wchar_t text[64] = {};
    int length = GetWindowTextW(control, text, static_cast<int>(sizeof text / sizeof text[0]));
    if (length <= 0) return 0;
    HDC dc = GetDC(control);
    if (!dc) return 0;
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text, length, &extent);
    if (old) SelectObject(dc, old);
    ReleaseDC(control, dc);
    return extent.cx;
}

}  // namespace

marklist::~marklist() {
    DestroyDialog();
    ForgetControls();
}

void marklist::ForgetControls() {
    initialised_ = false;
    list_ = refreshButton_ = hiddenButton2_ = hiddenButton3_ = captionLabel_ = nullptr;
    refreshCheckBox_ = sortCheckBox_ = nullptr;
}

void marklist::Show() {
    SetParent(hostHandles.main);
    docking_ = tTbData{};
    if (!IsCreated()) {
        Create(&docking_);
        docking_.pszModuleName = ModuleFileName();
        docking_.dlgID = kBookmarkWindowDialogId;
        docking_.uMask = kBookmarkWindowDockingMask;
        SendToEditor(NPPM_DMMREGASDCKDLG, 0, reinterpret_cast<LPARAM>(&docking_));
    }
    Display();
}

void marklist::FillList(int32_t codePage) {
    if (!initialised_) return;
    EntryList& entries = ShownList();
    // Up to 100,000 lines: room for them at once, and no drawing per line.
    DrawingHeld held(list_);
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    SendMessageW(list_, LB_INITSTORAGE, entries.Count() + 1, static_cast<LPARAM>(entries.Count()) * kStorageGuess);
    entries.Rewind();
    std::string key;
    int32_t line = 0;
    while (entries.Next(&key, &line)) AddListLine(ListText(BookmarkKeyName(key), codePage).c_str());
    // A line past the last entry jumps nowhere: the double-click finds no entry there.
    if (BookmarkIndexCut) AddListLine(kCutLine);
}

bool marklist::IsShown() const {
    return IsCreated() && (GetWindowLongW(Self(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void marklist::Refresh() {
    int32_t codePage = 0;
    if (RebuildBookmarkIndex(&codePage)) FillList(codePage);
}

void marklist::AddListLine(const wchar_t* text) {
    if (!initialised_) return;
    SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : L""));
}

void marklist::OpenListEntry(int32_t lineIndex) {
    if (!initialised_) return;
    std::string key;
    int32_t line = 0;
    if (ShownList().GetAt(lineIndex, &key, &line)) SelectBookmarkLine(line, key);
}

INT_PTR marklist::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(); return TRUE;
    case WM_COMMAND: OnCommand(wParam); return TRUE;
    case WM_SIZE:
    case WM_MOVE: LayOut(); return TRUE;
    case WM_NOTIFY: return TRUE;
    case WM_SHOWWINDOW:
        // Shown again, by the command or a docking tab switched in: the
        // document may have changed while nobody looked.
        if (wParam) Refresh();
        return DockingDlgInterface::HandleMessage(message, wParam, lParam);
    case WM_DESTROY:
        // The editor destroys the panel at its shutdown; nothing may reach
        // the controls after that.
        ForgetControls();
        return DockingDlgInterface::HandleMessage(message, wParam, lParam);
    default: return DockingDlgInterface::HandleMessage(message, wParam, lParam);
    }
}

void marklist::OnInitDialog() {
    HWND dialog = Self();
    list_ = GetDlgItem(dialog, IDC_MARKLIST_LIST);
    refreshButton_ = GetDlgItem(dialog, IDC_MARKLIST_REFRESH);
    hiddenButton2_ = GetDlgItem(dialog, IDC_MARKLIST_BUTTON2);
    hiddenButton3_ = GetDlgItem(dialog, IDC_MARKLIST_BUTTON3);
    captionLabel_ = GetDlgItem(dialog, IDC_MARKLIST_CAPTION);
    refreshCheckBox_ = GetDlgItem(dialog, IDC_MARKLIST_AUTOREFRESH);
    SetChecked(refreshCheckBox_, pluginConfig.autoRefreshMarkView);
    sortCheckBox_ = GetDlgItem(dialog, IDC_MARKLIST_AUTOSORT);
    SetChecked(sortCheckBox_, pluginConfig.autoSortMarkView);
    SetTexts();
    initialised_ = true;
}

void marklist::SetTexts() {
    SetWindowTextW(captionLabel_, Text(TextId::PanelCaption));
    SetWindowTextW(refreshButton_, Text(TextId::PanelRefresh));
    SetWindowTextW(refreshCheckBox_, Text(TextId::PanelAutoRefresh));
    SetWindowTextW(sortCheckBox_, Text(TextId::PanelAutoSort));
}

void marklist::Relabel() {
    if (!initialised_) return;
    SetTexts();
    // The check boxes' texts decide where they go.
    LayOut();
}

void marklist::OnCommand(WPARAM wParam) {
    switch (wParam) {
    case IDC_MARKLIST_REFRESH: Refresh(); break;
    case IDC_MARKLIST_AUTOREFRESH: OnAutoRefreshClicked(); break;
    case IDC_MARKLIST_AUTOSORT: OnAutoSortClicked(); break;
    case kListDoubleClick: {
        LRESULT selected = SendMessageW(list_, LB_GETCURSEL, 0, 0);
        if (selected >= 0) OpenListEntry(static_cast<int32_t>(selected));
        break;
    }
    default: break;
    }
}

// Takes effect on the next document switch; nothing is rebuilt now.
void marklist::OnAutoRefreshClicked() {
    pluginConfig.autoRefreshMarkView = SwitchConfigKey("auto_refresh_mark_view", IsChecked(refreshCheckBox_), true);
    SetChecked(refreshCheckBox_, pluginConfig.autoRefreshMarkView);
}

// A switch the file did not take is undone to the file's value (or the
// default), and the list is filled by that.
void marklist::OnAutoSortClicked() {
    pluginConfig.autoSortMarkView = SwitchConfigKey("auto_sort_mark_view", IsChecked(sortCheckBox_), true);
    SetChecked(sortCheckBox_, pluginConfig.autoSortMarkView);
    HWND view = CurrentView();
    if (!view) return;
    FillList(static_cast<int32_t>(SendToView(view, SCI_GETCODEPAGE)));
}

void marklist::LayOut() {
    RECT client = {};
    GetClientRect(&client);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(Self(), WM_GETFONT, 0, 0));
    PanelMeasures measures = {};
    measures.left = client.left;
    measures.top = client.top;
    measures.right = client.right;
    measures.bottom = client.bottom;
    measures.refreshTextWidth = TextWidth(refreshCheckBox_, font);
    measures.sortTextWidth = TextWidth(sortCheckBox_, font);
    measures.checkMarkWidth = GetSystemMetrics(SM_CXMENUCHECK);
    const PanelLayout layout = LayOutBookmarkPanel(measures);
    Place(captionLabel_, layout.caption);
    Place(list_, layout.list);
    Place(refreshButton_, layout.refreshButton);
    Place(hiddenButton2_, layout.hiddenButton2);
    Place(hiddenButton3_, layout.hiddenButton3);
    Place(refreshCheckBox_, layout.refreshCheckBox);
    Place(sortCheckBox_, layout.sortCheckBox);
    Redraw();
}

void InitBookmarkWindow(HINSTANCE instance) { bookmarkWindow.Init(instance, nullptr); }

// A panel opened on a document with bookmarks shows them at once, whether
// or not the list follows document switches. A hidden panel fills as it is
// shown (WM_SHOWWINDOW); one already shown is refreshed here.
void ShowBookmarkWindow() {
    const bool shown = bookmarkWindow.IsShown();
    bookmarkWindow.Show();
    if (shown) bookmarkWindow.Refresh();
}

void RefreshBookmarkWindow() { bookmarkWindow.Refresh(); }

void RelabelBookmarkWindow() { bookmarkWindow.Relabel(); }

bool BookmarkWindowShown() { return bookmarkWindow.IsShown(); }
