// QsProbe.dll: a test tool, never shipped. Loaded by the real editor beside
// Quillstone, it answers the suite's driver about what only the editor's own
// process can read (paths, menus, the toolbar, the panel, text) and does for
// it what needs a pointer (opening a file) or the editor's own thread (a key
// with its modifiers held).
#include <windows.h>
#include <commctrl.h>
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
long synced = 0;
// The benchmark's spans: from the request until the editor has handled it
// and everything it posted meanwhile.
LARGE_INTEGER timedStart{};
long long timedMicroseconds = -1;
long timedCount = 0;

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
BYTE savedKeys[256];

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
    put("timed", Number(timedMicroseconds));
    put("timedCount", Number(timedCount));
    return out;
}

// One line per open document: view index, tab index, full path.
std::string Files() {
    std::string out;
    for (int view = 0; view < 2; ++view) {
        LRESULT count = SendMessageW(npp._nppHandle, NPPM_GETNBOPENFILES, 0, view + 1);
        for (LRESULT i = 0; i < count; ++i) {
            LRESULT buffer = SendMessageW(npp._nppHandle, NPPM_GETBUFFERIDFROMPOS, i, view);
            if (!buffer) continue;
            out += Number(view) + "\t" + Number(i) + "\t" + BufferPath(buffer) + "\n";
        }
    }
    return out;
}

std::string SelectedText() {
    HWND view = CurrentView();
    LRESULT length = Sci(view, SCI_GETSELTEXT, 0, 0);
    std::string text(length + 1, '\0');
    Sci(view, SCI_GETSELTEXT, 0, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(strlen(text.c_str()));
    return text;
}

std::string Text() {
    HWND view = CurrentView();
    LRESULT length = Sci(view, SCI_GETLENGTH);
    std::string text(length + 1, '\0');
    Sci(view, SCI_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(length);
    return text;
}

// The items of the submenu named `name` in the Plugins menu: id, text, checked.
std::string Menu(const std::string& name) {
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
            out += Number(static_cast<int>(GetMenuItemID(sub, j))) + "\t" + Utf8(item) + "\t" +
                   ((state & MF_CHECKED) ? "1" : "0") + "\n";
        }
    }
    return out;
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

BOOL CALLBACK MatchChild(HWND child, LPARAM data) {
    auto* s = reinterpret_cast<Search*>(data);
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (lstrcmpiW(name, s->className) != 0 || (s->id >= 0 && GetDlgCtrlID(child) != s->id)) return TRUE;
    s->found = child;
    return FALSE;
}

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
long DrawnWidth(HWND control) {
    wchar_t text[256] = {};
    int length = GetWindowTextW(control, text, 256);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text, length, &extent);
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
// text), the list view's lines (LVM_GETITEMCOUNT, LVM_GETITEMTEXT) with their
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
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&r), 2);
        out += "control=" + Number(GetDlgCtrlID(child)) + "\t" + Utf8(name) + "\t" +
               Number(IsWindowVisible(child) ? 1 : 0) + "\t" + Rect(r) + "\t" + Number(DrawnWidth(child)) + "\n";
    }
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

// Holds the named modifiers down in this thread's key state, posts the key
// to the focused window (or the current view), then lets the modifiers go
// once the key's messages have been handled: the editor's accelerators and
// its views read the modifiers from that state.
void PostKey(UINT key, const std::string& modifiers) {
    GetKeyboardState(savedKeys);
    BYTE keys[256];
    memcpy(keys, savedKeys, sizeof keys);
    bool alt = modifiers.find('A') != std::string::npos;
    if (modifiers.find('C') != std::string::npos) keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    if (modifiers.find('S') != std::string::npos) keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
    if (alt) keys[VK_MENU] = keys[VK_LMENU] = 0x80;
    SetKeyboardState(keys);
    HWND target = GetFocus();
    if (!target) target = CurrentView();
    UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16) | (alt ? 0x20000000 : 0);
    LPARAM up = down | 0xC0000000;
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, up);
    PostMessageW(probeWindow, kRestoreKeys, 0, 0);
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
    // A character typed into the bookmark panel's filter box, timed.
    if (name == "timefilterchar") {
        PostMessageW(probeWindow, kTimedChar, static_cast<WPARAM>(strtoul(argument.c_str(), nullptr, 0)), 0);
        return "queued";
    }
    if (name == "timecommand") {
        PostMessageW(probeWindow, kTimedCommand, static_cast<WPARAM>(atoi(argument.c_str())), 0);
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
    if (name == "memory") return "committedprivate=" + Number(static_cast<long long>(CommittedPrivateBytes())) + "\n";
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
    case kTimedCommand:
        StartTiming();
        SendMessageW(npp._nppHandle, WM_COMMAND, wParam, 0);
        EndTimingOnceHandled();
        return 0;
    case kTimedChar: {
        HWND list = FindDescendant(npp._nppHandle, L"SysListView32", 1003);
        HWND filter = list ? GetDlgItem(GetParent(list), 1010) : nullptr;
        StartTiming();
        if (filter) SendMessageW(filter, WM_CHAR, wParam, 1);
        EndTimingOnceHandled();
        return 0;
    }
    case kTimedEnd: {
        LARGE_INTEGER now{}, frequency{};
        QueryPerformanceCounter(&now);
        QueryPerformanceFrequency(&frequency);
        timing = false;
        timedMicroseconds = (now.QuadPart - timedStart.QuadPart - answeringTicks) * 1000000 / frequency.QuadPart;
        if (countHook) {
            spanCounts = allCounts;
            spanCounted = true;
            sequence.push_back("(the span ends)");
        }
        ++timedCount;
        return 0;
    }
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
}

__declspec(dllexport) const wchar_t* getName() { return L"QsProbe"; }

__declspec(dllexport) FuncItem* getFuncsArray(int* count) {
    lstrcpyW(items[0]._itemName, L"Probe");
    items[0]._pFunc = Nothing;
    *count = 1;
    return items;
}

__declspec(dllexport) void beNotified(SCNotification* note) {
    if (!note) return;
    Note(*note);
    switch (note->nmhdr.code) {
    case NPPN_READY: ready = true; break;
    case SCN_UPDATEUI: ++updates; break;
    case SCN_DOUBLECLICK: ++doubleClicks; break;
    case NPPN_FILEOPENED: ++opened; break;
    case NPPN_BUFFERACTIVATED: ++activated; break;
    }
}

__declspec(dllexport) LRESULT messageProc(UINT, WPARAM, LPARAM) { return TRUE; }

__declspec(dllexport) BOOL isUnicode() { return TRUE; }

}
