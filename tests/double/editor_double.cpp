// The editor double's windows, the loading of the plugin, its records and the
// message loop.
#include "tests/double/double_state.h"

#include <gtest/gtest.h>

namespace dbl {

namespace {

// The two classes keep different things in GWLP_USERDATA: the main window a State pointer, a view
// a ViewSlot pointer. Each procedure casts to its own type, so the two must not be swapped.
const wchar_t kMainClass[] = L"QuillstoneDoubleEditor";
const wchar_t kViewClass[] = L"QuillstoneDoubleScintilla";

// WM_COMMAND (0x0111) lies below WM_USER (0x0400) and so has to be named on its own; other system
// messages such as painting stay out of the records and go to DefWindowProcW.
bool Logged(UINT message) { return message >= WM_USER || message == WM_COMMAND; }

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null while CreateWindowExW runs and again once the destructor has cleared it; messages in
    // those times get the default handling.
    auto* state = reinterpret_cast<EditorDouble::State*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Taken before the Logged test, so the double's own message never shows up in the records.
    if (state && message == kBoxActionMessage) {
        RunBoxAction(*state, reinterpret_cast<HWND>(lParam));
        return 0;
    }
    if (!state || !Logged(message)) return DefWindowProcW(window, message, wParam, lParam);
    state->logEditorMessage(message, wParam, lParam);
    // A command is recorded and answered with 0; it does not reach the message model.
    if (message == WM_COMMAND) return 0;
    return HandleEditorMessage(*state, message, wParam, lParam);
}

// The price the real views charge for a message that crosses the window
// system: spent, not slept, so that it shows in the caller's time.
void BusyWait(int microseconds) {
    if (microseconds <= 0) return;
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    // Multiplying before dividing keeps the fraction of the frequency: at 10,000,000 ticks a
    // second, 50 microseconds give 500 ticks. Dividing first would turn 3,579,545 ticks a second
    // into 3 a microsecond.
    const LONGLONG ticks = frequency.QuadPart * microseconds / 1000000;
    do {
        QueryPerformanceCounter(&now);
    } while (now.QuadPart - start.QuadPart < ticks);
}

LRESULT CALLBACK ViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* slot = reinterpret_cast<ViewSlot*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (slot && message == kDeferredUpdateMessage) {
        // An update that is no longer pending when the message arrives is not sent a second time.
        if (slot->state->updatePending[slot->index]) slot->state->sendUpdateUI(slot->index, 0);
        return 0;
    }
    if (!slot || !Logged(message)) return DefWindowProcW(window, message, wParam, lParam);
    // Only this route pays the cost; ViewDirectFunction calls the same model without it, so a
    // caller's time shows which route it took.
    BusyWait(slot->state->sentViewCostMicroseconds);
    slot->state->logViewMessage(window, message, wParam, lParam);
    if (message == WM_COMMAND) return 0;
    return HandleViewMessage(*slot->state, slot->index, message, wParam, lParam);
}

void RegisterClasses() {
    // The classes belong to the process, not to one double, so a second double in the same test
    // program must not register them again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    WNDCLASSEXW main = {};
    main.cbSize = sizeof main;
    main.lpfnWndProc = MainWindowProc;
    main.hInstance = GetModuleHandleW(nullptr);
    main.lpszClassName = kMainClass;
    main.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    RegisterClassExW(&main);
    // Copied from the main class; just the procedure and the name differ.
    WNDCLASSEXW view = main;
    view.lpfnWndProc = ViewWindowProc;
    view.lpszClassName = kViewClass;
    RegisterClassExW(&view);
}

}  // namespace

