// The editor double: a Win32 test host that plays the editor's main window and
// its two Scintilla views over a small document model, loads the plugin (in
// process or as the built DLL), sends it the notifications the real editor
// sends, and records what the plugin asked of it.
#pragma once

#include "host/host_abi.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace dbl {

// The plugin's six entry points, taken from the DLL or from the linked sources.
struct PluginApi {
    void (*setInfo)(NppData) = nullptr;
    const wchar_t* (*getName)() = nullptr;
    FuncItem* (*getFuncsArray)(int*) = nullptr;
    void (*beNotified)(SCNotification*) = nullptr;
    LRESULT (*messageProc)(UINT, WPARAM, LPARAM) = nullptr;
    BOOL (*isUnicode)() = nullptr;
};

// The six entry points of a loaded plugin DLL; false when one is missing.
bool PluginApiFromLibrary(HMODULE library, PluginApi* api);

// One document of the editor. Untitled documents have an empty path on disk and
// a name like "new 1"; GetFullCurrentPath then answers the name alone.
struct Document {
    int id = 0;
    std::wstring path;            // full path as the editor reports it
    bool untitled = false;
    std::string bytes;            // the text in the document's code page
    int codePage = 65001;         // SCI_GETCODEPAGE
    bool modified = false;
    intptr_t caret = 0;           // SCI_GETCURRENTPOS
    intptr_t anchor = 0;          // the other end of the selection
    std::map<intptr_t, unsigned> markers;   // line -> marker bit set (markers on lines belong to the document)
    std::vector<unsigned char> linkIndicator; // indicator 8 value per byte (1 = set)
    int savedCount = 0;            // times NPPM_SAVECURRENTFILE wrote it
    // A file the editor cannot write (setSaveFails): NPPM_SAVECURRENTFILE
    // then shows the editor's own box for this long, running saveBoxWhileOpen
    // from its loop, and writes nothing.
    int saveFailsBoxMs = 0;        // 0: saves succeed
    std::function<void()> saveBoxWhileOpen;
    int failedSaves = 0;           // saves refused so far (each with its box)
    int view = 0;                  // the view the document was opened in
    bool closed = false;           // closed documents keep their index but are no longer open
    // Smart highlighting: the marks of the selected word are shown (from
    // highlightStart on) until an update finds the selection empty.
    bool smartHighlight = false;
    intptr_t highlightStart = 0;
    // SCI_GETFIRSTVISIBLELINE. The user's own caret moves, SCI_GOTOLINE and
    // SCI_SCROLLCARET scroll the caret's line into the kLinesOnScreen lines
    // shown; the selection messages and SCI_ENSUREVISIBLE do not scroll.
    intptr_t firstVisibleLine = 0;
    // Folding. A line's fold level (SCI_SETFOLDLEVEL; lines not set are at
    // kFoldLevelBase, no header), and the header lines that are contracted
    // (SCI_FOLDLINE, SCI_TOGGLEFOLD). A line is hidden while any of its fold
    // parents is contracted; SCI_ENSUREVISIBLE expands them all, as in
    // Scintilla, and SCI_GOTOLINE does not. The levels do not follow edits:
    // set them after the text.
    std::map<intptr_t, int> foldLevels;
    std::set<intptr_t> contractedHeaders;

    // The double's own bookkeeping: the line starts of `bytes`, rebuilt when
    // the text changes. Changes through setText/insertText/deleteText are always
    // seen; a direct change of `bytes` is seen when its length or storage
    // changes, or, for texts up to 64 KiB, when any byte changes.
    struct TextIndex {
        const char* data = nullptr;
        size_t size = 0;
        bool valid = false;
        bool links = true;                // indicator 8 kept over file:// runs
        std::string copy;                 // the text as indexed (small texts only)
        std::vector<intptr_t> lineStarts;
    } index;
};

const intptr_t kLinesOnScreen = 38;   // SCI_LINESONSCREEN
const intptr_t kTabWidth = 4;         // the editor's default tab size, as SCI_FINDCOLUMN counts it

