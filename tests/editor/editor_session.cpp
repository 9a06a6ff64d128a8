/*
 * Runs a real Notepad++ in a throwaway folder tree and drives it from the test process.
 * ParseRunPaths fills the shared paths first; then Prepare rebuilds the tree, Start installs the
 * plugins and launches the editor, and Stop closes it. Questions go through Ask to a probe
 * plugin's window, and the answer comes back to DriverProc, which leaves it in two globals.
 * Actions are window messages or probe requests, and much of their work finishes later, so callers
 * poll with WaitFor or call Settle before they look. Dialogs are found by polling too, and
 * collected in boxesSeen_.
 */
#include "tests/editor/editor_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/probe_protocol.h"

namespace fs = std::filesystem;

namespace editor {

namespace {

// Ask clears both before a request and DriverProc fills them, so they hold one answer at a time.
// The flag tells an empty answer from none at all.
std::string reply;
bool replied = false;

// Runs nested inside Ask: while SendMessageTimeoutW waits, this thread still takes messages sent
// to its windows, so the probe's answer arrives before that call returns. The bytes are copied
// because WM_COPYDATA data is valid only while the message is handled.
LRESULT CALLBACK DriverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        auto* data = reinterpret_cast<COPYDATASTRUCT*>(lParam);
        if (data && data->dwData == kProbeReply) {
            reply.assign(static_cast<const char*>(data->lpData), data->cbData);
            replied = true;
            return TRUE;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Made on first use and kept for the whole run. A window belongs to the thread that creates it, so
// Ask must stay on that one thread for the nested answer to reach DriverProc.
HWND DriverWindow() {
    static HWND window = [] {
        WNDCLASSW type{};
        type.lpfnWndProc = DriverProc;
        type.hInstance = GetModuleHandleW(nullptr);
        type.lpszClassName = L"QuillstoneEditorDriver";
        RegisterClassW(&type);
        return CreateWindowW(type.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, type.hInstance,
                             nullptr);
    }();
    return window;
}

// The buffer starts as zeros, so a null window or a failed read gives an empty string. Longer text
// is cut at 2047 characters.
std::wstring WindowText(HWND window) {
    wchar_t text[2048] = {};
    GetWindowTextW(window, text, 2048);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// Shared by all Editor objects and never reset, so each Settle waits for a number higher than any
// asked for before.
long syncSequence = 0;

}  // namespace

RunPaths& Paths() {
    static RunPaths paths;
    return paths;
}

namespace {

// A Unix path (from the script) is taken as seen through Wine's drive Z:.
std::wstring WindowsPath(const std::string& value) {
    // For example "/tmp/run/" becomes Z:\tmp\run: drive added, slashes turned, last backslash
    // dropped. The length limit of 3 keeps the backslash of a root such as Z:\, which would
    // otherwise mean the drive's current folder.
    std::wstring path = Wide(value);
    if (!path.empty() && path[0] == L'/') path = L"Z:" + path;
    for (wchar_t& c : path) {
        if (c == L'/') c = L'\\';
    }
    while (path.size() > 3 && path.back() == L'\\') path.pop_back();
    return path;
}

}  // namespace

// This is the build of the test program itself, not something read from the editor or the DLL.
const char* Architecture() {
#ifdef _WIN64
    return "x64";
#else
    return "x86";
#endif
}

// Must succeed before the folder functions below are used, as they build on Paths. Arguments that
// match no flag are ignored, a repeated flag takes its last value, and an empty value counts as
// missing.
bool ParseRunPaths(int argc, char** argv) {
    RunPaths& paths = Paths();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto take = [&](const char* flag, std::wstring* out) {
            std::string prefix = std::string(flag) + "=";
            // Searching backwards from position 0 can match only at the very start, so this is a
            // "starts with" test.
            if (arg.rfind(prefix, 0) == 0) *out = WindowsPath(arg.substr(prefix.size()));
        };
        take("--pristine", &paths.pristine);
        take("--work", &paths.work);
        take("--dll", &paths.dll);
        take("--probe", &paths.probe);
        take("--recorder", &paths.recorder);
    }
    if (paths.pristine.empty() || paths.work.empty() || paths.dll.empty() || paths.probe.empty() ||
        paths.recorder.empty()) {
        fprintf(stderr, "usage: %s --pristine=DIR --work=DIR --dll=FILE --probe=FILE --recorder=FILE\n", argv[0]);
        return false;
    }
    if (!FileExists(paths.pristine + L"\\notepad++.exe")) {
        fprintf(stderr, "%s: no editor tree at %s\n", argv[0], Utf8(paths.pristine).c_str());
        return false;
    }
    return true;
}

std::wstring TreeFolder() { return Paths().work + L"\\tree"; }
std::wstring FilesFolder() { return Paths().work + L"\\files"; }
std::wstring PluginFolder() { return TreeFolder() + L"\\plugins\\Quillstone"; }
std::wstring ShellLog() { return Paths().work + L"\\shell.log"; }

// The name may contain subfolders, which are created as needed. The full path is returned, ready
// for Open or WaitForPath.
std::wstring WriteFile(const std::wstring& name, const std::string& bytes) {
    std::wstring path = FilesFolder() + L"\\" + name;
    fs::create_directories(fs::path(path).parent_path());
    WriteFileAt(path, bytes);
    return path;
}

void WriteFileAt(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(INVALID_HANDLE_VALUE, file) << Utf8(path);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Returns false and leaves bytes untouched when the file can't be opened. An empty file gives true
// and an empty string.
bool ReadFile(const std::wstring& path, std::string* bytes) {
    // All three share modes are granted so that the read works while the editor has the file open,
    // and doesn't stop the editor from writing or replacing it.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bytes->clear();
    char buffer[65536];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got) bytes->append(buffer, got);
    CloseHandle(file);
    return true;
}

// Also true for a folder, since only the presence of attributes is tested.
bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// An empty result may mean an empty text, no text on the clipboard, or a clipboard that another
// program holds open.
std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The text is copied while the block is locked, because the clipboard keeps ownership of
        // it and may free it after CloseClipboard.
        if (const wchar_t* units = static_cast<const wchar_t*>(GlobalLock(data))) text = units;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) {
        ADD_FAILURE() << "the clipboard did not open";
        return;
    }
    EmptyClipboard();
    // SetClipboardData needs movable memory, and CF_UNICODETEXT ends at a zero, hence the one
    // extra unit.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
    // On success the system owns the block, so it must not be freed here.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

std::string NumberedLines(int lines, const std::map<int, std::string>& special) {
    std::string text;
    for (int i = 1; i <= lines; ++i) {
        auto it = special.find(i);
        text += it != special.end() ? it->second : "line " + std::to_string(i);
        text += "\r\n";
    }
    return text;
}

size_t LineStart(const std::string& text, long line) {
    size_t at = 0;
    for (long i = 0; i < line && at != std::string::npos; ++i) {
        at = text.find("\r\n", at);
        if (at != std::string::npos) at += 2;
    }
    return at;
}

// A missing key gives -999999, so an unanswered state request, which yields an empty State,
// doesn't look like a real 0 in the polling conditions.
long long Num(const State& state, const char* key) {
    auto it = state.find(key);
    return it == state.end() ? -999999 : atoll(it->second.c_str());
}

std::string Dump(const State& state) {
    std::string out;
    for (const auto& entry : state) out += "  " + entry.first + "=" + entry.second + "\n";
    return out;
}

// Ends the editor also when a failed ASSERT leaves the test early.
Editor::~Editor() { Stop(); }

// Kept apart from Start so that a test can write its files in between, or start again in the same
// tree with its settings kept. Errors of the removals are dropped, but the copy doesn't overwrite,
// so a file left behind makes it throw.
void Editor::Prepare() {
    std::error_code error;
    fs::remove_all(fs::path(TreeFolder()), error);
    fs::remove_all(fs::path(FilesFolder()), error);
    fs::remove(fs::path(ShellLog()), error);
    fs::create_directories(fs::path(FilesFolder()));
    fs::copy(fs::path(Paths().pristine), fs::path(TreeFolder()), fs::copy_options::recursive);
}

// Returns true once the probe reports ready, the view and main window handles are known and the
// first Settle is done. Any other end adds a test failure and returns false.
bool Editor::Start(const StartOptions& options) {
    // CopyFileW: the runtime's copy_file refuses to overwrite, and a restart
    // in the same tree installs the plugins again.
    fs::create_directories(fs::path(TreeFolder() + L"\\plugins\\QsProbe"));
    EXPECT_TRUE(CopyFileW(Paths().probe.c_str(), (TreeFolder() + L"\\plugins\\QsProbe\\QsProbe.dll").c_str(), FALSE));
    if (options.quillstone) {
        fs::create_directories(fs::path(PluginFolder()));
        EXPECT_TRUE(CopyFileW(Paths().dll.c_str(), (PluginFolder() + L"\\Quillstone.dll").c_str(), FALSE));
        // Without writeIni an existing file is left alone, so a restart sees what the earlier run
        // saved.
        if (options.writeIni) {
            HANDLE file = CreateFileW((PluginFolder() + L"\\Quillstone.ini").c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            DWORD written = 0;
            ::WriteFile(file, options.ini.data(), static_cast<DWORD>(options.ini.size()), &written, nullptr);
            CloseHandle(file);
        }
    }
    // An earlier Start in this tree may have left a language file, so the default language needs
    // it deleted, not merely not copied.
    std::wstring nativeLang = TreeFolder() + L"\\nativeLang.xml";
    if (options.localization.empty()) {
        DeleteFileW(nativeLang.c_str());
    } else {
        EXPECT_TRUE(CopyFileW((TreeFolder() + L"\\localization\\" + options.localization).c_str(), nativeLang.c_str(),
                              FALSE))
            << Utf8(options.localization);
    }
    std::wstring exe = TreeFolder() + L"\\notepad++.exe";
    // The path is quoted because it may contain spaces. CreateProcessW may write into the command
    // line, so it gets the string's own buffer.
    std::wstring command = L"\"" + exe + L"\" -nosession";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, TreeFolder().c_str(),
                        &startup, &process_)) {
        ADD_FAILURE() << "the editor did not start: error " << GetLastError();
        return false;
    }
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
    // it is 0x200, or 512 ms. The other waits here rely on this too.
    DWORD begin = GetTickCount();
    std::string last = "no probe window";
    while (GetTickCount() - begin < 30000) {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0) {
            ADD_FAILURE() << "the editor ended while starting";
            return false;
        }
        // Searched by class name among the message-only windows of the whole desktop, so just one
        // editor with the probe should be running.
        probe_ = FindWindowExW(HWND_MESSAGE, nullptr, QS_PROBE_CLASS, nullptr);
        if (probe_) {
            State state = Now();
            last = Dump(state);
            if (Num(state, "ready") == 1) {
                std::istringstream views(Ask("views"));
                std::string line;
                while (std::getline(views, line)) {
                    // The probe sends each handle as a decimal number after "main=" or "second=".
                    HWND handle = reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoull(line.substr(line.find('=') + 1).c_str(), nullptr, 10)));
                    if (line.rfind("main=", 0) == 0) mainView_ = handle;
                    if (line.rfind("second=", 0) == 0) second_ = handle;
                }
                // Climbs from the view to the outermost window, the one that takes the menu
                // commands and WM_CLOSE.
                main_ = GetParent(mainView_);
                while (main_ && GetParent(main_)) main_ = GetParent(main_);
                Settle();
                if (options.waitForQuiet) {
                    NoteBoxes();
                    EXPECT_TRUE(boxesSeen_.empty()) << "a box is open at start-up: "
                                                    << Utf8(boxesSeen_.empty() ? L"" : boxesSeen_[0].text);
                }
                return true;
            }
        }
        Sleep(50);
    }
    ADD_FAILURE() << "the editor was not ready within 30 s; last seen:\n" << last;
    return false;
}

