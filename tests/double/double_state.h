// The insides of the editor double, shared by its source files: the windows,
// the documents and views, how the double answers, and what it recorded.
#pragma once

#include "tests/double/editor_double.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace dbl {

// The editor refuses to open a path of this many UTF-16 units or more.
const size_t kLongestOpenedPath = 259;

const int kViewCount = 3;          // main, second, and the hidden third view
const int kFirstCommandId = 22000;
// Posted to a view to deliver its deferred SCN_UPDATEUI; not logged.
const UINT kDeferredUpdateMessage = WM_APP + 0x51;
// Posted to the main window to run a box's action from the box's own loop
// (lParam: the box); not logged.
const UINT kBoxActionMessage = WM_APP + 0x52;

// An answer queued for the plugin's next box, with what the test does while
// that box is open.
struct QueuedAnswer {
    int id = 0;
    std::function<void()> whileOpen;
};

// A box of the editor's own, asked for by the double itself (not one of the
// plugin's): open for `openMs`, running `whileOpen` from its loop.
struct EditorBoxRequest {
    int openMs = 0;
    std::function<void()> whileOpen;
};

// What a box does once its action has run: the click of the plugin's answer,
// or nothing when the box closes itself (the editor's own boxes).
struct BoxAction {
    std::function<void()> run;
    int answer = 0;       // 0: no click
};

// The window of a view knows its double and its index through this record.
struct ViewSlot {
    EditorDouble::State* state = nullptr;
    int index = 0;
};

struct EditorDouble::State {
    EditorDouble* self = nullptr;

    // --- windows
    HWND main = nullptr;
    HWND views[kViewCount] = {};
    ViewSlot slots[kViewCount];

    // --- the plugin
    PluginApi api;
    HMODULE library = nullptr;
    std::wstring pluginName;
    FuncItem* items = nullptr;
    int itemCount = 0;
    std::map<int, ShortcutKey> keymap;   // command index -> its key (copied at loading)
    std::vector<std::wstring> loadedNames;   // each item's name as read at loading
    HMENU pluginsMenu = nullptr;         // the Plugins menu, with the plugin's submenu
    bool shutDown = false;               // NPPN_SHUTDOWN sent: no notification follows

    // --- documents and views
    std::vector<Document> docs;
    Document scratch[kViewCount];        // what a view without a document shows
    int viewDoc[kViewCount] = {-1, -1, -1};
    ViewSettings viewSettings[kViewCount];
    int indicatorCurrent[kViewCount] = {};
    int currentView = 0;
    int untitledCount = 0;
    bool inUpdateUI[kViewCount] = {};
    AutocompletionList lists[kViewCount];
    ListSettings listSettings[kViewCount];
    std::vector<ListShown> listsShown;
    bool wordCompletion = true;
    std::map<int, int> undoStepCount;      // document id -> steps counted as the view groups them
    int undoGroupDepth[kViewCount] = {};
    bool undoGroupCounted[kViewCount] = {};
    bool updatePending[kViewCount] = {};   // a deferred SCN_UPDATEUI is on its way
    int pendingUpdated[kViewCount] = {};   // its `updated` flags, gathered until it goes
    // The first visible line of a view that shows a clone of a document whose
    // own view is the other one (each view scrolls on its own).
    intptr_t cloneFirstVisible[kViewCount] = {};
    // The user's edits of each document, for undo and redo: one step each
    // (a Replace All is one step of many edits).
    struct TextEdit {
        intptr_t position = 0;
        std::string removed;
        std::string inserted;
    };
    typedef std::vector<TextEdit> EditStep;
    std::map<int, std::vector<EditStep>> undoSteps, redoSteps;

    // --- answers
    bool allocateAccept = true;
    bool changeHistory = false;           // the margins and markers of 8.4.6 and later
    int allocateNext = 1;
    LRESULT nppVersion = 0;               // the raw answer, when no version is set
    bool haveEditorVersion = false;
    int versionMajor = 0, versionMinor = 0, versionPatch = 0;
    bool haveConfigDir = false;
    std::wstring configDir;
    bool characterPointer = true;
    int lineCountSkew = 0;
    bool linkIndicators = true;
    bool doOpenFails = false;
    int newCodePage = 65001;
    std::string localization = "chineseSimplified.xml";
    bool directFunction[kViewCount] = {true, true, true};
    bool directPointer[kViewCount] = {true, true, true};
    int sentViewCostMicroseconds = 0;
    bool textRangePositions32 = false;
    int savesInProgress = 0;             // NPPM_SAVECURRENTFILE calls not yet returned
    bool dark = false;
    // The editor's dark tone as 8.9.7 answers it.
    DarkModeColors darkColours = {0x202020, 0x383838, 0x454545, 0x202020, 0x0000B0, 0xE0E0E0,
                                  0xC0C0C0, 0x808080, 0x00FFFF, 0x646464, 0x9B9B9B, 0x484848};
    bool answersDarkMode() const;        // an editor of 8.4.1 or later

