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
    // SCI_GETFIRSTVISIBLELINE, a visible line (see foldLevels), in the
    // document's own view (a clone in the other view scrolls on its own). The
    // user's own caret moves, SCI_GOTOLINE and SCI_SCROLLCARET scroll the
    // caret's line into the kLinesOnScreen lines shown; the selection
    // messages and SCI_ENSUREVISIBLE do not scroll.
    intptr_t firstVisibleLine = 0;
    // Folding. A line's fold level (SCI_SETFOLDLEVEL; lines not set are at
    // kFoldLevelBase, no header), and the header lines that are contracted
    // (SCI_FOLDLINE, SCI_TOGGLEFOLD). A line is hidden while any of its fold
    // parents is contracted; SCI_ENSUREVISIBLE expands them all, as in
    // Scintilla, and SCI_GOTOLINE does not. The levels do not follow edits:
    // set them after the text. The visible lines are those not hidden, counted
    // from 0 (SCI_DOCLINEFROMVISIBLE, SCI_VISIBLEFROMDOCLINE); lines do not wrap.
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
        unsigned long checkedInMessage = 0;   // the view message that last compared the text
    } index;
};

const intptr_t kLinesOnScreen = 38;   // SCI_LINESONSCREEN

// SCN_UPDATEUI's `updated` as the real editor sends it (see EditorDouble).
const int kUpdateEditorTyped = 0x10;        // the editor's own bit with an edit
const int kUpdateEditorUndone = 0x30;       // and with an undo or a redo
// A document shown in a view (opened, switched to, new): 10, with V_SCROLL
// when the view's first visible line changed.
const int kUpdateShown = SC_UPDATE_SELECTION | SC_UPDATE_H_SCROLL;                               // 10
const int kUpdateTyped = SC_UPDATE_CONTENT | kUpdateEditorTyped;                                 // 0x11
const int kUpdateUndone = SC_UPDATE_CONTENT | kUpdateEditorUndone;                               // 0x31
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
    std::map<int, unsigned> markerFore, markerBack;   // SCI_MARKERSETFORE / SCI_MARKERSETBACK colours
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
    int modificationType = 0;
    int updated = 0;          // SCN_UPDATEUI's
};

// A view's autocompletion settings (SCI_AUTOCSET...), Scintilla's defaults.
struct ListSettings {
    int separator = ' ';
    int typeSeparator = '?';
    bool ignoreCase = false;
    int caseInsensitiveBehaviour = 0;   // 0: an exact-case match first; 1: letter case ignored
    int order = 0;                      // SC_ORDER_PRESORTED, _PERFORMSORT, _CUSTOM
    bool autoHide = true;
    bool chooseSingle = false;
    bool dropRestOfWord = false;
    bool cancelAtStart = true;
};

// A view's autocompletion list.
struct AutocompletionList {
    bool active = false;
    intptr_t posStart = 0;             // the caret when it was shown
    intptr_t lenEntered = 0;           // what had been typed before it, as SCI_AUTOCSHOW said
    std::vector<std::string> items;    // in the order shown, type suffixes cut off
    int selected = -1;
    bool byEditor = false;             // the editor's word completion showed it
};

