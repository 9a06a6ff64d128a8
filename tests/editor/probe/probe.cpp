// QsProbe.dll: a test tool, never shipped. Loaded by the real editor beside
// Quillstone, it answers the suite's driver about what only the editor's own
// process can read (paths, menus, the toolbar, the panel, text) and does for
// it what needs a pointer (opening a file) or the editor's own thread (a key
// with its modifiers held).
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <sstream>
#include <stdio.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/probe_protocol.h"
#include "tests/editor/wide_text.h"

namespace {

NppData npp{};
HWND probeWindow = nullptr;
bool ready = false;
long updates = 0, doubleClicks = 0, opened = 0, activated = 0;
FuncItem items[1];
const UINT kDeferredOpen = WM_APP + 1;
const UINT kDeferredKey = WM_APP + 2;
const UINT kRestoreKeys = WM_APP + 3;
const UINT kSync = WM_APP + 4;
const UINT kTimedOpen = WM_APP + 5;
const UINT kTimedCommand = WM_APP + 6;
const UINT kTimedEnd = WM_APP + 7;
const UINT kTimedChar = WM_APP + 8;
const UINT kDeferredKeys = WM_APP + 10;
const UINT kTimedKeys = WM_APP + 11;
const UINT kIdleCheck = WM_APP + 12;
const UINT kTimedSci = WM_APP + 13;
const UINT kTimedFilterChar = WM_APP + 14;
long synced = 0;
long picked = -1;   // the last pick: 1 made, 0 no shown list holds the item
// The benchmark's spans: from the request until the editor has handled it
// and everything it posted meanwhile.
LARGE_INTEGER timedStart{};
long long timedMicroseconds = -1;
long timedCount = 0;
// And until the editor was idle: nothing posted, nothing to paint, no input
// left, once the request was handled.
long long idleMicroseconds = -1;
long idleCount = 0;

// The driver's requests answered while a span runs (the editor's thread
// takes sent messages whenever it waits) are its own polling, not the
// editor's work: their time is left out of the span, their messages out of
// the counts.
bool timing = false, answering = false;
long long answeringTicks = 0;

void StartTiming() {
    timing = true;
    answeringTicks = 0;
    QueryPerformanceCounter(&timedStart);
}

void EndTimingOnceHandled() { PostMessageW(probeWindow, kTimedEnd, 0, 0); }

long long MicrosecondsSinceStart() {
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return (now.QuadPart - timedStart.QuadPart - answeringTicks) * 1000000 / frequency.QuadPart;
}

// Paints what waits to be painted (the views and the main window, as the
// message loop would once it is empty), then looks again; idle when the
// queue holds nothing but timers (and the driver's own questions).
void CheckIdle() {
    RedrawWindow(npp._nppHandle, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (GetQueueStatus(QS_POSTMESSAGE | QS_INPUT | QS_PAINT) != 0) {
        PostMessageW(probeWindow, kIdleCheck, 0, 0);
        return;
    }
    idleMicroseconds = MicrosecondsSinceStart();
    ++idleCount;
    timing = false;
}
BYTE savedKeys[256];
const UINT kPickItem = WM_APP + 9;

// The editor's localization as it answers a plugin: the length (a null
// name's answer), then the name with room for it and what that answered.
struct LanguageAnswer {
    long long length = -1;
    std::string name;
    long long written = -1;
};
LanguageAnswer languageAtSetInfo;
// At each NPPN_NATIVELANGCHANGED: the answer then, the header, and what the
// Quillstone menu held (the probe is told before Quillstone).
long languageChanges = 0;
LanguageAnswer languageAtChange;
std::string languageChangeHeader;
std::string menuAtLanguageChange;
// The editor's notifications in order, one line each: code, idFrom, the path
// of the buffer idFrom names, the current path. Kept from "clearevents" on.
std::string events;
bool loggingEvents = false;

// The notifications a scenario asks about, in the order they came: one line
// each, "code view updated modificationType words", where view is 0 (main),
// 1 (second) or 2 (any other window), and words lists the non-zero 32-bit
// words of the record after its header as offset:value, so that the place of
// a field can be read off the bytes themselves. Bounded; "notelog" hands the
// lines out and starts afresh.
std::vector<std::string> noteLog;
const size_t kNoteLogLimit = 20000;

// The notifications seen since the driver last asked ("notes"): code, where
// from (main, view0, view1 or other), idFrom, modification type, position,
// length. Bounded, so a long run does not grow without end.
const size_t kMostNotes = 20000;
std::vector<std::string> notes;

using editor::Utf8;
using editor::Wide;

// Messages sent on the editor's thread, counted by a hook of the probe's own
// between "countstart" and "counts": by target (main, view0, view1, or the
// window's class and control id), message, and for WM_NOTIFY and WM_COMMAND
// the notification code. The hook costs what any hook costs, so timings are
// taken without it. `spanCounts` holds what a timed request counted until
// its end; `allCounts` what came up to "counts", its painting included.
HHOOK countHook = nullptr;
std::map<std::string, long> allCounts, spanCounts;
// The same messages in order, each after the microseconds since
// "countstart" ("countsequence"), bounded.
std::vector<std::string> sequence;
LARGE_INTEGER countStart{};
bool spanCounted = false;

std::string TargetName(HWND window) {
    if (window == npp._nppHandle) return "main";
    if (window == npp._scintillaMainHandle) return "view0";
    if (window == npp._scintillaSecondHandle) return "view1";
    if (window == probeWindow) return "probe";
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Utf8(name) + ":" + std::to_string(GetDlgCtrlID(window));
}

LRESULT CALLBACK CountSent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && !answering) {
        const CWPSTRUCT* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        std::string key = TargetName(sent->hwnd) + "\t" + std::to_string(sent->message);
        if (sent->message == WM_NOTIFY && sent->lParam)
            key += "\t" + std::to_string(static_cast<int>(reinterpret_cast<const NMHDR*>(sent->lParam)->code));
        if (sent->message == WM_COMMAND) key += "\t" + std::to_string(HIWORD(sent->wParam));
        ++allCounts[key];
        if (sequence.size() < kMostNotes) {
            LARGE_INTEGER now{}, frequency{};
            QueryPerformanceCounter(&now);
            QueryPerformanceFrequency(&frequency);
            sequence.push_back(std::to_string((now.QuadPart - countStart.QuadPart) * 1000000 / frequency.QuadPart) +
                               "\t" + key);
        }
    }
    return CallNextHookEx(countHook, code, wParam, lParam);
}

