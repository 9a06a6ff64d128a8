#include "bookmarks/marklist.h"

#include "bookmarks/bookmark_index.h"
#include "bookmarks/bookmark_syntax.h"
#include "bookmarks/bookmarks.h"
#include "bookmarks/name_filter.h"
#include "bookmarks/panel_layout.h"
#include "config/config.h"
#include "host/editor_version.h"
#include "host/guard.h"
#include "host/host.h"
#include "resources/resource_ids.h"
#include "text/encoding.h"
#include "text/ui_text.h"
#include "text/view_code_page.h"

#include <string.h>

#include <string>


marklist bookmarkWindow(IDD_MARKLIST);

namespace {

// The last line of a list that holds only the first definitions.
const wchar_t kCutLine[] = L"\u2026\u2026";
// Posted after a double-click's notifications: the next activation is a new one.
const UINT kActivationDone = WM_APP + 0x27;
// Posted at a size or move of the panel: the docking manager sizes a new
// panel several times in one go, and the controls are placed once after.
const UINT kLayOutNow = WM_APP + 0x28;
const UINT_PTR kKeysSubclass = 27;
// Editors that answer the dark-mode questions.
const int kDarkModeMajor = 8, kDarkModeMinor = 410;

void ShowListsInWindow(int32_t codePage) { bookmarkWindow.FillList(codePage); }

// A shown list view draws its scroll bars anew at once at every change of
// its count, size or column width, and under Wine each such drawing costs
// milliseconds (a count: 13 ms, a move: 25 ms, measured). While the panel is
// marked hidden the list only recomputes them; what changed (`redrawn`, its
// frame and children included) is drawn once when the message loop comes to it.
class QuietPanel {
public:
    QuietPanel(HWND panel, HWND redrawn)
        : panel_(panel), redrawn_(redrawn), style_(GetWindowLongW(panel, GWL_STYLE)) {
        if (style_ & WS_VISIBLE) SetWindowLongW(panel_, GWL_STYLE, style_ & ~WS_VISIBLE);
    }
    ~QuietPanel() {
        if (!(style_ & WS_VISIBLE)) return;
        SetWindowLongW(panel_, GWL_STYLE, style_);
        RedrawWindow(redrawn_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    QuietPanel(const QuietPanel&) = delete;
    QuietPanel& operator=(const QuietPanel&) = delete;

private:
    HWND panel_, redrawn_;
    LONG style_;
};

// The part of an index key before its first space: the name.
const char* NameOfEntry(const EntryList& list, int32_t position, size_t* length) {
    const char* key = list.NameAt(position, length);
    if (!key) return nullptr;
    const void* space = memchr(key, ' ', *length);
    if (space) *length = static_cast<size_t>(static_cast<const char*>(space) - key);
    return key;
}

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

int LineHeight(HWND window, HFONT font) {
    HDC dc = GetDC(window);
    if (!dc) return 0;
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    if (old) SelectObject(dc, old);
    ReleaseDC(window, dc);
    return metrics.tmHeight;
}

// A key message, as IsDialogMessage asks with WM_GETDLGCODE.
UINT KeyOf(LPARAM message) {
    const MSG* m = reinterpret_cast<const MSG*>(message);
    return m && (m->message == WM_KEYDOWN || m->message == WM_CHAR) ? static_cast<UINT>(m->wParam) : 0;
}

bool IsOneOf(UINT key, UINT a, UINT b, UINT c = 0) { return key != 0 && (key == a || key == b || key == c); }

}  // namespace

marklist::~marklist() {
    DestroyDialog();
    ForgetControls();
}

void marklist::ForgetControls() {
    initialised_ = false;
    list_ = filter_ = refreshButton_ = hiddenButton2_ = hiddenButton3_ = captionLabel_ = nullptr;
    refreshCheckBox_ = sortCheckBox_ = nullptr;
    background_ = text_ = CLR_NONE;
    activatedByClick_ = false;
    countSet_ = 0;
    listMoved_ = false;
    laidOut_ = false;
    layOutAsked_ = false;
    columnMade_ = false;
}

void marklist::Show() {
    SetParent(hostHandles.main);
    docking_ = tTbData{};
    if (!IsCreated()) {
        INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&classes);
        Create(&docking_);
        docking_.pszModuleName = ModuleFileName();
        docking_.dlgID = kBookmarkWindowDialogId;
        docking_.uMask = kBookmarkWindowDockingMask;
        SendToEditor(NPPM_DMMREGASDCKDLG, 0, reinterpret_cast<LPARAM>(&docking_));
    }
    Display();
    // The docking manager sized the panel while registering and showing it:
    // the controls are placed once, now, for the size it ended with.
    if (layOutAsked_) LayOut();
    MakeColumn();
}

void marklist::FillList(int32_t codePage) {
    if (!initialised_) return;
    codePage_ = codePage;
    ApplyFilter();
    ShowRows();
}

const EntryList& marklist::ShownList() const { return sorted_ ? SortedBookmarks : BookmarkIndex; }

// With `narrowing`, the filter grew at its end over the same list: a name
// holding the new text holds the old one, so only the lines shown are tried.
// Not after a filter the code page could not hold (half a surrogate pair
// among them): that one showed nothing for want of a text, not of matches.
void marklist::ApplyFilter(bool narrowing) {
    narrowing = narrowing && filterHeld_;
    filterHeld_ = false;
    sorted_ = pluginConfig.autoSortMarkView;
    const EntryList& entries = ShownList();
    entryCount_ = static_cast<int32_t>(entries.Count());
    cut_ = BookmarkIndexCut;
    std::vector<int32_t> shown;
    shown.swap(rows_);
    if (filterText_.empty()) return;
    // A filter the names' code page cannot hold matches none of them.
    const unsigned readable = ReadableCodePage(codePage_);
    std::string bytes;
    filterHeld_ = readable != 0 && Utf16ToCodePageExactly(readable, filterText_.c_str(), &bytes);
    if (!filterHeld_) return;
    const NameFilter filter(bytes, LeadByteTestForCodePage(codePage_));
    auto tryEntry = [&](int32_t position) {
        size_t length = 0;
        const char* name = NameOfEntry(entries, position, &length);
        if (filter.Matches(name, length)) rows_.push_back(position);
    };
    if (narrowing) {
        for (int32_t position : shown) tryEntry(position);
    } else {
        for (int32_t position = 0; position < entryCount_; ++position) tryEntry(position);
    }
}

// At most one message when the lines change (each LVM_SETITEMCOUNT costs
// the list a relayout of its header, a dozen messages more under Wine), and
// none when their number stays: the list then only repaints. A list the user
// scrolled or selected in starts again from the top with nothing selected:
// its count falls to nothing first, which drops both.
void marklist::ShowRows() {
    const int32_t rows = RowCount();
    if (rows == countSet_ && !listMoved_) {
        if (rows > 0) InvalidateRect(list_, nullptr, TRUE);
        return;
    }
    QuietPanel quiet(Self(), list_);
    if (listMoved_ && countSet_ != 0) {
        SendMessageW(list_, LVM_SETITEMCOUNT, 0, 0);
        countSet_ = 0;
    }
    listMoved_ = false;
    if (rows != countSet_) {
        SendMessageW(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(rows), LVSICF_NOSCROLL);
        countSet_ = rows;
    }
}

namespace {

// What may leave a selection, a focused line or a scroll position behind.
bool MovesList(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case LVM_SETITEMSTATE:
    case LVM_SETSELECTIONMARK:
    case LVM_ENSUREVISIBLE:
    case LVM_SCROLL:
        return true;
    default:
        return false;
    }
}

}  // namespace