// Scintilla's fold levels: the level number in the low 12 bits, from 0x400
// up, and the flag of a header line, which starts a section that folds.
const int kFoldLevelBase = 0x400;
const int kFoldLevelNumberMask = 0x0FFF;
const int kFoldLevelHeaderFlag = 0x2000;

// The editor's hidden-lines marks before 8.4.6 (see hideLines). The editor
// draws its own pictures there; the double defines them as SC_MARK_RGBAIMAGE,
// a symbol the plugin's styles (0 to 31 from the configuration) may hold too,
// so a test tells the editor's definition from the plugin's by what is sent.
const int kHiddenLinesEndMarker = 22;
const int kHiddenLinesStartMarker = 23;
const int kHiddenLinesSymbol = 30;

// What belongs to a view rather than to the document it shows, as in
// Scintilla: the fold flags, the marker definitions and the margins.
const int kMarginCount = 5;
struct ViewSettings {
    int foldFlags = -1;                  // last SCI_SETFOLDFLAGS value, -1 = never set
    std::map<int, int> markerSymbols;    // marker number -> symbol (SCI_MARKERDEFINE)
    unsigned marginMask[kMarginCount] = {};   // SCI_SETMARGINMASKN / SCI_GETMARGINMASKN
    int marginWidth[kMarginCount] = {};       // SCI_SETMARGINWIDTHN / SCI_GETMARGINWIDTHN
};

// A message box the plugin showed, as the CBT hook saw it.
struct MessageBoxSeen {
    std::wstring caption;
    std::wstring text;
    UINT buttons = 0;      // MB_OK, MB_YESNO, ... (type bits)
    HWND owner = nullptr;
    int answer = 0;        // IDOK, IDYES, ... as clicked
};

// How a message reached a window: SendMessageW, or a view's direct function
// (the routine SCI_GETDIRECTFUNCTION hands out, called with the view's
// SCI_GETDIRECTPOINTER).
enum class Route { Sent, Direct };

// A message the plugin sent to the editor's main window or to a view.
struct SentMessage {
    HWND window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    Route route = Route::Sent;
    // Direct calls: the address of the call's first argument. On x86 that is
    // the caller's stack, so a caller that leaves its arguments there (or pops
    // them twice) shows as an address that drifts from call to call.
    uintptr_t argumentsAt = 0;
    int savesInProgress = 0;   // NPPM_SAVECURRENTFILE calls that had not returned when it arrived
};

struct ToolbarIconRequest {
    UINT message = 0;         // NPPM_ADDTOOLBARICON or NPPM_ADDTOOLBARICON_FORDARKMODE
    int commandId = 0;
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
    HICON iconDarkMode = nullptr;
    int bitmapWidth = 0, bitmapHeight = 0, bitmapBitsPixel = 0;  // from GetObject on the bitmap
};

struct DockingRegistration {
    tTbData data{};                 // the record as sent
    std::wstring name, moduleName;  // copies of the strings it pointed to
    std::wstring addInfo;
};

// A notification the double handed to beNotified (also when no plugin is loaded).
struct NotificationSent {
    HWND from = nullptr;
    uintptr_t idFrom = 0;
    unsigned code = 0;
    intptr_t position = 0;
};

struct ShellOpening {              // the editor's own link check after a double-click
    std::string url;               // the indicator-8 run it found, bytes of the document
};