// The same model as the window procedure, without the window system; the
// slot is cleared when the double goes, so a late call answers 0.
intptr_t __cdecl ViewDirectFunction(intptr_t pointer, unsigned int message, uintptr_t wParam, intptr_t lParam) {
    auto* slot = reinterpret_cast<ViewSlot*>(pointer);
    if (!slot || !slot->state) return 0;
    EditorDouble::State& s = *slot->state;
    // The address of this call's own parameter goes into the record, which tells where on the
    // stack the call's arguments lay.
    s.logViewMessage(s.views[slot->index], message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam),
                     Route::Direct, reinterpret_cast<uintptr_t>(&pointer));
    return HandleViewMessage(s, slot->index, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

// --- the message log

void EditorDouble::State::count(UINT message) {
    if (message < kLowCountLimit) {
        // The table for low message numbers is made on first use, and clearRecords empties it
        // again, so an empty table stands for all zeros. Higher numbers are sparse and go into a
        // map.
        if (lowCounts.empty()) lowCounts.assign(kLowCountLimit, 0);
        ++lowCounts[message];
    } else {
        ++highCounts[message];
    }
}

void EditorDouble::State::logEditorMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    count(message);
    SentMessage sent;
    sent.window = main;
    sent.message = message;
    sent.wParam = wParam;
    sent.lParam = lParam;
    // Noted at the moment of sending, so a test can tell messages sent during a save from those
    // sent outside one.
    sent.savesInProgress = savesInProgress;
    toEditor.push_back(sent);
}

void EditorDouble::State::logViewMessage(HWND view, UINT message, WPARAM wParam, LPARAM lParam, Route route,
                                         uintptr_t argumentsAt) {
    // Counted before the limit is checked: with a limit of 0 no entry is kept, yet countSent and
    // viewMessageCount still answer in full.
    count(message);
    ++viewMessages;
    if (route == Route::Direct) ++directViewMessages;
    if (toViews.size() >= viewLogLimit) return;
    SentMessage sent;
    sent.window = view;
    sent.message = message;
    sent.wParam = wParam;
    sent.lParam = lParam;
    sent.route = route;
    sent.argumentsAt = argumentsAt;
    toViews.push_back(sent);
}

// --- life

EditorDouble::EditorDouble() : state_(new State) {
    State& s = *state_;
    // start() reaches nppData() through this pointer, so it must be set before a plugin is loaded.
    s.self = this;
    // Up to 1024 documents can be added without the vector moving them, which keeps references
    // such as `Document& d` valid meanwhile. Past that, adding one may leave older references
    // dangling.
    s.docs.reserve(1024);
    RegisterClasses();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    s.main = CreateWindowExW(0, kMainClass, L"Notepad++ (double)", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 800,
                             600, nullptr, nullptr, instance, nullptr);
    // Set after creation, so messages sent by CreateWindowExW itself are not logged.
    SetWindowLongPtrW(s.main, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&s));
    for (int v = 0; v < kViewCount; ++v) {
        // Only the first two views are visible, and only these two are handed to the plugin by
        // nppData().
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (v < 2 ? WS_VISIBLE : 0);
        // For a child window the menu argument is its control id: view 0 gets id 1, view 1 gets id
        // 2.
        s.views[v] = CreateWindowExW(0, kViewClass, L"", style, v * 400, 0, 400, 600, s.main,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(v + 1)), instance, nullptr);
        s.slots[v].state = &s;
        s.slots[v].index = v;
        // The slot's address is what ViewWindowProc reads back; it lies inside the State, so it
        // lives as long as the double.
        SetWindowLongPtrW(s.views[v], GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&s.slots[v]));
    }
    // A new double starts with the margins from before 8.4.6; setEditorVersion chooses again.
    s.setMargins(false);
    RegisterForMessageBoxes(&s);
    RegisterForDebugOutput(&s);
}

EditorDouble::~EditorDouble() {
    State& s = *state_;
    // First of all, so that message boxes and debug output no longer find a state that is being
    // taken apart.
    UnregisterForDebugOutput(&s);
    UnregisterForMessageBoxes(&s);
    for (int v = 0; v < kViewCount; ++v) {
        // Both ways into a view are cut: the window procedure finds no slot, and the direct
        // function finds a slot without a state. Whatever the plugin sends while the windows and
        // its library go is then neither logged nor modelled.
        SetWindowLongPtrW(s.views[v], GWLP_USERDATA, 0);
        s.slots[v].state = nullptr;
    }
    SetWindowLongPtrW(s.main, GWLP_USERDATA, 0);
    // Destroying the windows ends the timers set on them; the plugin ends its
    // own timer window when its library is freed.
    DestroyWindow(s.main);
    if (s.pluginsMenu) DestroyMenu(s.pluginsMenu);
    // Null when the plugin came through attach(). The library goes before the state is deleted,
    // because the plugin's unloading code may still call into the double.
    if (s.library) FreeLibrary(s.library);
    delete state_;
}