bool Editor::Running() const {
    // A zero wait that times out means the process handle is not signaled yet, so the process is
    // still alive.
    return process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

// May be called again, or without a successful Start: the cleared process handle makes it return
// at once.
void Editor::Stop() {
    if (!process_.hProcess) return;
    if (Running()) {
        // Posted, not sent: closing may open a question box, and a sent message would block here
        // before the loop could answer it.
        PostMessageW(main_, WM_CLOSE, 0, 0);
        DWORD begin = GetTickCount();
        while (Running() && GetTickCount() - begin < 20000) {
            // Save questions, and whatever box was left open, are answered No.
            for (const Box& box : OpenBoxes()) {
                // IDNO goes first so that a question with both buttons is declined; IDOK is for
                // boxes that offer just that. The loop repeats this, since closing one box may
                // bring up the next.
                PostMessageW(box.window, WM_COMMAND, IDNO, 0);
                PostMessageW(box.window, WM_COMMAND, IDOK, 0);
            }
            Sleep(50);
        }
        if (Running()) {
            ADD_FAILURE() << "the editor did not close within 20 s; ended";
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, 5000);
        }
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    // Clearing the structure marks the editor as not running; with a process id of 0, OpenBoxes
    // finds nothing either.
    process_ = PROCESS_INFORMATION{};
}

// Sends one request and returns the answer. No probe, a 10 s timeout and a probe that didn't
// answer all give an empty string, so callers must treat empty as "unknown".
std::string Editor::Ask(const std::string& request) {
    if (!probe_) return std::string();
    replied = false;
    reply.clear();
    COPYDATASTRUCT data{kProbeRequest, static_cast<DWORD>(request.size()), const_cast<char*>(request.data())};
    DWORD_PTR result = 0;
    // WM_COPYDATA carries the sender's window in wParam, which tells the probe where to answer.
    if (!SendMessageTimeoutW(probe_, WM_COPYDATA, reinterpret_cast<WPARAM>(DriverWindow()),
                             reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 10000, &result) ||
        !replied) {
        return std::string();
    }
    return reply;
}

State Editor::Now() {
    State state;
    std::istringstream lines(Ask("state"));
    std::string line;
    while (std::getline(lines, line)) {
        // Split at the first "=", so a value such as a path may contain more of them.
        size_t at = line.find('=');
        if (at != std::string::npos) state[line.substr(0, at)] = line.substr(at + 1);
    }
    return state;
}

// Boxes are told apart by window handle, so one that stays open over many polls is counted once.
// One that opens and closes between two polls is missed.
void Editor::NoteBoxes() {
    for (const Box& box : OpenBoxes()) {
        bool known = false;
        for (const Box& seen : boxesSeen_) known = known || seen.window == box.window;
        if (!known) boxesSeen_.push_back(box);
    }
}

namespace {

struct BoxSearch {
    DWORD pid;
    std::vector<Box> boxes;
};

// Returns TRUE in all cases, because FALSE would stop EnumWindows at the first match. A dialog
// without a control 0xFFFF gets an empty text.
BOOL CALLBACK MatchBox(HWND window, LPARAM data) {
    auto* s = reinterpret_cast<BoxSearch*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != s->pid || !IsWindowVisible(window) || ClassOf(window) != L"#32770") return TRUE;
    s->boxes.push_back(Box{window, WindowText(window), WindowText(GetDlgItem(window, 0xFFFF))});
    return TRUE;
}

}  // namespace