int32_t marklist::RowCount() const {
    const int32_t names = filterText_.empty() ? entryCount_ : static_cast<int32_t>(rows_.size());
    return names + (cut_ ? 1 : 0);
}

bool marklist::EntryOfRow(int32_t row, int32_t* position) const {
    if (row < 0) return false;
    if (!filterText_.empty()) {
        if (static_cast<size_t>(row) >= rows_.size()) return false;
        *position = rows_[static_cast<size_t>(row)];
        return true;
    }
    if (row >= entryCount_) return false;
    *position = row;
    return true;
}

// A name as the document holds it, straight from the view's code page, so
// that the list shows it whatever the system's ANSI code page; cut at the
// last whole UTF-16 unit that fits `size`.
void marklist::WriteRowText(int32_t row, wchar_t* out, int size) const {
    if (!out || size <= 0) return;
    out[0] = L'\0';
    int32_t position = 0;
    std::wstring text;
    if (EntryOfRow(row, &position)) {
        size_t length = 0;
        const char* name = NameOfEntry(ShownList(), position, &length);
        const unsigned readable = ReadableCodePage(codePage_);
        if (name && readable != 0) text = CodePageToUtf16(readable, std::string(name, length).c_str());
    } else if (cut_ && row == RowCount() - 1) {
        text = kCutLine;
    }
    size_t units = text.size() < static_cast<size_t>(size - 1) ? text.size() : static_cast<size_t>(size - 1);
    if (units > 0 && units < text.size() && IS_HIGH_SURROGATE(text[units - 1])) --units;
    wmemcpy(out, text.data(), units);
    out[units] = L'\0';
}