std::string CountLines(const char* label, const std::map<std::string, long>& counts) {
    std::string out;
    long total = 0;
    for (const auto& count : counts) {
        if (count.first.rfind("probe\t", 0) == 0) continue;   // the driver's own requests
        out += std::string(label) + "\t" + std::to_string(count.second) + "\t" + count.first + "\n";
        total += count.second;
    }
    return out + label + "total=" + std::to_string(total) + "\n";
}

// The editor process's committed private memory: the sum of the regions
// VirtualQuery reports as MEM_COMMIT and MEM_PRIVATE (heaps, the C
// runtime's allocations, stacks), in bytes.
unsigned long long CommittedPrivateBytes() {
    unsigned long long total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= at) break;
        at = next;
    }
    return total;
}

std::string Number(long long value) { return std::to_string(value); }

// Gives 0 for the main view and 1 for the second. If the editor writes nothing the result is -1,
// which CurrentView treats as the main view.
int CurrentViewIndex() {
    int which = -1;
    SendMessageW(npp._nppHandle, NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<LPARAM>(&which));
    return which;
}

HWND CurrentView() { return CurrentViewIndex() == 1 ? npp._scintillaSecondHandle : npp._scintillaMainHandle; }

LRESULT Sci(HWND view, UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(view, message, w, l); }

std::string BufferPath(LRESULT buffer) {
    wchar_t path[1024] = {};
    SendMessageW(npp._nppHandle, NPPM_GETFULLPATHFROMBUFFERID, static_cast<WPARAM>(buffer),
                 reinterpret_cast<LPARAM>(path));
    return Utf8(path);
}

std::string State() {
    int index = CurrentViewIndex();
    HWND view = CurrentView();
    wchar_t path[1024] = {};
    SendMessageW(npp._nppHandle, NPPM_GETFULLCURRENTPATH, 1024, reinterpret_cast<LPARAM>(path));
    int language = -1;
    SendMessageW(npp._nppHandle, NPPM_GETCURRENTLANGTYPE, 0, reinterpret_cast<LPARAM>(&language));
    LRESULT caret = Sci(view, SCI_GETCURRENTPOS), start = Sci(view, SCI_GETSELECTIONSTART),
            end = Sci(view, SCI_GETSELECTIONEND);
    std::string out;
    auto put = [&](const char* key, const std::string& value) { out += std::string(key) + "=" + value + "\n"; };
    put("ready", ready ? "1" : "0");
    put("path", Utf8(path));
    put("view", Number(index));
    put("caret", Number(caret));
    put("caretLine", Number(Sci(view, SCI_LINEFROMPOSITION, caret)));
    put("selStart", Number(start));
    put("selEnd", Number(end));
    put("selStartLine", Number(Sci(view, SCI_LINEFROMPOSITION, start)));
    put("selEndLine", Number(Sci(view, SCI_LINEFROMPOSITION, end)));
    put("firstVisible", Number(Sci(view, SCI_DOCLINEFROMVISIBLE, Sci(view, SCI_GETFIRSTVISIBLELINE))));
    put("linesOnScreen", Number(Sci(view, SCI_LINESONSCREEN)));
    put("lineCount", Number(Sci(view, SCI_GETLINECOUNT)));
    put("codepage", Number(Sci(view, SCI_GETCODEPAGE)));
    put("modified", Number(Sci(view, SCI_GETMODIFY)));
    put("language", Number(language));
    put("updates", Number(updates));
    put("doubleClicks", Number(doubleClicks));
    put("opened", Number(opened));
    put("activated", Number(activated));
    put("acp", Number(GetACP()));
    put("synced", Number(synced));
    put("picked", Number(picked));
    put("timed", Number(timedMicroseconds));
    put("timedCount", Number(timedCount));
    put("idle", Number(idleMicroseconds));
    put("idleCount", Number(idleCount));
    return out;
}

// One line per open document: view index, tab index, full path.
std::string Files() {
    std::string out;
    for (int view = 0; view < 2; ++view) {
        // This message numbers the views from 1, with 0 meaning both together, while
        // NPPM_GETBUFFERIDFROMPOS numbers them from 0. Hence `view + 1` here and plain `view`
        // below.
        LRESULT count = SendMessageW(npp._nppHandle, NPPM_GETNBOPENFILES, 0, view + 1);
        for (LRESULT i = 0; i < count; ++i) {
            LRESULT buffer = SendMessageW(npp._nppHandle, NPPM_GETBUFFERIDFROMPOS, i, view);
            if (!buffer) continue;
            out += Number(view) + "\t" + Number(i) + "\t" + BufferPath(buffer) + "\n";
        }
    }
    return out;
}