// Visible dialogs of the editor's process: message boxes and the editor's own.
std::vector<Box> Editor::OpenBoxes() {
    BoxSearch search{process_.dwProcessId, {}};
    if (search.pid) EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
    return search.boxes;
}

std::vector<std::pair<int, std::string>> Editor::OpenFiles() {
    std::vector<std::pair<int, std::string>> files;
    std::istringstream lines(Ask("files"));
    std::string line;
    while (std::getline(lines, line)) {
        // The number before the first tab and the text after the second are kept: "3\t0\tC:\a.txt"
        // gives 3 and C:\a.txt. With no tab at all, a + 1 wraps to 0, the second search fails too
        // and the line is skipped.
        size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (b != std::string::npos) files.push_back({atoi(line.c_str()), line.substr(b + 1)});
    }
    return files;
}

// The condition is tested before the time, so it runs at least once even with a timeout of 0. Each
// round also notes open boxes. A timeout adds the test failure itself, with the last state and the
// boxes still open.
bool Editor::WaitFor(const std::string& what, const std::function<bool(const State&)>& done, DWORD timeoutMs) {
    DWORD begin = GetTickCount();
    State state;
    for (;;) {
        state = Now();
        NoteBoxes();
        if (done(state)) return true;
        if (GetTickCount() - begin > timeoutMs) break;
        Sleep(30);
    }
    std::string boxes;
    for (const Box& box : OpenBoxes()) boxes += "  box \"" + Utf8(box.caption) + "\": " + Utf8(box.text) + "\n";
    ADD_FAILURE() << "not reached within " << timeoutMs << " ms: " << what << "\nlast seen:\n"
                  << Dump(state) << boxes;
    return false;
}