bool marklist::IsShown() const {
    return IsCreated() && (GetWindowLongW(Self(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void marklist::Refresh() { RebuildBookmarkIndex(); }

void marklist::Update(uintptr_t bufferHint) { ShowDocumentBookmarks(bufferHint); }

void marklist::OpenListEntry(int32_t row) {
    if (!initialised_) return;
    int32_t position = 0;
    if (!EntryOfRow(row, &position)) return;
    std::string key;
    int32_t line = 0;
    if (ShownList().GetAt(position, &key, &line)) SelectBookmarkLine(line, key);
}

void marklist::Activate(int32_t row) {
    if (activatedByClick_) return;
    activatedByClick_ = true;
    PostMessageW(Self(), kActivationDone, 0, 0);
    OpenListEntry(row);
}

void marklist::OpenFirstShown() {
    OpenListEntry(0);
    FocusEditor();
}

void marklist::FocusEditor() {
    HWND view = CurrentView();
    if (view) SetFocus(view);
}

void marklist::FocusList() {
    SetFocus(list_);
    if (RowCount() == 0) return;
    if (SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) >= 0) return;
    LVITEMW item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list_, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
}

void marklist::FocusFilter() {
    if (!initialised_) return;
    SetFocus(filter_);
    SendMessageW(filter_, EM_SETSEL, 0, -1);
}

INT_PTR marklist::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(); return TRUE;
    case WM_COMMAND: OnCommand(wParam); return TRUE;
    case WM_NOTIFY: return OnNotify(reinterpret_cast<const NMHDR*>(lParam));
    case WM_SIZE:
    case WM_MOVE: AskForLayOut(); return TRUE;
    case kLayOutNow:
        layOutAsked_ = false;
        LayOut();
        return TRUE;
    case kActivationDone: activatedByClick_ = false; return TRUE;
    case WM_SHOWWINDOW:
        // Shown again, by the command or a docking tab switched in: the
        // document may have changed while nobody looked.
        if (wParam) {
            ApplyColours();
            Update();
        }
        return DockingDlgInterface::HandleMessage(message, wParam, lParam);
    case WM_DESTROY:
        // The editor destroys the panel at its shutdown; nothing may reach
        // the controls after that.
        if (filter_) RemoveWindowSubclass(filter_, FilterKeys, kKeysSubclass);
        if (list_) RemoveWindowSubclass(list_, ListKeys, kKeysSubclass);
        ForgetControls();
        return DockingDlgInterface::HandleMessage(message, wParam, lParam);
    default: return DockingDlgInterface::HandleMessage(message, wParam, lParam);
    }
}

void marklist::OnInitDialog() {
    HWND dialog = Self();
    list_ = GetDlgItem(dialog, IDC_MARKLIST_LIST);
    filter_ = GetDlgItem(dialog, IDC_MARKLIST_FILTER);
    refreshButton_ = GetDlgItem(dialog, IDC_MARKLIST_REFRESH);
    hiddenButton2_ = GetDlgItem(dialog, IDC_MARKLIST_BUTTON2);
    hiddenButton3_ = GetDlgItem(dialog, IDC_MARKLIST_BUTTON3);
    captionLabel_ = GetDlgItem(dialog, IDC_MARKLIST_CAPTION);
    refreshCheckBox_ = GetDlgItem(dialog, IDC_MARKLIST_AUTOREFRESH);
    SetChecked(refreshCheckBox_, pluginConfig.autoRefreshMarkView);
    sortCheckBox_ = GetDlgItem(dialog, IDC_MARKLIST_AUTOSORT);
    SetChecked(sortCheckBox_, pluginConfig.autoSortMarkView);

    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER,
                 LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    SetTexts();
    SetWindowSubclass(filter_, FilterKeys, kKeysSubclass, reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(list_, ListKeys, kKeysSubclass, reinterpret_cast<DWORD_PTR>(this));
    rows_.clear();
    entryCount_ = 0;
    cut_ = false;
    filterText_.clear();
    countSet_ = 0;
    listMoved_ = false;
    MeasureTexts();
    initialised_ = true;
}

void marklist::SetTexts() {
    SetWindowTextW(captionLabel_, Text(TextId::PanelCaption));
    SetWindowTextW(refreshButton_, Text(TextId::PanelRefresh));
    SetWindowTextW(refreshCheckBox_, Text(TextId::PanelAutoRefresh));
    SetWindowTextW(sortCheckBox_, Text(TextId::PanelAutoSort));
    SendMessageW(filter_, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(Text(TextId::PanelFilterCue)));
}

void marklist::Relabel() {
    if (!initialised_) return;
    SetTexts();
    // The button's and the check boxes' texts decide where they go.
    MeasureTexts();
    LayOut();
}

void marklist::OnCommand(WPARAM wParam) {
    switch (wParam) {
    case IDC_MARKLIST_REFRESH: Refresh(); break;
    case IDC_MARKLIST_AUTOREFRESH: OnAutoRefreshClicked(); break;
    case IDC_MARKLIST_AUTOSORT: OnAutoSortClicked(); break;
    case MAKEWPARAM(IDC_MARKLIST_FILTER, EN_CHANGE): OnFilterChanged(); break;
    default: break;
    }
}

INT_PTR marklist::OnNotify(const NMHDR* header) {
    if (!header || !initialised_ || header->hwndFrom != list_) return TRUE;
    switch (header->code) {
    case LVN_GETDISPINFOW: {
        NMLVDISPINFOW* info = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(header));
        if (info->item.mask & LVIF_TEXT) WriteRowText(info->item.iItem, info->item.pszText, info->item.cchTextMax);
        break;
    }
    case NM_DBLCLK:
    case LVN_ITEMACTIVATE:
        Activate(reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem);
        break;
    default: break;
    }
    return TRUE;
}

void marklist::OnFilterChanged() {
    if (!initialised_) return;
    wchar_t text[kBookmarkNameMaxLength + 3] = {};
    GetWindowTextW(filter_, text, static_cast<int>(sizeof text / sizeof text[0]));
    if (filterText_ == text) return;
    const bool narrowing = !filterText_.empty() && std::wstring(text).compare(0, filterText_.size(), filterText_) == 0;
    filterText_ = text;
    ApplyFilter(narrowing);
    ShowRows();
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
    // The names are in the code page of the document they were read from,
    // which need not be the one shown now (the panel may not follow).
    if (!CurrentView()) return;
    FillList(codePage_);
}

// The editor's dark colours when it is dark (editors from 8.4.1 on say so),
// the system's otherwise; set only when they change.
void marklist::ApplyColours() {
    COLORREF background = GetSysColor(COLOR_WINDOW), text = GetSysColor(COLOR_WINDOWTEXT);
    DarkModeColors dark = {};
    if (EditorAtLeast(kDarkModeMajor, kDarkModeMinor) && SendToEditor(NPPM_ISDARKMODEENABLED) &&
        SendToEditor(NPPM_GETDARKMODECOLORS, sizeof dark, reinterpret_cast<LPARAM>(&dark))) {
        background = dark.main;
        text = dark.text;
    }
    if (background == background_ && text == text_) return;
    background_ = background;
    text_ = text;
    SendMessageW(list_, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(background));
    SendMessageW(list_, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(background));
    SendMessageW(list_, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(text));
    InvalidateRect(list_, nullptr, TRUE);
}

// The texts, the font and its line height do not change after the dialog
// is made; reading them costs messages, so once.
void marklist::MeasureTexts() {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(Self(), WM_GETFONT, 0, 0));
    measures_ = PanelMeasures{};
    measures_.refreshTextWidth = TextWidth(refreshCheckBox_, font);
    measures_.sortTextWidth = TextWidth(sortCheckBox_, font);
    measures_.checkMarkWidth = GetSystemMetrics(SM_CXMENUCHECK);
    measures_.buttonTextWidth = TextWidth(refreshButton_, font);
    measures_.filterHeight = FilterHeightFor(LineHeight(Self(), font));
    placed_ = PanelLayout{};
    laidOut_ = false;
    columnWidth_ = -1;
}