// Asks for the length first, then for the text. Cutting at the first NUL gives the right size
// whether or not the reported length counts the terminator; a NUL inside the selection would also
// end the text there.
std::string SelectedText() {
    HWND view = CurrentView();
    LRESULT length = Sci(view, SCI_GETSELTEXT, 0, 0);
    std::string text(length + 1, '\0');
    Sci(view, SCI_GETSELTEXT, 0, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(strlen(text.c_str()));
    return text;
}

// The extra byte is for the terminator. The result is cut to the document's length rather than at
// the first NUL, so NUL bytes in the document are kept.
std::string Text() {
    HWND view = CurrentView();
    LRESULT length = Sci(view, SCI_GETLENGTH);
    std::string text(length + 1, '\0');
    Sci(view, SCI_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(length);
    return text;
}

LanguageAnswer AskLanguage() {
    LanguageAnswer answer;
    answer.length = SendMessageW(npp._nppHandle, NPPM_GETNATIVELANGFILENAME, 0, 0);
    std::string name(answer.length > 0 ? static_cast<size_t>(answer.length) + 1 : 1, '\0');
    answer.written = SendMessageW(npp._nppHandle, NPPM_GETNATIVELANGFILENAME, name.size(),
                                  reinterpret_cast<LPARAM>(&name[0]));
    answer.name = name.c_str();
    return answer;
}

std::string Language() {
    LanguageAnswer now = AskLanguage();
    std::string out;
    auto put = [&](const char* key, const std::string& value) { out += std::string(key) + "=" + value + "\n"; };
    auto answer = [&](const char* key, const LanguageAnswer& a) {
        put(key, Number(a.length) + "\t" + a.name + "\t" + Number(a.written));
    };
    answer("setInfo", languageAtSetInfo);
    answer("now", now);
    put("changes", Number(languageChanges));
    answer("atChange", languageAtChange);
    put("changeHeader", languageChangeHeader);
    out += menuAtLanguageChange;
    return out;
}

// The items of the submenu named `name` in the Plugins menu: id, text, checked.
std::string Menu(const std::string& name) {
    // A wParam of 0 asks for the Plugins menu rather than the main menu bar.
    HMENU plugins = reinterpret_cast<HMENU>(SendMessageW(npp._nppHandle, NPPM_GETMENUHANDLE, 0, 0));
    std::string out;
    for (int i = 0; i < GetMenuItemCount(plugins); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(plugins, i, text, 256, MF_BYPOSITION);
        HMENU sub = GetSubMenu(plugins, i);
        if (!sub || Utf8(text) != name) continue;
        for (int j = 0; j < GetMenuItemCount(sub); ++j) {
            wchar_t item[256] = {};
            GetMenuStringW(sub, j, item, 256, MF_BYPOSITION);
            UINT state = GetMenuState(sub, j, MF_BYPOSITION);
            // An item's text can hold a tab of its own before its shortcut, so the id ends at the
            // first tab and the checked flag follows the last. GetMenuItemID gives -1 for an item
            // that opens a submenu, and the cast keeps that readable.
            out += Number(static_cast<int>(GetMenuItemID(sub, j))) + "\t" + Utf8(item) + "\t" +
                   ((state & MF_CHECKED) ? "1" : "0") + "\n";
        }
    }
    return out;
}

// A menu item's text as the user reads it: without "&" and without the key
// after a tab.
std::string PlainMenuText(HMENU menu, int position) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, position, text, 256, MF_BYPOSITION);
    std::wstring plain;
    for (const wchar_t* c = text; *c && *c != L'\t'; ++c)
        if (*c != L'&') plain += *c;
    return Utf8(plain);
}

// The command id of the first item of the editor's main menu, at any depth,
// whose text is `text`; -1 when there is none.
int MenuIdOf(HMENU menu, const std::string& text) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        HMENU sub = GetSubMenu(menu, i);
        if (sub) {
            int id = MenuIdOf(sub, text);
            if (id >= 0) return id;
        } else if (PlainMenuText(menu, i) == text) {
            return static_cast<int>(GetMenuItemID(menu, i));
        }
    }
    return -1;
}

// Every command of the editor's main menu: id, then the texts of the menus
// that lead to it and its own, separated by " > ".
void ListMenu(HMENU menu, const std::string& path, std::string* out) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, i, text, 256, MF_BYPOSITION);
        std::string here = path.empty() ? Utf8(text) : path + " > " + Utf8(text);
        if (HMENU sub = GetSubMenu(menu, i)) {
            // A menu is filled when it opens: the editor builds some as they pop up.
            SendMessageW(npp._nppHandle, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(i, FALSE));
            ListMenu(sub, here, out);
        } else if (text[0]) {
            *out += Number(static_cast<int>(GetMenuItemID(menu, i))) + "\t" + here + "\n";
        }
    }
}

struct Search {
    const wchar_t* className;
    int id;
    HWND found;
};

// Returning TRUE goes on with the enumeration; FALSE stops it at the first match. A negative id
// accepts any control id, and class names are compared without regard to case.
BOOL CALLBACK MatchChild(HWND child, LPARAM data) {
    auto* s = reinterpret_cast<Search*>(data);
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (lstrcmpiW(name, s->className) != 0 || (s->id >= 0 && GetDlgCtrlID(child) != s->id)) return TRUE;
    s->found = child;
    return FALSE;
}