bool Editor::WaitForPath(const std::wstring& path, DWORD timeoutMs) {
    std::string wanted = Utf8(path);
    return WaitFor("current file " + wanted, [&](const State& s) { return s.at("path") == wanted; }, timeoutMs);
}

// A box that is already open satisfies this at once, so an answered box must be gone before
// waiting for the next. With several open, the first one enumerated is returned.
bool Editor::WaitForBox(Box* box, DWORD timeoutMs) {
    DWORD begin = GetTickCount();
    while (GetTickCount() - begin < timeoutMs) {
        std::vector<Box> boxes = OpenBoxes();
        if (!boxes.empty()) {
            NoteBoxes();
            *box = boxes[0];
            return true;
        }
        Sleep(30);
    }
    ADD_FAILURE() << "no box opened within " << timeoutMs << " ms; last seen:\n" << Dump(Now());
    return false;
}

// Posted, because the command may open a further box and a sent message would then not return. The
// box may still be open when this returns.
void Editor::Answer(const Box& box, int button) { PostMessageW(box.window, WM_COMMAND, button, 0); }

void Editor::Watch(DWORD ms) {
    DWORD begin = GetTickCount();
    while (GetTickCount() - begin < ms) {
        NoteBoxes();
        Sleep(30);
    }
    // One last look catches a box opened during the final sleep, and makes Watch(0) look too.
    NoteBoxes();
}