// Documents: the double starts with no document; each view shows one document
// or none. documents() keeps its order and indexes for the double's lifetime
// (a closed document stays, with `closed` set), and references into it stay
// valid for the first 1024 documents.
//
// Message log: every message of WM_USER and above (and WM_COMMAND) sent to the
// main window or to a view, by SendMessageW or through a view's direct
// function, is counted per message number (countSent) and appended to
// sentToEditor()/sentToViews() with its route. The view log keeps at most
// setViewLogLimit() entries (default: all); beyond that messages are only
// counted (viewMessageCount()), so benchmarks can send millions cheaply.
//
// Notifications reach beNotified synchronously, also re-entrantly while the
// plugin is inside one of its own handlers (e.g. NPPM_DOOPEN inside its
// SCN_DOUBLECLICK handling). SCN_UPDATEUI is the exception, as in the real
// view, which reports caret and selection changes at its next update:
//  - the test's own actions (setCaret, doubleClick, insertText, deleteText,
//    scroll, openFile, activate, newUntitled) send it before they return;
//  - changes the plugin makes by message (SCI_GOTOLINE, SCI_SETSELECTIONSTART,
//    SCI_SETSELECTIONEND, ...), and the activation of NPPM_DOOPEN, send it
//    once, later, from the message loop (pump, a message box's loop), however
//    many messages made the change; a test action or runCommand first
//    delivers such a pending update.
//
// Smart highlighting, on in the real editor, follows each SCN_UPDATEUI that
// leaves a non-empty selection (a double-click's among them) with SCN_MODIFIED
// of type SC_MOD_CHANGEINDICATOR | SC_PERFORMED_USER and null text, and does
// so once more at the first update that finds the selection empty again. A
// plugin's SCI_INDICATORCLEARRANGE that clears something sends the same.
//
// Path answers (NPPM_GETFULLCURRENTPATH, NPPM_GETCURRENTDIRECTORY,
// NPPM_GETEXTPART, NPPM_GETPLUGINSCONFIGDIR) that do not fit in wParam units,
// terminator included, return FALSE and write nothing, as current editors do.
//
// Opening a file that is already open reloads it first when it is unmodified
// and its file changed on disk (the editor's silent update).
class EditorDouble {
public:
    EditorDouble();                 // creates the main window and the views (hidden third view too)
    ~EditorDouble();                // unloads a loaded DLL, destroys the windows
    EditorDouble(const EditorDouble&) = delete;
    EditorDouble& operator=(const EditorDouble&) = delete;

    // --- windows
    HWND mainWindow() const;
    HWND view(int which) const;     // 0 main view, 1 second view, 2 the hidden third view
    NppData nppData() const;

    // --- loading the plugin, in the real editor's order: isUnicode, getName,
    // setInfo, getFuncsArray (writing command ids 22000 + index into the items),
    // NPPN_TBMODIFICATION from the main window, NPPN_READY.
    bool loadDll(const std::wstring& dllPath);   // LoadLibraryW + GetProcAddress of the six exports
    void attach(const PluginApi& api);           // in-process: the linked functions
    const PluginApi& api() const;
    std::wstring pluginName() const;             // getName's text
    FuncItem* funcItems() const;                 // getFuncsArray's table
    int funcCount() const;
    int commandId(int index) const;              // the id written into item `index`
    void runCommand(int index);                  // calls item `index`'s handler as the menu would
    // Keys, as the editor keeps them: at loading it copies each item's
    // ShortcutKey (none for a null pShKey) into its keymap; the user's
    // Shortcut Mapper then changes or clears an entry there, never the
    // plugin's record. menuText is the item's name, and, with a key, a tab and
    // the key's name ("上一跳转位置\tAlt+Left"). pressKey runs the command
    // whose key it is (false when no command has it).
    bool shortcut(int index, ShortcutKey* key) const;
    void setUserShortcut(int index, const ShortcutKey* key);   // null clears it
    std::wstring menuText(int index) const;
    bool pressKey(bool ctrl, bool alt, bool shift, unsigned char key);
    // The editor closing: NPPN_BEFORESHUTDOWN; `whileClosing`; then every open
    // document activated in its view (NPPN_BUFFERACTIVATED, SCN_UPDATEUI) and
    // closed (NPPN_FILECLOSED), in the order they were opened; then
    // NPPN_SHUTDOWN, after which the double sends nothing more.
    void shutDown(const std::function<void()>& whileClosing = nullptr);