// EnumChildWindows also visits children of children, so a control is found however deeply docking
// has nested it. The result is null when nothing matches.
HWND FindDescendant(HWND parent, const wchar_t* className, int id) {
    Search search{className, id, nullptr};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The main toolbar's buttons in order: command id (0 for a separator).
std::string Toolbar() {
    HWND bar = FindDescendant(npp._nppHandle, TOOLBARCLASSNAMEW, -1);
    std::string out;
    if (!bar) return out;
    LRESULT count = SendMessageW(bar, TB_BUTTONCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // The editor's toolbar writes through this pointer, which works only because the probe
        // runs in the same process.
        TBBUTTON button{};
        SendMessageW(bar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        out += Number(button.idCommand) + "\n";
    }
    return out;
}

std::string Rect(const RECT& r) {
    return Number(r.left) + "\t" + Number(r.top) + "\t" + Number(r.right) + "\t" + Number(r.bottom);
}

// A control's text as drawn in its own font, in pixels.
int TextWidth(HWND control, const std::wstring& text) {
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return extent.cx;
}

std::string Hex(unsigned long value) {
    char text[16];
    snprintf(text, sizeof text, "%06lx", value);
    return text;
}

// The bookmark panel: its window and client size, each control (id, class,
// visible, rectangle in the panel's client coordinates, the width of its
// text in its font, the text), the width of a check box's mark, the list view's lines (LVM_GETITEMCOUNT, LVM_GETITEMTEXT) with their
// rectangles in the list's client coordinates, its colours, the filter's
// text and cue, and the window that has the focus.
std::string Panel() {
    HWND list = FindDescendant(npp._nppHandle, L"SysListView32", 1003);
    if (!list) return "panel=0\n";
    HWND panel = GetParent(list);
    RECT client{};
    GetClientRect(panel, &client);
    std::string out = "panel=1\nvisible=" + Number(IsWindowVisible(panel) ? 1 : 0) +
                      "\nclient=" + Rect(client) +
                      "\nlist=" + Number(reinterpret_cast<uintptr_t>(list)) + "\n";
    for (HWND child = GetWindow(panel, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = {};
        GetClassNameW(child, name, 64);
        wchar_t text[256] = {};
        GetWindowTextW(child, text, 256);
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&r), 2);
        out += "control=" + Number(GetDlgCtrlID(child)) + "\t" + Utf8(name) + "\t" +
               Number(IsWindowVisible(child) ? 1 : 0) + "\t" + Rect(r) + "\t" + Number(TextWidth(child, text)) + "\t" +
               Utf8(text) + "\n";
    }
    out += "checkMark=" + Number(GetSystemMetrics(SM_CXMENUCHECK)) + "\n";
    LRESULT count = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    for (LRESULT i = 0; i < count && i < 1000; ++i) {
        wchar_t text[300] = {};
        LVITEMW item{};
        item.pszText = text;
        item.cchTextMax = 300;
        SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
        RECT r{};
        r.left = LVIR_BOUNDS;
        SendMessageW(list, LVM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
        out += "item=" + Rect(r) + "\t" + Utf8(text) + "\n";
    }
    out += "count=" + Number(count) + "\n";
    out += "background=" + Hex(static_cast<unsigned long>(SendMessageW(list, LVM_GETBKCOLOR, 0, 0))) + "\n";
    out += "textcolor=" + Hex(static_cast<unsigned long>(SendMessageW(list, LVM_GETTEXTCOLOR, 0, 0))) + "\n";
    HWND filter = GetDlgItem(panel, 1010);
    wchar_t text[256] = {}, cue[256] = {};
    GetWindowTextW(filter, text, 256);
    SendMessageW(filter, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), 256);
    out += "filter=" + Utf8(text) + "\ncue=" + Utf8(cue) + "\n";
    HWND focus = GetFocus();
    wchar_t focusClass[64] = {};
    GetClassNameW(focus, focusClass, 64);
    out += "focus=" + Utf8(focusClass) + "\t" + Number(focus ? GetDlgCtrlID(focus) : 0) + "\t" +
           Number(reinterpret_cast<uintptr_t>(focus)) + "\n";
    return out;
}

struct ItemSearch {
    std::wstring text;
    HWND box;
    LRESULT index;
};

// A visible combo box holding an item of that text.
BOOL CALLBACK MatchComboItem(HWND child, LPARAM data) {
    auto* s = reinterpret_cast<ItemSearch*>(data);
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (lstrcmpiW(name, L"ComboBox") != 0 || !IsWindowVisible(child)) return TRUE;
    LRESULT at = SendMessageW(child, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(s->text.c_str()));
    if (at == CB_ERR) return TRUE;
    s->box = child;
    s->index = at;
    return FALSE;
}

BOOL CALLBACK SearchTopLevel(HWND window, LPARAM data) {
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId() || !IsWindowVisible(window)) return TRUE;
    EnumChildWindows(window, MatchComboItem, data);
    return reinterpret_cast<ItemSearch*>(data)->box ? FALSE : TRUE;
}

// What a user's pick in a drop-down list does: the item selected, and the
// list's owner told of the change.
bool PickComboItem(const std::wstring& text) {
    ItemSearch search{text, nullptr, CB_ERR};
    EnumWindows(SearchTopLevel, reinterpret_cast<LPARAM>(&search));
    if (!search.box) return false;
    SendMessageW(search.box, CB_SETCURSEL, static_cast<WPARAM>(search.index), 0);
    SendMessageW(GetParent(search.box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(search.box), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(search.box));
    return true;
}

// The lines of the current document that hold "file://", and how many of
// them hold a marker of `mask` (and how many other lines do), read through
// the view's direct function: a message a line by SendMessageW would take
// minutes on a large document under Wine.
std::string LinkMarks(unsigned mask) {
    HWND view = CurrentView();
    typedef intptr_t(__cdecl * Direct)(intptr_t, unsigned int, uintptr_t, intptr_t);
    Direct call = reinterpret_cast<Direct>(Sci(view, SCI_GETDIRECTFUNCTION));
    intptr_t pointer = static_cast<intptr_t>(Sci(view, SCI_GETDIRECTPOINTER));
    const char* text = reinterpret_cast<const char*>(call(pointer, SCI_GETCHARACTERPOINTER, 0, 0));
    intptr_t lines = call(pointer, SCI_GETLINECOUNT, 0, 0);
    long long linkLines = 0, marked = 0, otherMarked = 0, firstUnmarked = -1;
    for (intptr_t line = 0; line < lines; ++line) {
        intptr_t start = call(pointer, SCI_POSITIONFROMLINE, static_cast<uintptr_t>(line), 0);
        intptr_t end = call(pointer, SCI_GETLINEENDPOSITION, static_cast<uintptr_t>(line), 0);
        bool link = std::string(text + start, static_cast<size_t>(end - start)).find("file://") != std::string::npos;
        bool has = (static_cast<unsigned>(call(pointer, SCI_MARKERGET, static_cast<uintptr_t>(line), 0)) & mask) != 0;
        if (link) {
            ++linkLines;
            if (has) ++marked;
            else if (firstUnmarked < 0) firstUnmarked = line;
        } else if (has) {
            ++otherMarked;
        }
    }
    return "linkLines=" + Number(linkLines) + "\nmarked=" + Number(marked) + "\notherMarked=" + Number(otherMarked) +
           "\nfirstUnmarked=" + Number(firstUnmarked) + "\n";
}

// The editor's memory, as the system counts it for its process.
std::string Memory() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    return "private=" + Number(static_cast<long long>(counters.PrivateUsage)) +
           "\nworkingSet=" + Number(static_cast<long long>(counters.WorkingSetSize)) +
           "\npeakWorkingSet=" + Number(static_cast<long long>(counters.PeakWorkingSetSize)) +
           "\ncommittedprivate=" + Number(static_cast<long long>(CommittedPrivateBytes())) + "\n";
}

