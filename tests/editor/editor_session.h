// The driver's kit: one real editor per scenario, started in a tree reset for
// it, driven from outside as a user would and read through the probe plugin.
#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/editor/wide_text.h"

namespace editor {

// Folders and files of this run, set from the command line by main().
struct RunPaths {
    std::wstring pristine;  // the unpacked tree, never changed
    std::wstring work;      // the scenario's tree and files are made below it
    std::wstring dll;       // Quillstone.dll
    std::wstring probe;     // QsProbe.dll
    std::wstring recorder;  // the shell's stand-in program
};
RunPaths& Paths();
// "x86" or "x64": the editor this program drives.
const char* Architecture();
// Reads the paths from --pristine= --work= --dll= --probe= --recorder=; false,
// after saying why, when one is missing or the tree holds no editor.
bool ParseRunPaths(int argc, char** argv);

// Windows path of the scenario's tree and of its documents' folder.
std::wstring TreeFolder();
std::wstring FilesFolder();
std::wstring PluginFolder();   // the tree's plugins\Quillstone
std::wstring ShellLog();       // what the shell's stand-in was handed, one UTF-8 line each

// Files below FilesFolder(): written as given bytes, read back whole.
std::wstring WriteFile(const std::wstring& name, const std::string& bytes);
// The same at a full path (a share's, say), whose folder exists.
void WriteFileAt(const std::wstring& path, const std::string& bytes);
bool ReadFile(const std::wstring& path, std::string* bytes);
bool FileExists(const std::wstring& path);
// The clipboard's text (CF_UNICODETEXT), shared with the editor's process.
std::wstring ClipboardText();
void SetClipboardText(const std::wstring& text);
// Text of `lines` lines, "line N" each unless `special` names the line (1-based).
std::string NumberedLines(int lines, const std::map<int, std::string>& special);
// Byte offset of the start of `line` (0-based) in `text`, lines ending in CR LF.
size_t LineStart(const std::string& text, long line);

using State = std::map<std::string, std::string>;
long long Num(const State& state, const char* key);
std::string Dump(const State& state);

struct Box {
    HWND window;
    std::wstring caption;
    std::wstring text;
};

struct StartOptions {
    bool quillstone = true;       // install the plugin under test beside the probe
    bool writeIni = false;        // write `ini` as plugins\Quillstone\Quillstone.ini
    std::string ini;              // its bytes
    bool waitForQuiet = true;     // fail when a box is open once the editor is ready
    // The editor's localization: this file of the tree's localization folder,
    // installed as nativeLang.xml beside notepad++.exe, where an editor that
    // keeps its configuration locally reads its language. Empty: none, the
    // editor's own English.
    std::wstring localization = L"chineseSimplified.xml";
};

class Editor {
public:
    Editor() = default;
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // Prepare() copies the tree afresh, empties the documents' folder and
    // removes the shell's log; documents are written after it. Start()
    // installs the plugins and starts `notepad++.exe -nosession`: true once
    // the probe reports the editor ready.
    static void Prepare();
    bool Start(const StartOptions& options = StartOptions());
    // WM_CLOSE, answering save questions with No; ends the process only when
    // it does not end in time, and then fails.
    void Stop();

    // The probe's answer to a request ("state", "files", "menu Quillstone", ...).
    std::string Ask(const std::string& request);
    State Now();
    // Polls the state until `done` holds; on time-out fails, naming `what`
    // and the state last seen.
    bool WaitFor(const std::string& what, const std::function<bool(const State&)>& done, DWORD timeoutMs = 10000);
    bool WaitForPath(const std::wstring& path, DWORD timeoutMs = 10000);
    // Polls for a box of the editor's process; fails on time-out.
    bool WaitForBox(Box* box, DWORD timeoutMs = 10000);
    std::vector<Box> OpenBoxes();
    // Open documents, (view, path) each in tab order; the hidden second view
    // holds an empty one of its own.
    std::vector<std::pair<int, std::string>> OpenFiles();
    // Every box seen open by any poll since the start.
    const std::vector<Box>& BoxesSeen() const { return boxesSeen_; }
    void Answer(const Box& box, int button);  // IDYES, IDNO, IDOK...
    // Waits `ms` while watching for boxes: for what must not happen.
    void Watch(DWORD ms);

    HWND Main() const { return main_; }
    HWND View(int index) const { return index == 1 ? second_ : mainView_; }
    int CurrentView();
    LRESULT Sci(int view, UINT message, WPARAM w = 0, LPARAM l = 0);