int Editor::CurrentView() { return static_cast<int>(Num(Now(), "view")); }

// A timeout gives 0, which can't be told from a real 0. The arguments must be plain numbers: the
// system doesn't carry memory behind a pointer to another process for these messages.
LRESULT Editor::Sci(int view, UINT message, WPARAM w, LPARAM l) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(View(view), message, w, l, SMTO_NORMAL, 10000, &result);
    return static_cast<LRESULT>(result);
}

void Editor::Open(const std::wstring& path) { Ask("open " + Utf8(path)); }

bool Editor::OpenAndWait(const std::wstring& path) {
    Open(path);
    bool ok = WaitForPath(path);
    // The path can change before the editor and its plugins have finished their work on the
    // switch, so that work is waited for as well.
    Settle();
    return ok;
}

std::vector<Editor::MenuItem> Editor::PluginMenu(const std::wstring& name) {
    std::vector<MenuItem> items;
    std::istringstream lines(Ask("menu " + Utf8(name)));
    std::string line;
    while (std::getline(lines, line)) {
        // First and last tab, because the item's text may hold one before its shortcut:
        // "7\tFind\tCtrl+F\t1" gives 7, "Find\tCtrl+F" and checked. Lines with fewer than two tabs
        // are skipped.
        size_t a = line.find('\t'), b = line.rfind('\t');
        if (a == std::string::npos || a == b) continue;
        items.push_back({atoi(line.c_str()), Wide(line.substr(a + 1, b - a - 1)), line.substr(b + 1) == "1"});
    }
    return items;
}

bool Editor::RunCommand(const std::wstring& text) {
    for (const MenuItem& item : PluginMenu()) {
        // Matches the whole text, or the text followed by a tab and shortcut, so "Find" doesn't
        // run "Find next". The command is merely posted; the caller waits for its effect.
        if (item.text == text || item.text.rfind(text + L"\t", 0) == 0) {
            RunMenuId(item.id);
            return true;
        }
    }
    ADD_FAILURE() << "no menu command " << Utf8(text);
    return false;
}

void Editor::RunMenuId(int id) { PostMessageW(main_, WM_COMMAND, static_cast<WPARAM>(id), 0); }

POINT Editor::PointOf(int view, LRESULT position) {
    int x = static_cast<int>(Sci(view, SCI_POINTXFROMPOSITION, 0, position)) + 2;
    int y = static_cast<int>(Sci(view, SCI_POINTYFROMPOSITION, 0, position)) +
            static_cast<int>(Sci(view, SCI_TEXTHEIGHT, Sci(view, SCI_LINEFROMPOSITION, position))) / 2;
    return POINT{x, y};
}