struct TimedCall {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Posts `count` presses of `key` to the current view, all at once.
void PostKeys(UINT key, long count) {
    HWND target = CurrentView();
    UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16);
    for (long i = 0; i < count; ++i) {
        PostMessageW(target, WM_KEYDOWN, key, down);
        PostMessageW(target, WM_KEYUP, key, down | 0xC0000000);
    }
}

// Holds the named modifiers down in this thread's key state, posts the key
// to the focused window (or the current view), then lets the modifiers go
// once the key's messages have been handled: the editor's accelerators and
// its views read the modifiers from that state.
void PostKey(UINT key, const std::string& modifiers) {
    GetKeyboardState(savedKeys);
    BYTE keys[256];
    memcpy(keys, savedKeys, sizeof keys);
    bool alt = modifiers.find('A') != std::string::npos;
    // 0x80 is the bit for "held down". The general key and its left-hand variant are both set, so
    // code asking for either sees it.
    if (modifiers.find('C') != std::string::npos) keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    if (modifiers.find('S') != std::string::npos) keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
    if (alt) keys[VK_MENU] = keys[VK_LMENU] = 0x80;
    // Changes the key table of the calling thread only, so this has to run on the editor's thread.
    SetKeyboardState(keys);
    // GetFocus is null when no window of this thread has the keyboard focus, for example while
    // another program is in front.
    HWND target = GetFocus();
    if (!target) target = CurrentView();
    UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    // Packs a repeat count of 1, the scan code from bit 16 and, for Alt, bit 29. Scan code 0x14
    // with Alt gives 0x20140001. The release adds bits 30 and 31 (was down, now going up), giving
    // 0xE0140001.
    LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16) | (alt ? 0x20000000 : 0);
    LPARAM up = down | 0xC0000000;
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, up);
    // Queued behind the two key messages, so the modifiers still read as held while those are
    // handled.
    PostMessageW(probeWindow, kRestoreKeys, 0, 0);
}

// Autocompletion as a plugin meets it. `autocLog` holds one line per
// notification around a list: what the view sent, and whether a list was
// active then. A list played from SCN_CHARADDED stands for another plugin's;
// one played from SCN_AUTOCCOMPLETED for the next level of a choice.
std::string autocLog;
int playOnChar = 0;
std::string playList;
std::string playAfterCompletion;