// A list as it was shown: by whom, and the settings it was made with.
struct ListShown {
    int view = 0;
    AutocompletionList list;
    ListSettings settings;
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
// view, which reports caret and selection changes at its next update.
//
// SCN_UPDATEUI carries in `updated` what changed since the view's last
// update, as Notepad++ 8.9.7 sends it (measured): SC_UPDATE_CONTENT (0x1),
// SC_UPDATE_SELECTION (0x2), SC_UPDATE_V_SCROLL (0x4), SC_UPDATE_H_SCROLL
// (0x8), and two bits of the editor's own with edits (0x10 typed, 0x30 undone
// or redone): kUpdate* below. A caret move gives 2, 6 when it scrolled; a
// scroll 4; Page Down 6; a document shown by a tab switch, an opening or as
// a new one 10, 14 when the view's first visible line changed with it (the
// real editor adds CONTENT when its link highlighting marks a link on the
// new screen; the double does not); typing 0x11, undo and redo 0x31 (each
// with V_SCROLL when the caret's line scrolled into view), in every view that
// shows the document. Folding sends no update, only SCN_PAINTED. The views'
// updates:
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
    // setInfo, getFuncsArray (writing command ids from 22000 on into the
    // items, a separator, an item without a handler, taking none),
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
    // plugin's record. pressKey runs the command whose key it is (false when
    // no command has it).
    // The menu, as the editor builds it at loading: its Plugins menu
    // (NPPM_GETMENUHANDLE with NPPPLUGINMENU) holds a submenu named for the
    // plugin with an item per command (id and text), a separator for an item
    // without a handler. An item's text is its name, and, with a key, a tab
    // and the key's name ("上一跳转位置\tAlt+Left"); menuText reads it from the
    // menu, where the plugin may have renamed it. setUserShortcut writes
    // every item of the plugin again, each with the name the editor read at
    // loading and its key, as its Shortcut Mapper does (measured in 8.9.7).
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
    // Closes an open document: NPPN_FILEBEFORECLOSE; when its view shows it,
    // the view shows the latest other open document of that view
    // (NPPN_BUFFERACTIVATED, then SCN_UPDATEUI) or none; then
    // NPPN_FILECLOSED with its id in idFrom.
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
    void insertText(intptr_t pos, const std::string& bytes);     // in the current document
    void deleteText(intptr_t pos, intptr_t length);
    void setCaret(intptr_t pos);                                  // caret and anchor, then SCN_UPDATEUI
                                                                  // (an open list is cancelled first, as by an arrow key)
    // Selects the word at pos (anchor at its start, caret at its end; word
    // bytes: ASCII letters and digits, '_', bytes from 0x80), sends
    // SCN_UPDATEUI, then SCN_DOUBLECLICK (position = pos) from the current
    // view; after beNotified returns, the editor's own link check: indicator 8
    // set at pos in that view's document as it is now records a ShellOpening.
    void doubleClick(intptr_t pos);
    void scroll();                   // SCN_UPDATEUI of a scroll (V_SCROLL) that moved nothing
    // The user's scroll by `lines` visible lines (down when positive) in
    // `view` (-1: the current one; the mouse wheel scrolls the other view
    // without making it current), kept inside the document: SCN_UPDATEUI
    // with V_SCROLL from that view when it moved; nothing when it could not.
    void scrollBy(intptr_t lines, int view = -1);
    // Page Down in the current view: the caret and the first visible line a
    // screen further (the last screen ends at the last line), SCN_UPDATEUI
    // with SELECTION | V_SCROLL.
    void pageDown();
    // Undo and redo of the user's last edit step of the current document
    // (insertText, deleteText, replaceAll): SCN_MODIFIED with
    // SC_PERFORMED_UNDO or SC_PERFORMED_REDO (and SC_LASTSTEPINUNDOREDO,
    // SC_MULTILINEUNDOREDO for line ends), the caret at the change, then
    // SCN_UPDATEUI 0x31. False when there is nothing to undo or redo.
    bool undo();
    bool redo();
    // Replace All in the current document, as the editor's Find dialog does
    // it (measured in 8.9.7): each match, left to right, replaced as one undo
    // step with the views' modification events off, so no SCN_MODIFIED of an
    // insertion or deletion (the markers still move with the text); then
    // NPPN_GLOBALMODIFIED (the buffer id in hwndFrom, idFrom 0), SCN_UPDATEUI
    // 0x11 from the current view and the indicator change of its redraw;
    // another view showing the document updates later, from the message
    // loop. The number of matches replaced.
    size_t replaceAll(const std::string& find, const std::string& replacement);
    // The current document shown in the other view too ("Clone to Other
    // View"), which becomes current, scrolled as the first: NPPN_BUFFERACTIVATED,
    // then SCN_UPDATEUI from that view. Edits then reach both views.
    void cloneToOtherView();
    // The user folds or unfolds the header line (its fold level set) in the
    // current view, as with a click in the fold margin: only SCN_PAINTED
    // follows, no SCN_UPDATEUI. `contract` false expands it.
    void foldByUser(intptr_t headerLine, bool contract);
    void paint(int view);            // SCN_PAINTED of that view alone
    // Writes a modified file: NPPN_FILEBEFORESAVE, then NPPN_FILESAVED. An
    // unmodified or untitled document: nothing, as the editor.
    void saveCurrent();
    // File > Save As, as measured: NPPN_FILEBEFORESAVE while the document has
    // its old path, the file written at `path`, then NPPN_FILESAVED with the
    // new one; no activation. The old file stays.
    void saveCurrentAs(const std::wstring& path);
    // File > Rename, as measured: NPPN_FILEBEFORERENAME with the old path,
    // the file moved on disk, then NPPN_FILERENAMED with the new one; the
    // document is neither activated nor saved.
    void renameCurrent(const std::wstring& path);
    // File > Move to Recycle Bin, as measured: NPPN_FILEBEFOREDELETE, the
    // file deleted, the document closed (closeDocument), then
    // NPPN_FILEDELETED, when the buffer names no path any more.
    void deleteCurrent();
    // What the editor does when its window becomes active again (measured:
    // WM_ACTIVATEAPP): the current document's file changed on disk is
    // reloaded silently when the document is unmodified; a modified one gets
    // the editor's own question, "Reload", a modal box owned by the main
    // window (which is disabled meanwhile), open for `questionOpenMs` with
    // `whileOpen` run from its loop, and answered No: the document stays.
    void checkFilesOnDisk(int questionOpenMs, const std::function<void()>& whileOpen = nullptr);