    // --- documents. Indexes into documents(); each view shows one current document.
    int newUntitled(int inView = 0);             // "new N", clean, current in that view (NPPN_BUFFERACTIVATED)
    // What NPPM_DOOPEN does, in view `inView`, which becomes current: loads
    // the bytes from disk (-1 when missing); NPPN_FILEBEFORELOAD,
    // NPPN_FILEBEFOREOPEN, NPPN_FILEOPENED while the view still shows the
    // document shown before (none in a view without documents), then the new
    // document shown, NPPN_BUFFERACTIVATED, SCN_UPDATEUI. A file that replaces
    // the clean untitled document alone in its view (which is closed) is shown
    // first: NPPN_BUFFERACTIVATED, NPPN_FILEOPENED, NPPN_BUFFERACTIVATED. An
    // open file is only activated in its own view: NPPN_BUFFERACTIVATED
    // (twice when that is the other view).
    int openFile(const std::wstring& path, int inView = 0);
    // A session restored at start-up: each file opened in view `inView`
    // (NPPN_FILEBEFORELOAD, NPPN_FILEBEFOREOPEN, NPPN_FILEOPENED, none
    // shown), then the one at `shown` shown (NPPN_BUFFERACTIVATED,
    // SCN_UPDATEUI). Returns the documents, -1 for a missing file.
    std::vector<int> restoreSession(const std::vector<std::wstring>& paths, size_t shown, int inView = 0);
    // Closes an open document: when its view shows it, the view shows the
    // latest other open document of that view (NPPN_BUFFERACTIVATED, then
    // SCN_UPDATEUI) or none; then NPPN_FILECLOSED with its id in idFrom.
    void closeDocument(int doc);
    void activate(int doc, int inView = -1);     // NPPN_BUFFERACTIVATED alone, then SCN_UPDATEUI; -1 = its view
    void setCurrentView(int which);              // NPPM_GETCURRENTSCINTILLA answers this (-1 = no view); no notification
    int currentView() const;
    int currentDocument() const;                 // the document shown in the current view
    int documentIn(int view) const;
    Document& document(int doc);
    std::vector<Document>& documents();
    int findDocument(const std::wstring& path) const;  // -1 when not open
    ViewSettings& viewSettings(int view);        // 0, 1 or 2
    // The markers drawn on `line` of the document `view` shows: the line
    // holds them, a margin of non-zero width has their bits in its mask, and
    // the view has their symbols defined.
    unsigned drawnMarkers(int view, intptr_t line);
    bool markerDrawn(int view, intptr_t line, int marker);

    // Text operations as the editing component does them; each sends the
    // notifications the real views send (SCN_MODIFIED per insertion/deletion,
    // SCN_UPDATEUI after caret or selection changes).
    void setText(int doc, const std::string& bytes);   // replaces the text silently (no notifications)
    // Replace All in the current document, as the editor does it (measured in
    // 8.9.7): with the views' modification events off, so no SCN_MODIFIED of
    // an insertion or deletion; then NPPN_GLOBALMODIFIED with the buffer id
    // in hwndFrom and idFrom 0, and the indicator change of its redraw.
    // Returns the number of replacements.
    int replaceAll(const std::string& what, const std::string& with);
    void insertText(intptr_t pos, const std::string& bytes);     // in the current document
    void deleteText(intptr_t pos, intptr_t length);
    void setCaret(intptr_t pos);                                  // caret and anchor, then SCN_UPDATEUI
    // Selects the word at pos (anchor at its start, caret at its end; word
    // bytes: ASCII letters and digits, '_', bytes from 0x80), sends
    // SCN_UPDATEUI, then SCN_DOUBLECLICK (position = pos) from the current
    // view; after beNotified returns, the editor's own link check: indicator 8
    // set at pos in that view's document as it is now records a ShellOpening.
    void doubleClick(intptr_t pos);
    void scroll();                   // SCN_UPDATEUI without a caret change
    void saveCurrent();              // writes the file, sends NPPN_FILESAVED (untitled: nothing)

    // Notifications by hand (a whole SCNotification each); the type is that of
    // an insertion unless given.
    void notify(HWND from, unsigned code, intptr_t position = 0, const char* text = nullptr,
                int modificationType = SC_MOD_INSERTTEXT);
    void notifyForeign();            // the rebar/tab bar codes and third-view SCN_ codes the real editor passes on
    std::vector<NotificationSent>& notifications();   // every notification the double sent, in order