    // --- message boxes
    std::deque<QueuedAnswer> answers;
    std::vector<MessageBoxSeen> boxes;
    std::set<HWND> boxesHandled;
    std::deque<EditorBoxRequest> editorBoxRequests;   // the next boxes that are the editor's own
    std::map<HWND, BoxAction> boxActions;             // posted, not yet run

    // --- records
    std::vector<SentMessage> toEditor, toViews;
    size_t viewLogLimit = static_cast<size_t>(-1);
    size_t viewMessages = 0;
    size_t directViewMessages = 0;
    std::vector<size_t> lowCounts;       // per message number below kLowCountLimit
    std::map<UINT, size_t> highCounts;
    std::map<int, bool> menuChecks;
    std::vector<ToolbarIconRequest> toolbar;
    std::vector<DockingRegistration> docking;
    std::vector<HWND> modeless, shown;
    std::vector<int> menuCommands;
    std::vector<std::wstring> doOpens;
    std::vector<ShellOpening> shellOpenings;
    std::vector<NotificationSent> notifications;
    std::vector<std::string> debugLines;
    std::map<std::pair<HWND, UINT_PTR>, int> otherPluginTicks;   // (window, id) -> ticks

    static const UINT kLowCountLimit = 8192;

    // --- helpers shared by the source files
    void count(UINT message);
    void logEditorMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void logViewMessage(HWND view, UINT message, WPARAM wParam, LPARAM lParam, Route route = Route::Sent,
                        uintptr_t argumentsAt = 0);

    Document& shownIn(int view);          // the view's document, or its scratch document
    int activeView() const;               // the current view, or the main view when there is none
    int viewOf(HWND window) const;        // 0..2, -1 for other windows

    bool start(const PluginApi& plugin);  // the loading sequence

    // Notifications (a zeroed SCNotification each).
    void send(HWND from, uintptr_t idFrom, unsigned code, intptr_t position = 0, const char* text = nullptr,
              intptr_t length = 0, int modificationType = 0, intptr_t linesAdded = 0, int updated = 0);
    void sendEditor(unsigned code, int doc);          // NPPN_ from the main window, idFrom = doc's id
    void sendNotification(SCNotification& n);         // records it, then hands it to beNotified
    // Now, with what changed (`updated`), followed by smart highlighting's change.
    void sendUpdateUI(int view, int updated);
    void sendIndicatorChange(int view, intptr_t position, intptr_t length);
    void sendPainted(int view);           // SCN_PAINTED
    // From the message loop, once for all changes until then, their flags gathered.
    void requestUpdateUI(int view, int updated);
    void flushUpdates();                  // deliver the deferred ones now

    // Text changes as the user makes them in the current view: `step`
    // applied (markers move as Scintilla moves them), SCN_MODIFIED from every
    // view that shows the document (the others first) with `performed` (the
    // SC_PERFORMED_ bits and what goes with them), the caret scrolled into
    // the current view, then its SCN_UPDATEUI with `updated`, and the other
    // views' with SC_UPDATE_CONTENT and the same extra bits.
    void editText(const EditStep& step, int performed, int updated);
    // The edits alone, each with its SCN_MODIFIED from the `senders`.
    void applyEdits(const EditStep& step, int performed, const std::vector<int>& senders);
    std::vector<int> viewsShowing(int doc) const;     // the current view last
    intptr_t& firstVisibleIn(int view);               // SCI_GETFIRSTVISIBLELINE of that view
    // The `updated` of a view that now shows a document (kUpdateShown), its
    // first visible line `before` the document was shown there.
    int shownUpdate(int view, intptr_t before);
    bool scrollCaretIntoView(int view);               // true when the view scrolled