// --- another plugin's timers

namespace {

// A view's root is the main window, which holds the double's state.
void CALLBACK OtherPluginTick(HWND window, UINT, UINT_PTR id, DWORD) {
    auto* state = reinterpret_cast<EditorDouble::State*>(GetWindowLongPtrW(GetAncestor(window, GA_ROOT), GWLP_USERDATA));
    // Ticks are kept by window and id together, so the same id on two windows counts apart. The
    // first tick creates the entry at 0 and raises it to 1.
    if (state) ++state->otherPluginTicks[{window, id}];
}

}  // namespace

void EditorDouble::startOtherPluginTimer(HWND window, UINT_PTR id, UINT periodMs) {
    // With a callback given, DispatchMessageW calls it directly and the window procedure sees no
    // WM_TIMER. Ticks therefore need a running message loop, such as pump(). Starting the same id
    // on the same window again replaces the timer.
    SetTimer(window, id, periodMs, OtherPluginTick);
}

int EditorDouble::otherPluginTicks(HWND window, UINT_PTR id) const {
    // Looked up with find, so asking about a timer that has not ticked answers 0 without adding an
    // entry.
    auto found = state_->otherPluginTicks.find({window, id});
    return found == state_->otherPluginTicks.end() ? 0 : found->second;
}

HMODULE EditorDouble::library() const { return state_->library; }

HWND EditorDouble::mainWindow() const { return state_->main; }
HWND EditorDouble::view(int which) const { return which >= 0 && which < kViewCount ? state_->views[which] : nullptr; }

NppData EditorDouble::nppData() const {
    NppData data;
    data._nppHandle = state_->main;
    data._scintillaMainHandle = state_->views[0];
    data._scintillaSecondHandle = state_->views[1];
    return data;
}

// --- loading the plugin

bool PluginApiFromLibrary(HMODULE library, PluginApi* api) {
    api->setInfo = reinterpret_cast<void (*)(NppData)>(GetProcAddress(library, "setInfo"));
    api->getName = reinterpret_cast<const wchar_t* (*)()>(GetProcAddress(library, "getName"));
    api->getFuncsArray = reinterpret_cast<FuncItem* (*)(int*)>(GetProcAddress(library, "getFuncsArray"));
    api->beNotified = reinterpret_cast<void (*)(SCNotification*)>(GetProcAddress(library, "beNotified"));
    api->messageProc = reinterpret_cast<LRESULT (*)(UINT, WPARAM, LPARAM)>(GetProcAddress(library, "messageProc"));
    api->isUnicode = reinterpret_cast<BOOL (*)()>(GetProcAddress(library, "isUnicode"));
    // GetProcAddress gives null for a missing export; one missing out of the six makes the answer
    // false, with the table partly filled.
    return api->setInfo && api->getName && api->getFuncsArray && api->beNotified && api->messageProc &&
           api->isUnicode;
}

bool EditorDouble::loadDll(const std::wstring& dllPath) {
    HMODULE library = LoadLibraryW(dllPath.c_str());
    if (!library) return false;
    PluginApi api;
    // start() is not called when an export is missing. It stores the table before asking
    // isUnicode, so after a refusal the stored pointers have to be emptied, or they would point
    // into the library freed below.
    if (!PluginApiFromLibrary(library, &api) || !state_->start(api)) {
        state_->api = PluginApi();
        FreeLibrary(library);
        return false;
    }
    // The old library is freed only after the new one has started. When both are the same DLL, its
    // load count goes from 1 to 2 and back to 1, and it stays loaded.
    if (state_->library) FreeLibrary(state_->library);
    state_->library = library;
    return true;
}

// For a plugin linked into the test: there is no library to free later, and start() skips any
// function the table leaves null.
void EditorDouble::attach(const PluginApi& api) { state_->start(api); }