std::string CurrentItem(HWND view) {
    LRESULT length = Sci(view, SCI_AUTOCGETCURRENTTEXT, 0, 0);
    if (length <= 0) return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    Sci(view, SCI_AUTOCGETCURRENTTEXT, 0, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(strlen(text.c_str()));
    return text;
}

// The list of the current view and the view's list settings.
std::string Autocompletion() {
    HWND view = CurrentView();
    std::string out;
    auto put = [&](const char* key, long long value) { out += std::string(key) + "=" + Number(value) + "\n"; };
    put("active", Sci(view, SCI_AUTOCACTIVE));
    put("posStart", Sci(view, SCI_AUTOCPOSSTART));
    put("current", Sci(view, SCI_AUTOCGETCURRENT));
    out += "currentText=" + CurrentItem(view) + "\n";
    put("separator", Sci(view, SCI_AUTOCGETSEPARATOR));
    put("typeSeparator", Sci(view, SCI_AUTOCGETTYPESEPARATOR));
    put("ignoreCase", Sci(view, SCI_AUTOCGETIGNORECASE));
    put("caseInsensitiveBehaviour", Sci(view, SCI_AUTOCGETCASEINSENSITIVEBEHAVIOUR));
    put("order", Sci(view, SCI_AUTOCGETORDER));
    put("autoHide", Sci(view, SCI_AUTOCGETAUTOHIDE));
    put("chooseSingle", Sci(view, SCI_AUTOCGETCHOOSESINGLE));
    put("dropRestOfWord", Sci(view, SCI_AUTOCGETDROPRESTOFWORD));
    put("cancelAtStart", Sci(view, SCI_AUTOCGETCANCELATSTART));
    return out;
}

const char* AutocName(unsigned code) {
    switch (code) {
    case SCN_CHARADDED: return "CHARADDED";
    case SCN_AUTOCSELECTION: return "AUTOCSELECTION";
    case SCN_AUTOCCOMPLETED: return "AUTOCCOMPLETED";
    case SCN_AUTOCCANCELLED: return "AUTOCCANCELLED";
    case SCN_AUTOCCHARDELETED: return "AUTOCCHARDELETED";
    case SCN_AUTOCSELECTIONCHANGE: return "AUTOCSELECTIONCHANGE";
    case SCN_USERLISTSELECTION: return "USERLISTSELECTION";
    default: return nullptr;
    }
}

void NoteAutocompletion(const SCNotification& n) {
    const char* name = AutocName(n.nmhdr.code);
    if (!name) return;
    HWND view = static_cast<HWND>(n.nmhdr.hwndFrom);
    if (view != npp._scintillaMainHandle && view != npp._scintillaSecondHandle) return;
    autocLog += std::string(name) + " position=" + Number(n.position) + " ch=" + Number(n.ch) +
                " text=" + (n.text ? n.text : "(null)") + " method=" + Number(n.listCompletionMethod) +
                " wParam=" + Number(static_cast<long long>(n.wParam)) + " lParam=" + Number(n.lParam) +
                " listType=" + Number(n.listType) + " caret=" + Number(Sci(view, SCI_GETCURRENTPOS)) +
                " active=" + Number(Sci(view, SCI_AUTOCACTIVE)) + "\n";
    if (n.nmhdr.code == SCN_CHARADDED && playOnChar != 0 && n.ch == playOnChar)
        Sci(view, SCI_AUTOCSHOW, 0, reinterpret_cast<LPARAM>(playList.c_str()));
    if (n.nmhdr.code == SCN_AUTOCCOMPLETED && !playAfterCompletion.empty()) {
        Sci(view, SCI_AUTOCSHOW, 0, reinterpret_cast<LPARAM>(playAfterCompletion.c_str()));
        autocLog += "shown again active=" + Number(Sci(view, SCI_AUTOCACTIVE)) + "\n";
    }
}

std::string CurrentPath() {
    wchar_t path[1024] = {};
    SendMessageW(npp._nppHandle, NPPM_GETFULLCURRENTPATH, 1024, reinterpret_cast<LPARAM>(path));
    return Utf8(path);
}

void LogEvent(const SCNotification& note) {
    if (!loggingEvents || note.nmhdr.hwndFrom != npp._nppHandle) return;
    unsigned code = note.nmhdr.code;
    if (code < 1000 || code > 1100) return;
    events += Number(code) + "\t" + Number(static_cast<long long>(note.nmhdr.idFrom)) + "\t" +
              BufferPath(static_cast<LRESULT>(note.nmhdr.idFrom)) + "\t" + CurrentPath() + "\n";
}

std::string Answer(const std::string& request) {
    size_t space = request.find(' ');
    std::string name = request.substr(0, space);
    std::string argument = space == std::string::npos ? std::string() : request.substr(space + 1);
    if (name == "state") return State();
    if (name == "files") return Files();
    if (name == "seltext") return SelectedText();
    if (name == "text") return Text();
    if (name == "menu") return Menu(argument);
    if (name == "toolbar") return Toolbar();
    if (name == "language") return Language();
    if (name == "pick") {
        PostMessageW(probeWindow, kPickItem, 0, reinterpret_cast<LPARAM>(new std::wstring(Wide(argument))));
        return "queued";
    }
    if (name == "events") return events;
    if (name == "clearevents") {
        events.clear();
        loggingEvents = true;
        return "cleared";
    }
    if (name == "enabled") return Number(IsWindowEnabled(npp._nppHandle) ? 1 : 0);
    if (name == "menuid") return Number(MenuIdOf(GetMenu(npp._nppHandle), argument));
    if (name == "notelog") {
        std::string out;
        for (const std::string& line : noteLog) out += line + "\n";
        noteLog.clear();
        return out;
    }
    if (name == "panel") return Panel();
    if (name == "views") {
        return "main=" + Number(reinterpret_cast<uintptr_t>(npp._scintillaMainHandle)) +
               "\nsecond=" + Number(reinterpret_cast<uintptr_t>(npp._scintillaSecondHandle)) + "\n";
    }
    // Markers asked for as another plugin would.
    if (name == "allocate") {
        int first = -1;
        LRESULT accepted = SendMessageW(npp._nppHandle, NPPM_ALLOCATEMARKER, static_cast<WPARAM>(atoi(argument.c_str())),
                                        reinterpret_cast<LPARAM>(&first));
        return "accepted=" + Number(accepted) + "\nfirst=" + Number(first) + "\n";
    }
    // What may open a box is done after the reply, from this window's queue.
    if (name == "open") {
        PostMessageW(probeWindow, kDeferredOpen, 0, reinterpret_cast<LPARAM>(new std::wstring(Wide(argument))));
        return "queued";
    }
    // Handled once everything posted to the editor's thread before it is.
    if (name == "sync") {
        PostMessageW(probeWindow, kSync, static_cast<WPARAM>(atol(argument.c_str())), 0);
        return "queued";
    }
    if (name == "timeopen") {
        PostMessageW(probeWindow, kTimedOpen, 0, reinterpret_cast<LPARAM>(new std::wstring(Wide(argument))));
        return "queued";
    }
    // A character typed into the current view, timed until the view and
    // the plugins that saw it are done (its list shown).
    if (name == "timechar") {
        PostMessageW(probeWindow, kTimedChar, static_cast<WPARAM>(atoi(argument.c_str())), 0);
        return "queued";
    }
    // A character typed into the bookmark panel's filter box, timed.
    if (name == "timefilterchar") {
        PostMessageW(probeWindow, kTimedFilterChar, static_cast<WPARAM>(strtoul(argument.c_str(), nullptr, 0)), 0);
        return "queued";
    }
    if (name == "timecommand") {
        PostMessageW(probeWindow, kTimedCommand, static_cast<WPARAM>(atoi(argument.c_str())), 0);
        return "queued";
    }
    if (name == "autoc") return Autocompletion();
    // The tab each view shows, and the length query of that tab's path.
    if (name == "tabs") {
        std::string out;
        for (int view = 0; view < 2; ++view) {
            LRESULT tab = SendMessageW(npp._nppHandle, NPPM_GETCURRENTDOCINDEX, 0, view);
            LRESULT buffer = tab < 0 ? 0 : SendMessageW(npp._nppHandle, NPPM_GETBUFFERIDFROMPOS, tab, view);
            LRESULT length = buffer ? SendMessageW(npp._nppHandle, NPPM_GETFULLPATHFROMBUFFERID, buffer, 0) : -2;
            out += "view" + Number(view) + "=" + Number(tab) + "\t" + Number(length) + "\t" + BufferPath(buffer) + "\n";
        }
        return out;
    }
    if (name == "autoclog") return autocLog;
    // How many items the open list holds: the list box inside the view's
    // list window (Scintilla's "ListBoxX").
    if (name == "autoccount") {
        HWND popup = nullptr;
        DWORD pid = GetCurrentProcessId();
        for (HWND w = FindWindowExW(nullptr, nullptr, L"ListBoxX", nullptr); w;
             w = FindWindowExW(nullptr, w, L"ListBoxX", nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == pid && IsWindowVisible(w)) popup = w;
        }
        HWND box = popup ? FindWindowExW(popup, nullptr, L"ListBox", nullptr) : nullptr;
        return "popup=" + Number(popup != nullptr) +
               "\ncount=" + Number(box ? SendMessageW(box, LB_GETCOUNT, 0, 0) : -1) + "\n";
    }
    // "autocselect TEXT": the open list's item that TEXT selects, by its place.
    if (name == "autocselect") {
        HWND view = CurrentView();
        if (!Sci(view, SCI_AUTOCACTIVE)) return "active=0\n";
        Sci(view, SCI_AUTOCSELECT, 0, reinterpret_cast<LPARAM>(argument.c_str()));
        return "active=1\ncurrent=" + Number(Sci(view, SCI_AUTOCGETCURRENT)) + "\ncurrentText=" + CurrentItem(view) +
               "\n";
    }
    // "autocplay CH LIST": SCN_CHARADDED of character CH shows LIST, as a
    // plugin's list; "autocnext LIST": SCN_AUTOCCOMPLETED shows LIST.
    if (name == "autocplay") {
        size_t at = argument.find(' ');
        playOnChar = atoi(argument.c_str());
        playList = at == std::string::npos ? std::string() : argument.substr(at + 1);
        autocLog.clear();
        return "armed";
    }
    if (name == "autocnext") {
        playAfterCompletion = argument;
        return "armed";
    }
    if (name == "linkmarks") return LinkMarks(static_cast<unsigned>(strtoul(argument.c_str(), nullptr, 0)));
    // "timesci MESSAGE WPARAM LPARAM": a message to the current view, timed
    // as the other requests (only messages without pointers).
    if (name == "timesci") {
        std::istringstream in(argument);
        auto* call = new TimedCall{};
        in >> call->message >> call->wParam >> call->lParam;
        PostMessageW(probeWindow, kTimedSci, 0, reinterpret_cast<LPARAM>(call));
        return "queued";
    }
    if (name == "memory") return Memory();
    // "keys VK COUNT": the presses posted; "timekeys VK COUNT": and timed.
    if (name == "keys" || name == "timekeys") {
        size_t at = argument.find(' ');
        UINT key = static_cast<UINT>(strtoul(argument.c_str(), nullptr, 0));
        long count = at == std::string::npos ? 1 : atol(argument.c_str() + at + 1);
        PostMessageW(probeWindow, name == "keys" ? kDeferredKeys : kTimedKeys, key, count);
        return "queued";
    }
    // A message to the editor's main window with numbers for both parameters.
    if (name == "send") {
        unsigned long long m = 0, w = 0, l = 0;
        sscanf(argument.c_str(), "%llu %llu %llu", &m, &w, &l);
        LRESULT result = SendMessageW(npp._nppHandle, static_cast<UINT>(m), static_cast<WPARAM>(w), static_cast<LPARAM>(l));
        return "result=" + Number(result) + "\n";
    }
    // The same with lParam a buffer of N bytes, each 0xCD at first (zeros
    // follow, so a text read from it ends), and the buffer's first N bytes
    // afterwards in hexadecimal.
    if (name == "sendbuf") {
        unsigned long long m = 0, w = 0, size = 0;
        sscanf(argument.c_str(), "%llu %llu %llu", &m, &w, &size);
        if (size > 4096) size = 4096;
        std::vector<unsigned char> buffer(8192, 0);
        memset(buffer.data(), 0xCD, static_cast<size_t>(size));
        LRESULT result = SendMessageW(npp._nppHandle, static_cast<UINT>(m), static_cast<WPARAM>(w),
                                      reinterpret_cast<LPARAM>(buffer.data()));
        std::string hex;
        char pair[4];
        for (size_t i = 0; i < size; ++i) {
            snprintf(pair, sizeof pair, "%02x", buffer[i]);
            hex += pair;
        }
        return "result=" + Number(result) + "\nbytes=" + hex + "\n";
    }
    if (name == "countstart") {
        allCounts.clear();
        spanCounts.clear();
        sequence.clear();
        QueryPerformanceCounter(&countStart);
        spanCounted = false;
        if (!countHook) countHook = SetWindowsHookExW(WH_CALLWNDPROC, CountSent, nullptr, GetCurrentThreadId());
        return countHook ? "counting" : "no hook";
    }
    if (name == "counts") {
        if (countHook) UnhookWindowsHookEx(countHook);
        countHook = nullptr;
        std::string out = CountLines("all", allCounts);
        if (spanCounted) out += CountLines("span", spanCounts);
        return out;
    }
    if (name == "countsequence") {
        std::string out;
        for (const std::string& key : sequence) out += key + "\n";
        return out;
    }
    if (name == "mainmenu") {
        std::string out;
        ListMenu(GetMenu(npp._nppHandle), std::string(), &out);
        return out;
    }
    if (name == "notes") {
        std::string out;
        for (const std::string& line : notes) out += line + "\n";
        notes.clear();
        return out;
    }
    if (name == "key") {
        size_t at = argument.find(' ');
        UINT key = static_cast<UINT>(strtoul(argument.c_str(), nullptr, 0));
        PostMessageW(probeWindow, kDeferredKey, key,
                     reinterpret_cast<LPARAM>(new std::string(at == std::string::npos ? "" : argument.substr(at + 1))));
        return "queued";
    }
    return "unknown request";
}

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COPYDATA: {
        auto* data = reinterpret_cast<COPYDATASTRUCT*>(lParam);
        if (!data || data->dwData != kProbeRequest) return FALSE;
        LARGE_INTEGER begin{}, end{};
        QueryPerformanceCounter(&begin);
        const bool nested = answering;
        answering = true;
        std::string request(static_cast<const char*>(data->lpData), data->cbData);
        std::string reply = Answer(request);
        COPYDATASTRUCT answer{kProbeReply, static_cast<DWORD>(reply.size()), reply.empty() ? nullptr : &reply[0]};
        SendMessageW(reinterpret_cast<HWND>(wParam), WM_COPYDATA, reinterpret_cast<WPARAM>(window),
                     reinterpret_cast<LPARAM>(&answer));
        answering = nested;
        QueryPerformanceCounter(&end);
        if (timing && !nested) answeringTicks += end.QuadPart - begin.QuadPart;
        return TRUE;
    }
    case kDeferredOpen: {
        auto* path = reinterpret_cast<std::wstring*>(lParam);
        SendMessageW(npp._nppHandle, NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(path->c_str()));
        delete path;
        return 0;
    }
    case kDeferredKey: {
        auto* modifiers = reinterpret_cast<std::string*>(lParam);
        PostKey(static_cast<UINT>(wParam), *modifiers);
        delete modifiers;
        return 0;
    }
    case kTimedOpen: {
        auto* path = reinterpret_cast<std::wstring*>(lParam);
        StartTiming();
        SendMessageW(npp._nppHandle, NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(path->c_str()));
        EndTimingOnceHandled();
        delete path;
        return 0;
    }
    case kTimedChar:
        StartTiming();
        SendMessageW(CurrentView(), WM_CHAR, wParam, 1);
        EndTimingOnceHandled();
        return 0;
    case kTimedCommand:
        StartTiming();
        SendMessageW(npp._nppHandle, WM_COMMAND, wParam, 0);
        EndTimingOnceHandled();
        return 0;
    case kTimedFilterChar: {
        HWND list = FindDescendant(npp._nppHandle, L"SysListView32", 1003);
        HWND filter = list ? GetDlgItem(GetParent(list), 1010) : nullptr;
        StartTiming();
        if (filter) SendMessageW(filter, WM_CHAR, wParam, 1);
        EndTimingOnceHandled();
        return 0;
    }
    case kTimedEnd:
        timedMicroseconds = MicrosecondsSinceStart();
        if (countHook) {
            spanCounts = allCounts;
            spanCounted = true;
            sequence.push_back("(the span ends)");
        }
        ++timedCount;
        CheckIdle();
        return 0;
    case kIdleCheck:
        CheckIdle();
        return 0;
    case kDeferredKeys:
        PostKeys(static_cast<UINT>(wParam), static_cast<long>(lParam));
        return 0;
    case kTimedSci: {
        auto* call = reinterpret_cast<TimedCall*>(lParam);
        StartTiming();
        Sci(CurrentView(), call->message, call->wParam, call->lParam);
        EndTimingOnceHandled();
        delete call;
        return 0;
    }
    case kPickItem: {
        auto* text = reinterpret_cast<std::wstring*>(lParam);
        picked = PickComboItem(*text) ? 1 : 0;
        delete text;
        return 0;
    }
    case kTimedKeys:
        StartTiming();
        PostKeys(static_cast<UINT>(wParam), static_cast<long>(lParam));
        EndTimingOnceHandled();
        return 0;
    case kSync:
        synced = static_cast<long>(wParam);
        return 0;
    case kRestoreKeys:
        SetKeyboardState(savedKeys);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Nothing() {}

int ViewOf(const void* window) {
    if (window == npp._scintillaMainHandle) return 0;
    if (window == npp._scintillaSecondHandle) return 1;
    return 2;
}

void LogNotification(const SCNotification& note) {
    unsigned code = note.nmhdr.code;
    bool wanted = (code >= 2000 && code < 2100) || code == NPPN_FILEOPENED ||
                  code == NPPN_BUFFERACTIVATED || code == NPPN_GLOBALMODIFIED;
    if (!wanted || noteLog.size() >= kNoteLogLimit) return;
    std::string words;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&note);
    for (size_t at = sizeof note.nmhdr; at + 4 <= sizeof note; at += 4) {
        int word = 0;
        memcpy(&word, bytes + at, 4);
        if (word != 0) words += " " + Number(static_cast<long long>(at)) + ":" + Number(word);
    }
    noteLog.push_back(Number(code) + " " + Number(ViewOf(note.nmhdr.hwndFrom)) + " " + Number(note.updated) + " " +
                      Number(note.modificationType) + words);
}