void Editor::DoubleClick(int view, LRESULT position) {
    // The editor may still be scrolling a document it has just shown: the
    // point is taken once it stands still, and must be inside the view.
    POINT point = PointOf(view, position), before{-1, -1};
    // Ends when the readings before and after a Settle agree, or after 20 rounds. Starting from
    // -1,-1 makes the first comparison differ.
    for (int round = 0; round < 20 && (point.x != before.x || point.y != before.y); ++round) {
        before = point;
        Settle();
        point = PointOf(view, position);
    }
    RECT client{};
    GetClientRect(View(view), &client);
    if (!PtInRect(&client, point)) {
        ADD_FAILURE() << "position " << position << " is not on screen: point " << point.x << "," << point.y
                      << " in " << client.right << "x" << client.bottom
                      << "\n" << Dump(Now());
    }
    int x = point.x, y = point.y;
    LPARAM at = MAKELPARAM(x, y);
    HWND target = View(view);
    // The pointer stands there too: the moves the system makes up while the
    // view holds the capture would otherwise drag the selection to wherever
    // the pointer is.
    POINT screen{x, y};
    // SetCursorPos takes screen coordinates, while the posted mouse messages keep the client ones
    // in at.
    ClientToScreen(target, &screen);
    SetCursorPos(screen.x, screen.y);
    PostMessageW(target, WM_MOUSEMOVE, 0, at);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(target, WM_LBUTTONUP, 0, at);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(target, WM_LBUTTONUP, 0, at);
}

void Editor::MoveCaretTo(LRESULT position) {
    int view = CurrentView();
    // Read before the move, so the update that the move causes is sure to count as a later one.
    long long before = Num(Now(), "updates");
    Sci(view, SCI_GOTOPOS, static_cast<WPARAM>(position));
    WaitFor("the view reports the caret move",
            [&](const State& s) { return Num(s, "updates") > before && Num(s, "caret") == position; });
    // The user's pause: the editor's and the plugin's work on the move is done.
    Settle();
}

void Editor::MoveCaretToLine(long line) {
    int view = CurrentView();
    MoveCaretTo(Sci(view, SCI_POSITIONFROMLINE, static_cast<WPARAM>(line)));
}

// Takes the probe's own measurement, not the time this process waits. The counter is read before
// the request so an older result isn't accepted, and the value comes from the same snapshot that
// showed the new count. A timeout gives -1.
long long Editor::Timed(const std::string& request, DWORD timeoutMs) {
    long long count = Num(Now(), "timedCount");
    Ask(request);
    State done;
    if (!WaitFor("the timed " + request, [&](const State& s) {
            done = s;
            return Num(s, "timedCount") > count;
        }, timeoutMs)) {
        return -1;
    }
    return Num(done, "timed");
}

// Waits for the idle counter instead, so both times belong to a finished request. A timeout
// returns Timing with its default values.
Editor::Timing Editor::TimedToIdle(const std::string& request, DWORD timeoutMs) {
    long long count = Num(Now(), "idleCount");
    Ask(request);
    State done;
    Timing timing;
    if (!WaitFor("the timed " + request + " and the idle editor after it", [&](const State& s) {
            done = s;
            return Num(s, "idleCount") > count;
        }, timeoutMs)) {
        return timing;
    }
    timing.request = Num(done, "timed");
    timing.idle = Num(done, "idle");
    return timing;
}

int Editor::MainMenuId(const std::string& text) { return atoi(Ask("menuid " + text).c_str()); }

namespace {

// The controls of the editor's Find and Replace dialog.
const int kFindWhat = 1601, kReplaceWith = 1602, kReplaceAll = 1609, kComboEdit = 1001;

}  // namespace

// No other box may be open, since WaitForBox takes the first it finds. Each field is an edit
// control inside a combo box, hence the nested lookups. WM_SETTEXT is one of the messages whose
// text the system copies to the other process.
bool Editor::OpenReplaceDialog(const std::wstring& find, const std::wstring& replacement, Box* dialog) {
    RunMenuId(MainMenuId("Replace..."));
    if (!WaitForBox(dialog)) return false;
    SendMessageW(GetDlgItem(GetDlgItem(dialog->window, kFindWhat), kComboEdit), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(find.c_str()));
    SendMessageW(GetDlgItem(GetDlgItem(dialog->window, kReplaceWith), kComboEdit), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(replacement.c_str()));
    Settle();
    return true;
}

// Posted, so a long replacement doesn't block the test; its end must be waited for separately.
void Editor::ClickReplaceAll(const Box& dialog) { PostMessageW(GetDlgItem(dialog.window, kReplaceAll), BM_CLICK, 0, 0); }