// The real editor's order: isUnicode (a plugin answering FALSE is not
// loaded), getName, setInfo, getFuncsArray, then the toolbar and ready
// notifications.
bool EditorDouble::State::start(const PluginApi& plugin) {
    api = plugin;
    if (api.isUnicode && !api.isUnicode()) return false;
    const wchar_t* name = api.getName ? api.getName() : nullptr;
    pluginName = name ? name : L"";
    if (api.setInfo) api.setInfo(self->nppData());
    itemCount = 0;
    items = api.getFuncsArray ? api.getFuncsArray(&itemCount) : nullptr;
    // Without an array the count the plugin wrote is dropped, so the loops over the items never
    // index a null pointer.
    if (!items) itemCount = 0;
    keymap.clear();
    loadedNames.clear();
    // An item without a handler is a separator: it takes no id (measured in
    // Notepad++ 8.9.7: the menu's separator has id 0 and the next command
    // the id after the one before it), and its record is left alone.
    int nextId = kFirstCommandId;
    for (int i = 0; i < itemCount; ++i) {
        // Copied for separators too, which keeps loadedNames in step with the item indexes. Menu
        // labels come from these copies, not from the plugin's array.
        loadedNames.push_back(items[i]._itemName);
        if (!items[i]._pFunc) continue;
        // With a first id of N, the items command, separator, command get N, nothing and N + 1.
        items[i]._cmdID = nextId++;
        // A copy of the plugin's default key: setUserShortcut changes this map and leaves the
        // plugin's own record as it was.
        if (items[i]._pShKey) keymap[i] = *items[i]._pShKey;
    }
    // After the ids are given, since the menu entries carry them, and before the notifications, so
    // that a plugin handling those finds its menu in place.
    buildPluginsMenu();
    send(main, 0, NPPN_TBMODIFICATION);
    send(main, 0, NPPN_READY);
    return true;
}

const PluginApi& EditorDouble::api() const { return state_->api; }
std::wstring EditorDouble::pluginName() const { return state_->pluginName; }
FuncItem* EditorDouble::funcItems() const { return state_->items; }
int EditorDouble::funcCount() const { return state_->itemCount; }

int EditorDouble::commandId(int index) const {
    // -1 stands for an index out of range. For a separator the answer is whatever its untouched
    // record holds.
    return index >= 0 && index < state_->itemCount ? state_->items[index]._cmdID : -1;
}

void EditorDouble::runCommand(int index) {
    // Pending view updates reach the plugin before the command runs; this happens even when the
    // index turns out to be invalid.
    state_->flushUpdates();
    if (index < 0 || index >= state_->itemCount || !state_->items[index]._pFunc) return;
    state_->items[index]._pFunc();
}

namespace {

// The key's name as the editor writes it in its menus.
std::wstring KeyName(const ShortcutKey& key) {
    std::wstring name;
    if (key._isCtrl) name += L"Ctrl+";
    if (key._isAlt) name += L"Alt+";
    if (key._isShift) name += L"Shift+";
    switch (key._key) {
    case VK_LEFT: return name + L"Left";
    case VK_RIGHT: return name + L"Right";
    case VK_UP: return name + L"Up";
    case VK_DOWN: return name + L"Down";
    case VK_RETURN: return name + L"Enter";
    default: break;
    }
    // The virtual key codes of letters and digits equal their upper-case ASCII characters, so the
    // code can be written as it is.
    if ((key._key >= 'A' && key._key <= 'Z') || (key._key >= '0' && key._key <= '9'))
        return name + static_cast<wchar_t>(key._key);
    // The F keys have consecutive codes: VK_F5 - VK_F1 + 1 is 5, which gives F5.
    if (key._key >= VK_F1 && key._key <= VK_F12) return name + L"F" + std::to_wstring(key._key - VK_F1 + 1);
    // A key without a name here is written by its number, so code 186 becomes #186.
    return name + L"#" + std::to_wstring(key._key);
}

bool SameKey(const ShortcutKey& a, bool ctrl, bool alt, bool shift, unsigned char key) {
    // The modifiers must match exactly: Ctrl+Alt+K does not fire an item bound to Ctrl+K.
    return a._isCtrl == ctrl && a._isAlt == alt && a._isShift == shift && a._key == key;
}

}  // namespace

bool EditorDouble::shortcut(int index, ShortcutKey* key) const {
    auto found = state_->keymap.find(index);
    // Without a shortcut `*key` is left alone. A null `key` just asks whether there is one.
    if (found == state_->keymap.end()) return false;
    if (key) *key = found->second;
    return true;
}