namespace {

bool SameBox(const PanelBox& a, const PanelBox& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Moves a control only where its box changed: every move costs the control
// and its children a round of messages.
void PlaceChanged(HWND control, const PanelBox& box, const PanelBox& before, bool any) {
    if (!any || !SameBox(box, before)) Place(control, box);
}

}  // namespace

// The layout waits for what else is queued: the painting waits for it in
// turn, so nothing is drawn in the old places.
void marklist::AskForLayOut() {
    if (layOutAsked_ || !IsCreated()) return;
    layOutAsked_ = PostMessageW(Self(), kLayOutNow, 0, 0) != FALSE;
    if (!layOutAsked_) LayOut();
}

// Only a new client size moves anything.
void marklist::LayOut() {
    if (!initialised_) return;
    RECT client = {};
    GetClientRect(&client);
    PanelMeasures measures = measures_;
    measures.left = client.left;
    measures.top = client.top;
    measures.right = client.right;
    measures.bottom = client.bottom;
    if (laidOut_ && measures.left == measures_.left && measures.top == measures_.top &&
        measures.right == measures_.right && measures.bottom == measures_.bottom)
        return;
    measures_ = measures;
    const PanelLayout layout = LayOutBookmarkPanel(measures);
    const bool any = laidOut_;
    QuietPanel quiet(Self(), Self());
    PlaceChanged(captionLabel_, layout.caption, placed_.caption, any);
    PlaceChanged(filter_, layout.filter, placed_.filter, any);
    PlaceChanged(list_, layout.list, placed_.list, any);
    PlaceChanged(refreshButton_, layout.refreshButton, placed_.refreshButton, any);
    PlaceChanged(hiddenButton2_, layout.hiddenButton2, placed_.hiddenButton2, any);
    PlaceChanged(hiddenButton3_, layout.hiddenButton3, placed_.hiddenButton3, any);
    PlaceChanged(refreshCheckBox_, layout.refreshCheckBox, placed_.refreshCheckBox, any);
    PlaceChanged(sortCheckBox_, layout.sortCheckBox, placed_.sortCheckBox, any);
    placed_ = layout;
    laidOut_ = true;
    // The one column is as wide as the list's client area.
    if (!MakeColumn() && ListWidth() != columnWidth_) {
        columnWidth_ = ListWidth();
        SendMessageW(list_, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(columnWidth_, 0));
    }
}

int marklist::ListWidth() const {
    RECT inside = {};
    ::GetClientRect(list_, &inside);
    return inside.right > 0 ? inside.right : 0;
}

// The list is made hidden and without its column (see the template): a
// list view lays out its header, a round of messages, at each change of
// its size, count or column once it has one. It gets its column, as wide as
// it is, and shows once it has its place; false when it had them already.
bool marklist::MakeColumn() {
    if (columnMade_ || !list_) return false;
    columnMade_ = true;
    columnWidth_ = ListWidth();
    LVCOLUMNW column = {};
    column.mask = LVCF_WIDTH;
    column.cx = columnWidth_;
    SendMessageW(list_, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    ShowWindow(list_, SW_SHOWNA);
    return true;
}

// Down moves into the list, Enter jumps to the first name shown, Esc clears
// the filter and hands the focus back to the editor. The dialog's own
// handling of Enter and Esc (IsDialogMessage) is asked to leave them here.
LRESULT CALLBACK marklist::FilterKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self) {
    return GuardedResult<LRESULT>(0, [&]() -> LRESULT {
        marklist* panel = reinterpret_cast<marklist*>(self);
        if (message == WM_GETDLGCODE && IsOneOf(KeyOf(lParam), VK_RETURN, VK_ESCAPE, VK_DOWN))
            return DLGC_WANTALLKEYS | DefSubclassProc(window, message, wParam, lParam);
        if (message == WM_KEYDOWN && wParam == VK_DOWN) {
            panel->FocusList();
            return 0;
        }
        if (message == WM_KEYDOWN && wParam == VK_RETURN) {
            panel->OpenFirstShown();
            return 0;
        }
        if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
            SetWindowTextW(window, L"");
            panel->FocusEditor();
            return 0;
        }
        // The characters of those keys would only beep.
        if (message == WM_CHAR && (wParam == L'\r' || wParam == 0x1B)) return 0;
        return DefSubclassProc(window, message, wParam, lParam);
    });
}