std::vector<std::string> Editor::NoteLog() {
    std::vector<std::string> lines;
    std::istringstream in(Ask("notelog"));
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

void Editor::Key(UINT virtualKey, const std::string& modifiers) {
    Ask("key " + std::to_string(virtualKey) + " " + modifiers);
    Settle();
}

void Editor::Type(const std::wstring& text) {
    HWND view = View(CurrentView());
    // One message per UTF-16 unit, so a character beyond U+FFFF takes two.
    for (wchar_t c : text) PostMessageW(view, WM_CHAR, c, 1);
    Settle();
}

namespace {

State ParseState(const std::string& reply) {
    State state;
    std::istringstream lines(reply);
    std::string line;
    while (std::getline(lines, line)) {
        size_t at = line.find('=');
        if (at != std::string::npos) state[line.substr(0, at)] = line.substr(at + 1);
    }
    return state;
}

}  // namespace

State Editor::List() { return ParseState(Ask("autoc")); }

// The item's text is compared after selecting, because the selection may land on another entry.
// Returns -1 for that and for a list that isn't open.
long Editor::PlaceInList(const std::string& item) {
    State state = ParseState(Ask("autocselect " + item));
    if (Num(state, "active") != 1 || state["currentText"] != item) return -1;
    return static_cast<long>(Num(state, "current"));
}

bool Editor::FillFileDialog(const std::wstring& path, DWORD timeoutMs) {
    const int kFileNameEdit = 1152;  // the dialog's file name box
    // One start time serves both loops, so timeoutMs covers finding the dialog and its closing
    // together. The dialog is known by its file name control, which works in any interface
    // language.
    DWORD begin = GetTickCount();
    HWND dialog = nullptr;
    while (!dialog && GetTickCount() - begin < timeoutMs) {
        for (const Box& box : OpenBoxes())
            if (GetDlgItem(box.window, kFileNameEdit)) dialog = box.window;
        if (!dialog) Sleep(50);
    }
    if (!dialog) {
        ADD_FAILURE() << "no file dialog within " << timeoutMs << " ms";
        return false;
    }
    SendMessageTimeoutW(GetDlgItem(dialog, kFileNameEdit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()),
                        SMTO_NORMAL, 5000, nullptr);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    while (IsWindow(dialog) && GetTickCount() - begin < timeoutMs) Sleep(30);
    if (IsWindow(dialog)) {
        ADD_FAILURE() << "the file dialog stayed open for " << Utf8(path);
        return false;
    }
    Settle();
    return true;
}

// An unanswered request counts as not enabled.
bool Editor::MainEnabled() { return Ask("enabled") == "1"; }

// Goes on for up to 10 s, as closing one box may open another. IDCANCEL follows for boxes that
// don't react to the given button. No failure is added if some stay open.
void Editor::CloseBoxes(int button) {
    DWORD begin = GetTickCount();
    for (std::vector<Box> boxes = OpenBoxes(); !boxes.empty() && GetTickCount() - begin < 10000; boxes = OpenBoxes()) {
        NoteBoxes();
        for (const Box& box : boxes) {
            PostMessageW(box.window, WM_COMMAND, button, 0);
            PostMessageW(box.window, WM_COMMAND, IDCANCEL, 0);
        }
        Sleep(100);
    }
}

// Gives the probe a new number and waits until the state shows it, or a later one, as handled.
// Work posted to the editor earlier is then done.
void Editor::Settle() {
    long sequence = ++syncSequence;
    Ask("sync " + std::to_string(sequence));
    WaitFor("the editor's thread handles what was posted",
            [&](const State& s) { return Num(s, "synced") >= sequence; });
}

bool Editor::PickListItem(const std::wstring& text) {
    Ask("pick " + Utf8(text));
    // The result is read from the state only after the pick has been handled; otherwise it could
    // be that of an earlier pick.
    Settle();
    return Num(Now(), "picked") == 1;
}

// Expects no other box to be open, both to find the dialog and to see it close. Returns whether
// the name was found in a list.
bool Editor::SwitchLanguage(const std::wstring& name) {
    RunMenuId(IDM_SETTING_PREFERENCE);
    Box dialog{};
    if (!WaitForBox(&dialog)) return false;
    bool picked = false;
    // The dialog fills its pages as it opens.
    DWORD begin = GetTickCount();
    while (!(picked = PickListItem(name)) && GetTickCount() - begin < 5000) Sleep(50);
    EXPECT_TRUE(picked) << "no list holds " << Utf8(name) << " in \"" << Utf8(dialog.caption) << "\"";
    PostMessageW(dialog.window, WM_COMMAND, IDCANCEL, 0);
    // Without this wait, the next WaitForBox could return the closing dialog.
    WaitFor("the preferences closed", [&](const State&) { return OpenBoxes().empty(); });
    return picked;
}

}  // namespace editor