    // --- typing, and the autocompletion list, as Scintilla and the editor's
    // word completion (on by default, from the first character) play them.
    // typeText types `bytes` at the caret in the current view, a character at
    // a time (a GBK pair or a UTF-8 sequence whole): the character is inserted
    // (SCN_MODIFIED) and announced (SCN_CHARADDED, `ch` the byte, a GBK pair
    // as lead * 256 + trail, a UTF-8 character as its code point); then, when
    // no list is open and the character belongs to a word, the editor's word
    // completion shows the document's other words that begin with the word
    // before the caret (its settings: separator ' ', type separator 0x1E,
    // letter case ignored); then an open list is filtered by what was typed
    // since it was shown and, with autohide, hides itself when nothing
    // matches, without a notification; then SCN_UPDATEUI. SCI_AUTOCSHOW
    // reads the separator, the type separator, the order and chooseSingle
    // when it is sent; the filter reads ignoreCase and autohide as they are.
    void typeText(const std::string& bytes);
    // Enter (or Tab) on an open list: SCN_AUTOCSELECTION (position and
    // lParam the start of what was typed, text the item, ch 0,
    // listCompletionMethod 4, or 3 for Tab), with the list still open; unless
    // the plugin cancelled it then, the item replaces what was typed, the
    // list closes and SCN_AUTOCCOMPLETED follows with the same fields; then
    // SCN_UPDATEUI. False, and nothing typed, when no list is open.
    bool chooseListItem(bool byTab = false);
    // Escape on an open list: SCN_AUTOCCANCELLED while it is still open, then
    // it closes. Nothing without one.
    void cancelList();
    const AutocompletionList& list(int view) const;
    ListSettings& listSettings(int view);
    std::vector<ListShown>& listsShown();             // every list shown, in order
    void setWordCompletion(bool on);
    // Undo steps of a document: a change outside SCI_BEGINUNDOACTION and
    // SCI_ENDUNDOACTION is one (SCI_REPLACESEL one in all), the changes
    // between them one together.
    int undoSteps(int doc) const;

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
    // NPPM_GETNATIVELANGFILENAME, as 8.7 and later answer it: the file name
    // of the editor's localization; empty: none, the editor's own English
    // (answers 0). A null name asks for the length; a buffer without room
    // for the name and its terminator gets nothing and 0. An editor version
    // set before 8.7 does not know the message and answers 0. Default:
    // "chineseSimplified.xml".
    void setLocalization(const std::string& fileName);
    // The user picks another language in the preferences: the answer above
    // changes, the editor writes every plugin item again with the name it
    // read at loading (and its key), then NPPN_NATIVELANGCHANGED comes from
    // the main window with idFrom 0.
    void switchLanguage(const std::string& fileName);
    HMENU pluginsMenu() const;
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
                                                   // counts, notifications(), debugLines() and
                                                   // listsShown(); keeps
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