// Enter jumps to the selected name and hands the focus to the editor; Esc
// hands it back without a jump; Up on the first line goes back to the filter.
LRESULT CALLBACK marklist::ListKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR self) {
    return GuardedResult<LRESULT>(0, [&]() -> LRESULT {
        marklist* panel = reinterpret_cast<marklist*>(self);
        if (MovesList(message)) panel->listMoved_ = true;
        if (message == WM_GETDLGCODE && IsOneOf(KeyOf(lParam), VK_RETURN, VK_ESCAPE))
            return DLGC_WANTALLKEYS | DefSubclassProc(window, message, wParam, lParam);
        if (message == WM_KEYDOWN && wParam == VK_RETURN) {
            LRESULT selected = SendMessageW(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
            if (selected >= 0) panel->OpenListEntry(static_cast<int32_t>(selected));
            panel->FocusEditor();
            return 0;
        }
        if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
            panel->FocusEditor();
            return 0;
        }
        if (message == WM_KEYDOWN && wParam == VK_UP &&
            SendMessageW(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) <= 0) {
            panel->FocusFilter();
            return 0;
        }
        if (message == WM_CHAR && (wParam == L'\r' || wParam == 0x1B)) return 0;
        return DefSubclassProc(window, message, wParam, lParam);
    });
}

void InitBookmarkWindow(HINSTANCE instance) {
    bookmarkWindow.Init(instance, nullptr);
    UseBookmarkListsShower(ShowListsInWindow);
}

// A panel opened on a document with bookmarks shows them at once, whether
// or not the list follows document switches. A hidden panel fills as it is
// shown (WM_SHOWWINDOW); one already shown is rebuilt here.
void ShowBookmarkWindow() {
    const bool shown = bookmarkWindow.IsShown();
    bookmarkWindow.Show();
    if (shown) bookmarkWindow.Refresh();
}

void GoToBookmark() {
    ShowBookmarkWindow();
    bookmarkWindow.FocusFilter();
}

void RefreshBookmarkWindow() { bookmarkWindow.Refresh(); }

void RelabelBookmarkWindow() { bookmarkWindow.Relabel(); }
void UpdateBookmarkWindow(uintptr_t bufferHint) { bookmarkWindow.Update(bufferHint); }

bool BookmarkWindowShown() { return bookmarkWindow.IsShown(); }