std::string FromName(const void* from) {
    if (from == npp._nppHandle) return "main";
    if (from == npp._scintillaMainHandle) return "view0";
    if (from == npp._scintillaSecondHandle) return "view1";
    return "other:" + Number(reinterpret_cast<uintptr_t>(from));
}

void Note(const SCNotification& n) {
    if (notes.size() >= kMostNotes) return;
    notes.push_back(Number(n.nmhdr.code) + "\t" + FromName(n.nmhdr.hwndFrom) + "\t" + Number(n.nmhdr.idFrom) + "\t" +
                    Number(n.modificationType) + "\t" + Number(n.position) + "\t" + Number(n.length));
}

}  // namespace

extern "C" {

__declspec(dllexport) void setInfo(NppData data) {
    npp = data;
    WNDCLASSW type{};
    type.lpfnWndProc = ProbeProc;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = QS_PROBE_CLASS;
    RegisterClassW(&type);
    probeWindow = CreateWindowW(QS_PROBE_CLASS, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, type.hInstance, nullptr);
    languageAtSetInfo = AskLanguage();
}

__declspec(dllexport) const wchar_t* getName() { return L"QsProbe"; }

// The array is static because the editor receives a pointer to it that must remain valid after the
// call.
__declspec(dllexport) FuncItem* getFuncsArray(int* count) {
    lstrcpyW(items[0]._itemName, L"Probe");
    items[0]._pFunc = Nothing;
    *count = 1;
    return items;
}

__declspec(dllexport) void beNotified(SCNotification* note) {
    if (!note) return;
    LogEvent(*note);
    LogNotification(*note);
    Note(*note);
    switch (note->nmhdr.code) {
    case NPPN_READY: ready = true; break;
    case SCN_UPDATEUI: ++updates; break;
    case SCN_DOUBLECLICK: ++doubleClicks; break;
    case NPPN_FILEOPENED: ++opened; break;
    case NPPN_BUFFERACTIVATED: ++activated; break;
    case NPPN_NATIVELANGCHANGED: {
        ++languageChanges;
        languageAtChange = AskLanguage();
        languageChangeHeader = std::string(note->nmhdr.hwndFrom == npp._nppHandle ? "main" : "other") + "\t" +
                               Number(static_cast<long long>(note->nmhdr.idFrom));
        menuAtLanguageChange.clear();
        std::string menu = Menu("Quillstone");
        for (size_t start = 0, end; start < menu.size(); start = end + 1) {
            end = menu.find('\n', start);
            menuAtLanguageChange += "changeMenu=" + menu.substr(start, end - start) + "\n";
        }
        break;
    }
    }
    NoteAutocompletion(*note);
}

__declspec(dllexport) LRESULT messageProc(UINT, WPARAM, LPARAM) { return TRUE; }

// Tells the editor that the plugin uses wide strings, as getName and the menu item do.
__declspec(dllexport) BOOL isUnicode() { return TRUE; }

}