void EditorDouble::setUserShortcut(int index, const ShortcutKey* key) {
    State& s = *state_;
    if (key)
        s.keymap[index] = *key;
    else
        s.keymap.erase(index);
    // A null key has removed the entry, and then the rewritten label loses its key part.
    for (int i = 0; i < s.itemCount; ++i) s.writeMenuLabel(i);
}

// The text only: the item's check mark stays.
void EditorDouble::State::writeMenuLabel(int index) {
    // A separator has no id of its own to find it by, so it is skipped.
    if (!pluginsMenu || index < 0 || index >= itemCount || !items[index]._pFunc) return;
    std::wstring label = menuLabel(index);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = &label[0];
    // FALSE means the item is found by command id, and that search goes into submenus; the items
    // hang one level below pluginsMenu.
    SetMenuItemInfoW(pluginsMenu, static_cast<UINT>(items[index]._cmdID), FALSE, &info);
}

std::wstring EditorDouble::State::menuLabel(int index) const {
    std::wstring text = index < static_cast<int>(loadedNames.size()) ? loadedNames[index] : std::wstring();
    auto found = keymap.find(index);
    // Windows sets the text after a tab in the menu's shortcut column. An item named Open with
    // Ctrl+F5 reads Open, a tab, Ctrl+F5.
    if (found != keymap.end()) text += L"\t" + KeyName(found->second);
    return text;
}