    // --- how the double answers
    // NPPM_ALLOCATEMARKER. Default: accepted from marker 1, as every editor
    // from 5.8 on with no other plugin answers; then the next free ones.
    // Refusing answers FALSE and writes 0.
    void setAllocateMarkerAnswer(bool accept, int first = 1);
    // NPPM_GETNPPVERSION as editor major.minor.patch answers it: high word
    // the major version; low word padded to three digits for wParam TRUE from
    // 8.4.1 on (8.6.2: 620), else minor and patch as written (8.6.2: 62, 8.3:
    // 3, 8.2.1: 21). The views' margins become that editor's: from 8.4.6
    // margin 1 draws markers 18 to 20 (mask 0x1C0000) and margin 3, the change
    // history, 21 to 24; before, margin 1 draws 22 to 24 and there is no
    // change-history margin, and markers 22 and 23 are the editor's own
    // hidden-lines marks: every view defines them (kHiddenLinesSymbol) and
    // hideLines puts them on lines. Both views keep margin 0 (line numbers)
    // and margin 2 (folding, 25 to 31).
    // A 64-bit editor before 8.3 also reads Sci_TextRange with 32-bit
    // positions (the x86 layout is the same either way): a text pointer read
    // from such a record that no program can own (below 64 KiB) would crash
    // the real editor, so the double fails the test and writes nothing.
    void setEditorVersion(int major, int minor, int patch = 0);
    // The editor's Hide Lines before 8.4.6 as far as markers go: its two
    // hidden-lines marks on lines `first` and `last` of document `doc` (23 on
    // the first, 22 on the last: the double's order; the lines stay shown).
    // From 8.4.6 its marks are elsewhere, and the double fails the test.
    void hideLines(int doc, intptr_t first, intptr_t last);
    // The raw answer, whatever the wParam; the margins stay as they are. The
    // default is 0 with the margins of an editor before 8.4.6.
    void setNppVersion(LRESULT version);
    void setPluginsConfigDir(const std::wstring& dir);          // NPPM_GETPLUGINSCONFIGDIR; default: none (returns FALSE)
    void setCharacterPointerEnabled(bool on);                   // SCI_GETCHARACTERPOINTER; default on
    void setLineCountSkew(int delta);                           // SCI_GETLINECOUNT answers the true count + delta
    void setLinkIndicatorsEnabled(bool on);                     // indicator 8 over file:// runs; default on
    void setDoOpenFails(bool fail);                             // NPPM_DOOPEN answers 0 (openFile still works)
    void setNewDocumentCodePage(int codePage);                  // code page of documents created from now; default 65001
    // NPPM_SAVECURRENTFILE with `doc` current fails as for a file that cannot
    // be written: the editor shows its own modal box, owned by the main window,
    // for `boxOpenMs` (timers and the plugin's boxes run inside it), runs
    // `whileOpen` from that box's loop, writes nothing and answers FALSE. The
    // box is not the plugin's: messageBoxes() does not list it and no queued
    // answer is taken for it. 0 makes saves succeed again.
    void setSaveFails(int doc, int boxOpenMs, const std::function<void()>& whileOpen = nullptr);
    // NPPM_ISDARKMODEENABLED and NPPM_GETDARKMODECOLORS as editors from 8.4.1
    // on answer them (a version set before, see setEditorVersion; other
    // editors answer 0 to both): whether the editor is dark, and the colours
    // record, written for wParam 48 only (any other size: FALSE, nothing
    // written). Default: light, the colours of the editor's dark tone.
    void setDarkMode(bool dark, const DarkModeColors& colours);
    void setViewLogLimit(size_t entries);                       // see the class comment
    size_t viewMessageCount() const;                            // every message to a view since clearRecords
    size_t viewMessageCount(Route route) const;                 // those that took `route`
    // SCI_GETDIRECTFUNCTION and SCI_GETDIRECTPOINTER of view `which` answer 0
    // when switched off; default: both answered, for every view.
    void setDirectAnswers(int which, bool function, bool pointer);
    // Every SendMessageW to a view (of WM_USER and above) first waits this
    // long, busily, as the real editor's views cost under Wine; default 0.
    // The direct function costs nothing extra.
    void setSentViewMessageCost(int microseconds);