    // User actions.
    void Open(const std::wstring& path);  // as File > Open: NPPM_DOOPEN from the probe
    bool OpenAndWait(const std::wstring& path);
    // Runs a command of the plugin's menu by its text, as a click on it would.
    bool RunCommand(const std::wstring& text);
    void RunMenuId(int id);
    // The Quillstone menu: (id, text, checked).
    struct MenuItem {
        int id;
        std::wstring text;
        bool checked;
    };
    std::vector<MenuItem> PluginMenu(const std::wstring& name = L"Quillstone");
    // Two clicks of the left button on the character at `position` of the view.
    void DoubleClick(int view, LRESULT position);
    POINT PointOf(int view, LRESULT position);  // in the view's client area
    // The caret to a line (0-based) of the current view, then waits until the
    // view has reported the move (SCN_UPDATEUI) and a user's pause has passed.
    void MoveCaretToLine(long line);
    void MoveCaretTo(LRESULT position);
    // A key with modifiers held ("C" Ctrl, "A" Alt, "S" Shift, combined as
    // "CS"), sent to the editor's focused window as the keyboard would: the
    // editor's accelerators (plugin shortcuts among them) see it. Returns once
    // the editor has handled it.
    void Key(UINT virtualKey, const std::string& modifiers = "");
    // Characters typed into the current view.
    void Type(const std::wstring& text);
    // Waits until the editor's thread has handled everything posted so far.
    void Settle();
    // Picks the item of that text in the drop-down list of the editor's
    // window on screen that holds it, as a user's click does; false when no
    // shown list holds it.
    bool PickListItem(const std::wstring& text);
    // Settings > Preferences, its General page: the editor's language picked
    // by its name in the list ("English", "中文简体"), then the dialog closed.
    bool SwitchLanguage(const std::wstring& name);

    // The autocompletion list of the current view: "active", "current",
    // "currentText" and the view's list settings.
    State List();
    // The place in the open list of the item that `item` selects (as
    // SCI_AUTOCSELECT selects), -1 when the list holds no item of that text
    // or none is open. Selects it.
    long PlaceInList(const std::string& item);
    // The editor's file dialog (Save As, Rename) once it opens: the file name
    // `path` typed into it and confirmed; true once it has closed.
    bool FillFileDialog(const std::wstring& path, DWORD timeoutMs = 10000);
    // Whether the editor's main window takes input: a modal box of its own
    // disables it while it is open.
    bool MainEnabled();
    // Answers every open box with `button` (and, for a box without it, its
    // cancel), until none is open: the editor ends badly when it is closed
    // with one of its own boxes open.
    void CloseBoxes(int button);

    // Closes the boxes left open when it goes out of scope (a scenario that
    // failed half-way), before the editor is stopped.
    struct BoxesClosedAtEnd {
        Editor& editor;
        ~BoxesClosedAtEnd() { editor.CloseBoxes(IDNO); }
    };

    // The probe's time of a "timeopen PATH" or "timecommand ID" request, in
    // microseconds: from the request until the editor handled it and what it
    // posted meanwhile; -1 (after a failure) when it did not end in time.
    long long Timed(const std::string& request, DWORD timeoutMs = 300000);
    // The same request timed twice over: until it was handled, as Timed, and
    // until the editor was idle after it (nothing posted, painted or typed
    // left); both -1 after a failure.
    struct Timing {
        long long request = -1, idle = -1;
    };
    Timing TimedToIdle(const std::string& request, DWORD timeoutMs = 300000);
    // The command id of the item of the editor's main menu, at any depth,
    // whose text (without "&" and the key) is `text`; -1 when there is none.
    int MainMenuId(const std::string& text);
    // The editor's Replace dialog, opened from its menu, with `find` and
    // `replacement` written in; false (after a failure) when it did not open.
    bool OpenReplaceDialog(const std::wstring& find, const std::wstring& replacement, Box* dialog);
    // Its "Replace All" button clicked, as a user would.
    void ClickReplaceAll(const Box& dialog);
    // The notifications the probe heard since the last call, one a line:
    // "code view updated modificationType offset:word..." (view 0 main, 1
    // second, 2 any other window).
    std::vector<std::string> NoteLog();

    DWORD Pid() const { return process_.dwProcessId; }
    bool Running() const;

private:
    void NoteBoxes();
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr, mainView_ = nullptr, second_ = nullptr, probe_ = nullptr;
    std::vector<Box> boxesSeen_;
};

}  // namespace editor