void EditorDouble::State::buildPluginsMenu() {
    // Destroying the outer menu takes its submenu along, so a second load leaves no old menu
    // behind.
    if (pluginsMenu) DestroyMenu(pluginsMenu);
    pluginsMenu = CreatePopupMenu();
    HMENU own = CreatePopupMenu();
    for (int i = 0; i < itemCount; ++i) {
        if (!items[i]._pFunc) {
            AppendMenuW(own, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // The plugin's initial check is read only here; writeMenuLabel does not touch the check
        // mark later.
        UINT flags = MF_STRING | (items[i]._init2Check ? MF_CHECKED : MF_UNCHECKED);
        AppendMenuW(own, flags, static_cast<UINT_PTR>(items[i]._cmdID), menuLabel(i).c_str());
    }
    // With MF_POPUP the id argument is the submenu's handle. From here on the outer menu owns it.
    AppendMenuW(pluginsMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(own), pluginName.c_str());
}

std::wstring EditorDouble::menuText(int index) const {
    const State& s = *state_;
    if (index < 0 || index >= s.itemCount || !s.pluginsMenu) return std::wstring();
    wchar_t text[256] = {};
    // The text comes from the menu itself, with the tab and the key, and is cut at 255 characters.
    GetMenuStringW(s.pluginsMenu, static_cast<UINT>(s.items[index]._cmdID), text, 256, MF_BYCOMMAND);
    return text;
}

HMENU EditorDouble::pluginsMenu() const { return state_->pluginsMenu; }

bool EditorDouble::pressKey(bool ctrl, bool alt, bool shift, unsigned char key) {
    for (const auto& entry : state_->keymap) {
        if (!SameKey(entry.second, ctrl, alt, shift, key)) continue;
        // Returning right after the command matters: its handler may change the keymap, and the
        // loop must not go on over a changed map. One press runs at most one command.
        runCommand(entry.first);
        return true;
    }
    return false;
}

void EditorDouble::shutDown(const std::function<void()>& whileClosing) {
    State& s = *state_;
    s.flushUpdates();
    s.send(s.main, 0, NPPN_BEFORESHUTDOWN);
    if (whileClosing) whileClosing();
    s.flushUpdates();
    // Goes by index and reads the size each round, since closing a document notifies the plugin
    // and the list may grow meanwhile. Each open document is made active before it is closed.
    for (size_t i = 0; i < s.docs.size(); ++i) {
        if (s.docs[i].closed) continue;
        activate(static_cast<int>(i));
        s.closeDocument(static_cast<int>(i));
    }
    s.flushUpdates();
    s.send(s.main, 0, NPPN_SHUTDOWN);
    // Set after the last notification, so the plugin still sees a running editor while it handles
    // NPPN_SHUTDOWN.
    s.shutDown = true;
}

// --- answers

void EditorDouble::setAllocateMarkerAnswer(bool accept, int first) {
    state_->allocateAccept = accept;
    state_->allocateNext = first;
}
void EditorDouble::setLocalization(const std::string& fileName) { state_->localization = fileName; }

void EditorDouble::switchLanguage(const std::string& fileName) {
    State& s = *state_;
    s.flushUpdates();
    s.localization = fileName;
    // The labels go back to the names copied at loading, before the plugin is told. A plugin that
    // writes translated labels on the notification thus has the last word.
    for (int i = 0; i < s.itemCount; ++i) s.writeMenuLabel(i);
    s.send(s.main, 0, NPPN_NATIVELANGCHANGED);
}

void EditorDouble::setNppVersion(LRESULT version) {
    // From now on versionAnswer gives this number unchanged, whether padding was asked for or not.
    // The dark mode colours count as unanswered, and localizationAnswer no longer looks at a
    // version.
    state_->haveEditorVersion = false;
    state_->nppVersion = version;
}

namespace {

// The low word as the editor pads it: 8.4.6 is 460.
int PaddedMinor(int minor, int patch) { return minor * 100 + patch * 10; }

bool AtLeast(int major, int paddedMinor, int wantedMajor, int wantedMinor) {
    // The minor part counts only when the majors are equal: 9.0 is at least 8.7 although 0 is
    // below 700.
    return major != wantedMajor ? major > wantedMajor : paddedMinor >= wantedMinor;
}

const int kFirstPaddingMinor = 410;          // 8.4.1
const int kFirstDarkModeMinor = 410;         // 8.4.1: the dark colours are asked
const int kFirstChangeHistoryMinor = 460;    // 8.4.6
const int kFirstWideRangeMinor = 300;        // 8.3: pointer-sized positions in Sci_TextRange on x64
const int kFirstLocalizationMinor = 700;     // 8.7: NPPM_GETNATIVELANGFILENAME

}  // namespace

void EditorDouble::setEditorVersion(int major, int minor, int patch) {
    State& s = *state_;
    s.haveEditorVersion = true;
    s.versionMajor = major;
    s.versionMinor = minor;
    s.versionPatch = patch;
    // 8.4.6 pads to 460 and gets the change history margin; 8.4.5 pads to 450 and keeps the older
    // layout.
    s.setMargins(AtLeast(major, PaddedMinor(minor, patch), 8, kFirstChangeHistoryMinor));
    // Concerns 64-bit builds only: there 8.2.1, padded to 210, reads text ranges with 32-bit
    // positions, and 8.3, padded to 300, with wide ones.
    s.textRangePositions32 = sizeof(void*) == 8 && !AtLeast(major, PaddedMinor(minor, patch), 8, kFirstWideRangeMinor);
}

LRESULT EditorDouble::State::versionAnswer(bool padded) const {
    if (!haveEditorVersion) return nppVersion;
    const int paddedMinor = PaddedMinor(versionMinor, versionPatch);
    // Unpadded, 8.4.6 has the low word 46 and 8.4 has 4. Padded, 8.4.6 becomes 460, while 8.4 pads
    // to 400, is below 410 and so stays 4.
    int low = versionPatch ? versionMinor * 10 + versionPatch : versionMinor;
    if (padded && AtLeast(versionMajor, paddedMinor, 8, kFirstPaddingMinor)) low = paddedMinor;
    return MAKELONG(low, versionMajor);
}

LRESULT EditorDouble::State::localizationAnswer(WPARAM length, LPARAM name) const {
    if (haveEditorVersion &&
        !AtLeast(versionMajor, PaddedMinor(versionMinor, versionPatch), 8, kFirstLocalizationMinor))
        return 0;
    const LRESULT size = static_cast<LRESULT>(localization.size());
    if (localization.empty()) return 0;
    // A null buffer asks for the length, without the terminator.
    if (!name) return size;
    // The terminator needs room as well: a name of 11 characters needs a length of 12. A smaller
    // buffer stays untouched and the answer is 0.
    if (length < localization.size() + 1) return 0;
    memcpy(reinterpret_cast<char*>(name), localization.c_str(), localization.size() + 1);
    return size;
}

void EditorDouble::hideLines(int doc, intptr_t first, intptr_t last) {
    State& s = *state_;
    if (s.changeHistory) {
        ADD_FAILURE() << "hideLines: from 8.4.6 the editor's hidden-lines marks are not 22 and 23";
        return;
    }
    Document& d = document(doc);
    // Or-ed in, so other markers on the line, such as a bookmark, stay.
    d.markers[first] |= 1u << kHiddenLinesStartMarker;
    d.markers[last] |= 1u << kHiddenLinesEndMarker;
}

// Margin 0 numbers the lines, margin 1 holds the symbols, margin 2 folds;
// from 8.4.6 the editor's bookmark and hidden-line marks moved to 18 to 20
// and margin 3 shows Scintilla's change history, 21 to 24. Before, the
// editor defines its hidden-lines markers, 22 and 23, in every view.
void EditorDouble::State::setMargins(bool changeHistory) {
    this->changeHistory = changeHistory;
    const unsigned kFolderMarkers = 0xFE000000u;            // 25 to 31
    const unsigned kOldSymbolMarkers = 0x01C00000u;         // 22 to 24
    const unsigned kSymbolMarkers = 0x001C0000u;            // 18 to 20
    const unsigned kChangeHistoryMarkers = 0x01E00000u;     // 21 to 24
    for (ViewSettings& v : viewSettings) {
        // Everything is zeroed first, so going back from a version with change history leaves
        // margin 3 without mask and width.
        for (int m = 0; m < kMarginCount; ++m) v.marginMask[m] = 0, v.marginWidth[m] = 0;
        v.marginWidth[0] = 30;
        // Bit n of a mask lets marker n show in that margin. The change history range 21 to 24
        // covers 22 and 23, so the hidden-lines symbols are defined only in the older layout.
        v.marginMask[1] = changeHistory ? kSymbolMarkers : kOldSymbolMarkers;
        v.marginWidth[1] = 16;
        v.marginMask[2] = kFolderMarkers;
        v.marginWidth[2] = 14;
        v.markerSymbols.clear();
        if (changeHistory) {
            v.marginMask[3] = kChangeHistoryMarkers;
            v.marginWidth[3] = 9;
        } else {
            v.markerSymbols[kHiddenLinesEndMarker] = kHiddenLinesSymbol;
            v.markerSymbols[kHiddenLinesStartMarker] = kHiddenLinesSymbol;
        }
    }
}
void EditorDouble::setPluginsConfigDir(const std::wstring& dir) {
    // A flag of its own, so that an empty path still counts as one that was set.
    state_->haveConfigDir = true;
    state_->configDir = dir;
}
void EditorDouble::setCharacterPointerEnabled(bool on) { state_->characterPointer = on; }
void EditorDouble::setLineCountSkew(int delta) { state_->lineCountSkew = delta; }
void EditorDouble::setLinkIndicatorsEnabled(bool on) {
    State& s = *state_;
    s.linkIndicators = on;
    // Documents already open are computed again, so the switch works at any time.
    for (Document& doc : s.docs) ComputeLinkIndicator(doc, on);
}
void EditorDouble::setDoOpenFails(bool fail) { state_->doOpenFails = fail; }
void EditorDouble::setNewDocumentCodePage(int codePage) { state_->newCodePage = codePage; }

bool EditorDouble::State::answersDarkMode() const {
    // Needs a version given through setEditorVersion; a bare number from setNppVersion is not
    // enough.
    return haveEditorVersion && AtLeast(versionMajor, PaddedMinor(versionMinor, versionPatch), 8, kFirstDarkModeMinor);
}

void EditorDouble::setDarkMode(bool dark, const DarkModeColors& colours) {
    state_->dark = dark;
    state_->darkColours = colours;
}
void EditorDouble::setSaveFails(int doc, int boxOpenMs, const std::function<void()>& whileOpen) {
    Document& d = document(doc);
    d.saveFailsBoxMs = boxOpenMs;
    d.saveBoxWhileOpen = whileOpen;
}
void EditorDouble::setViewLogLimit(size_t entries) { state_->viewLogLimit = entries; }
size_t EditorDouble::viewMessageCount() const { return state_->viewMessages; }
size_t EditorDouble::viewMessageCount(Route route) const {
    const State& s = *state_;
    // The total holds both routes, so the sent ones are the rest: 10 messages with 4 direct leave
    // 6.
    return route == Route::Direct ? s.directViewMessages : s.viewMessages - s.directViewMessages;
}
void EditorDouble::setDirectAnswers(int which, bool function, bool pointer) {
    if (which < 0 || which >= kViewCount) return;
    state_->directFunction[which] = function;
    state_->directPointer[which] = pointer;
}
void EditorDouble::setSentViewMessageCost(int microseconds) { state_->sentViewCostMicroseconds = microseconds; }

// --- records

std::vector<SentMessage>& EditorDouble::sentToEditor() { return state_->toEditor; }
std::vector<SentMessage>& EditorDouble::sentToViews() { return state_->toViews; }

size_t EditorDouble::countSent(UINT message) const {
    const State& s = *state_;
    // Both logs feed the same counters, so the answer adds up messages to the editor and to the
    // views, including those the view log dropped.
    if (message < State::kLowCountLimit) return s.lowCounts.empty() ? 0 : s.lowCounts[message];
    auto found = s.highCounts.find(message);
    return found == s.highCounts.end() ? 0 : found->second;
}

// Clears what has happened, not what holds: menu checks, registered modeless dialogs, queued
// answers and the other plugin's ticks stay. The view log has its full room again.
void EditorDouble::clearRecords() {
    State& s = *state_;
    s.toEditor.clear();
    s.toViews.clear();
    s.viewMessages = 0;
    s.directViewMessages = 0;
    s.lowCounts.clear();
    s.highCounts.clear();
    s.boxes.clear();
    s.toolbar.clear();
    s.docking.clear();
    s.shown.clear();
    s.menuCommands.clear();
    s.doOpens.clear();
    s.shellOpenings.clear();
    s.notifications.clear();
    s.debugLines.clear();
    s.listsShown.clear();
}

std::map<int, bool>& EditorDouble::menuChecks() { return state_->menuChecks; }
std::vector<ToolbarIconRequest>& EditorDouble::toolbarIcons() { return state_->toolbar; }
std::vector<DockingRegistration>& EditorDouble::dockingRegistrations() { return state_->docking; }
std::vector<HWND>& EditorDouble::modelessDialogs() { return state_->modeless; }
std::vector<HWND>& EditorDouble::shownDialogs() { return state_->shown; }
std::vector<int>& EditorDouble::menuCommands() { return state_->menuCommands; }
std::vector<std::wstring>& EditorDouble::doOpenRequests() { return state_->doOpens; }
std::vector<ShellOpening>& EditorDouble::shellOpenings() { return state_->shellOpenings; }
std::vector<std::string>& EditorDouble::debugLines() { return state_->debugLines; }

// --- message boxes

void EditorDouble::queueAnswer(int id) { queueAnswer(id, nullptr); }
void EditorDouble::queueAnswer(int id, const std::function<void()>& whileOpen) {
    QueuedAnswer answer;
    answer.id = id;
    answer.whileOpen = whileOpen;
    state_->answers.push_back(answer);
}
std::vector<MessageBoxSeen>& EditorDouble::messageBoxes() { return state_->boxes; }
size_t EditorDouble::pendingAnswers() const { return state_->answers.size(); }

// --- the message loop

namespace {

// Dispatches what is queued; true when `until` answered true on the way.
bool DispatchQueued(const std::function<bool()>* until) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A quit message is dropped, so it cannot end the test's own loop.
        if (msg.message == WM_QUIT) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        // Tested after each message, so those behind the one that met the condition stay queued
        // for the next pump.
        if (until && (*until)()) return true;
    }
    return false;
}

}  // namespace

// The condition is never true, so the loop runs for the full time. With 0 it still dispatches what
// is queued once.
void EditorDouble::pump(int ms) { pumpUntil([] { return false; }, ms); }

bool EditorDouble::pumpUntil(const std::function<bool()>& until, int timeoutMs) {
    // A negative timeout counts as 0. The deadline is looked at only after the queue has been
    // emptied, so even then waiting messages are dispatched.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs < 0 ? 0 : timeoutMs);
    if (until()) return true;
    for (;;) {
        if (DispatchQueued(&until)) return true;
        // Catches a condition that became true without a message, for instance through time
        // passing or another thread.
        if (until()) return true;
        ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        // At most 10 ms, or what is left: with 4 ms to go it waits 4. New input ends the wait
        // early, and the cap has the condition tested again even when no message comes.
        DWORD wait = static_cast<DWORD>(deadline - now < 10 ? deadline - now : 10);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT);
    }
}

}  // namespace dbl