    // --- message boxes: queue the button each coming box is answered with.
    // A box with nothing queued, or whose queued answer is none of its
    // buttons, fails the test (ADD_FAILURE) and is closed with IDOK, IDNO or
    // IDCANCEL. MessageBoxW and MessageBoxA alike.
    void queueAnswer(int id);
    // The same, and `whileOpen` runs from the box's own message loop before
    // the answer is clicked: the plugin is still inside the call that shows
    // the box, and its other ways in (menu, timers, notifications) are open.
    void queueAnswer(int id, const std::function<void()>& whileOpen);
    std::vector<MessageBoxSeen>& messageBoxes();
    size_t pendingAnswers() const;

    // --- records of what the plugin asked
    std::vector<SentMessage>& sentToEditor();      // every message to the main window
    std::vector<SentMessage>& sentToViews();       // every message to a view (up to setViewLogLimit)
    size_t countSent(UINT message) const;          // to the editor and the views together
    void clearRecords();                           // empties every record below, the message boxes and
                                                   // counts, notifications() and debugLines(); keeps
                                                   // menuChecks, modelessDialogs and queued answers
    std::map<int, bool>& menuChecks();             // NPPM_SETMENUITEMCHECK: command id -> checked
    std::vector<ToolbarIconRequest>& toolbarIcons();
    std::vector<DockingRegistration>& dockingRegistrations();
    std::vector<HWND>& modelessDialogs();          // currently registered (NPPM_MODELESSDIALOG add/remove)
    std::vector<HWND>& shownDialogs();             // NPPM_DMMSHOW
    std::vector<int>& menuCommands();              // NPPM_MENUCOMMAND lParams
    std::vector<std::wstring>& doOpenRequests();   // NPPM_DOOPEN paths as sent
    std::vector<ShellOpening>& shellOpenings();    // the editor's own link openings

    // --- another plugin: a timer of its own on `window` (the main window or
    // a view), whose callback is the double's and counts its ticks. The
    // window's rule holds: a later SetTimer with the same window and id, by
    // anyone, replaces it, and a KillTimer of them ends it.
    void startOtherPluginTimer(HWND window, UINT_PTR id, UINT periodMs);
    int otherPluginTicks(HWND window, UINT_PTR id) const;
    HMODULE library() const;                       // the loaded DLL; null in process

    // --- the message loop: pumps messages (and so timers) for `ms` milliseconds,
    // or until `until` answers true (checked after each message and every 10 ms).
    void pump(int ms);
    bool pumpUntil(const std::function<bool()>& until, int timeoutMs);

    // --- debugger output: every OutputDebugStringA text of this process
    // (the plugin's DLL included) since the double was created or cleared,
    // one entry per call, text as given. Caught by a vectored exception
    // handler: OutputDebugStringA raises DBG_PRINTEXCEPTION_C (also under
    // Wine), and the handler continues execution, so no debugger sees it.
    // With several doubles alive the newest one collects.
    std::vector<std::string>& debugLines();

    struct State;                    // the double's insides (tests/double/double_state.h)
    State& state() { return *state_; }

private:
    State* state_;
};

// Helpers for tests.
std::wstring Utf8ToWide(const std::string& s);
std::string WideToUtf8(const std::wstring& s);
// Between UTF-16 and the system's ANSI code page (its default character for
// what the code page cannot hold).
std::string WideToAnsi(const std::wstring& s);
std::wstring AnsiToWide(const std::string& s);
std::wstring TempDir(const std::wstring& name);       // a fresh empty folder under %TEMP%
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
std::string ReadFileBytes(const std::wstring& path);   // empty when missing
bool FileExists(const std::wstring& path);
// A message-only window (HWND_MESSAGE parent) of this process, of that
// class and made for module `owner`; null when there is none.
HWND MessageOnlyWindow(HINSTANCE owner, const wchar_t* className);
// "/a/b" -> "Z:\\a\\b"; any other path only has its slashes turned.
std::wstring WinePathOf(const std::wstring& path);
// Copies `dll` to root\\plugins\\Quillstone\\Quillstone.dll, the layout the
// editor loads plugins from, with `ini` written beside it unless empty.
// Returns the copy's path, empty when the copy failed.
std::wstring InstallPlugin(const std::wstring& dll, const std::wstring& root, const std::string& ini);
// The configuration file beside a plugin DLL: its name with ".ini".
std::wstring IniBeside(const std::wstring& dll);

}  // namespace dbl