    // Documents.
    int addDocument(const std::wstring& path, bool untitled, const std::string& bytes, int view);
    void show(int doc, int view);
    // NPPM_DOOPEN's work. The path is normalised as the editor does; an open
    // document is found by the editor's comparison (ASCII letters folded
    // only). A plugin's request for a path of kLongestOpenedPath units or
    // more is refused, and one for a folder opens every file under it; both
    // answer -1.
    int openPath(const std::wstring& path, int view, bool byPlugin);
    int openUnshown(const std::wstring& full, int view);              // a new file's tab, up to NPPN_FILEOPENED
    void reloadIfChangedOnDisk(int doc);
    bool saveCurrent();
    LRESULT saveRequested();              // NPPM_SAVECURRENTFILE
    void closeDocument(int doc);
    LRESULT versionAnswer(bool padded) const;   // NPPM_GETNPPVERSION
    LRESULT localizationAnswer(WPARAM length, LPARAM name) const;   // NPPM_GETNATIVELANGFILENAME
    void buildPluginsMenu();
    std::wstring menuLabel(int index) const;    // the loaded name, a tab and the key
    void writeMenuLabel(int index);             // menuLabel into the menu, as the editor rewrites it
    void setMargins(bool changeHistory);        // as the editor sets up its views, its own markers included
    void refreshShownLinks();

    // Autocompletion (autocompletion.cpp).
    void showList(int view, intptr_t lenEntered, const char* text, bool byEditor);
    void filterList(int view);                       // after a character: select, or hide
    void cancelListQuietly(int view);
    void chooseSelected(int view, int method);
    void countUndoStep(int view);                     // a change of the view's document
    void replaceText(int view, const TextEdit& edit);  // one edit, as the user's
    std::string typedForList(int view);               // the bytes typed since the list's start
    LRESULT replaceSelection(int view, const char* text);
};

// The answers to the autocompletion and undo messages (autocompletion.cpp);
// false when `message` is none of them.
bool HandleListMessage(EditorDouble::State& s, int view, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Answers of the windows (editor_window.cpp, views.cpp).
LRESULT HandleEditorMessage(EditorDouble::State& s, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT HandleViewMessage(EditorDouble::State& s, int view, UINT message, WPARAM wParam, LPARAM lParam);
// The views' direct function (editor_double.cpp); `pointer` is the view's ViewSlot.
intptr_t __cdecl ViewDirectFunction(intptr_t pointer, unsigned int message, uintptr_t wParam, intptr_t lParam);

// The document model (views.cpp).
void RefreshIndex(Document& doc);                    // rebuild line starts (and links) when the text changed
void TextChanged(Document& doc, bool linkIndicators); // after the double changed the text itself
void ComputeLinkIndicator(Document& doc, bool enabled);
intptr_t LineCount(Document& doc);
intptr_t LineStart(Document& doc, intptr_t line);     // line within 0..count-1
intptr_t LineLength(Document& doc, intptr_t line);    // 0 outside the document
intptr_t LineFromPosition(Document& doc, intptr_t pos);
intptr_t ClampPosition(const Document& doc, intptr_t pos);
// The visible lines of a document (its lines less those inside contracted
// folds), as SCI_VISIBLEFROMDOCLINE and SCI_DOCLINEFROMVISIBLE answer: a line
// hidden in a fold has the visible line of the next visible one; a visible
// line past the last answers the line count (without folds, the same number).
intptr_t VisibleFromDocLine(Document& doc, intptr_t line);
intptr_t DocLineFromVisible(Document& doc, intptr_t visible);
intptr_t VisibleLineCount(Document& doc);
bool LineVisible(const Document& doc, intptr_t line);
// The line ends a text holds, as Scintilla counts them (CR LF counts once).
intptr_t CountLineEnds(const std::string& bytes);
// Markers follow an edit as in Scintilla (measured in Notepad++ 8.9.7): the
// lines after an insertion of line ends move down, and so does the line
// itself when the insertion is at its start; the lines a deletion joins to
// the line it starts in give it their markers.
void MoveMarkersForInsertion(Document& doc, intptr_t position, const std::string& inserted);
void MoveMarkersForDeletion(Document& doc, intptr_t position, const std::string& deleted);
bool IsWordByte(unsigned char c);
// Whether each position of the document (its end included) begins a
// character: in code page 936 the second byte of a character does not.
std::vector<bool> CharacterStarts(const Document& doc);

// Message boxes (message_boxes.cpp) and debugger output (debug_capture.cpp):
// the double registers itself while it lives.
void RegisterForMessageBoxes(EditorDouble::State* state);
// Shows the editor's own modal box (owned by the main window) as `request`
// says; returns when it has closed itself.
void ShowEditorBox(EditorDouble::State& s, const wchar_t* text, const wchar_t* caption,
                   const EditorBoxRequest& request);
// Runs the action posted for `box` (kBoxActionMessage).
void RunBoxAction(EditorDouble::State& s, HWND box);
void UnregisterForMessageBoxes(EditorDouble::State* state);
void RegisterForDebugOutput(EditorDouble::State* state);
void UnregisterForDebugOutput(EditorDouble::State* state);

}  // namespace dbl
