// How long the plugin's handlings take on documents of 10^4, 10^5 and 10^6
// lines in the editor double, beside one plain memchr pass over the same
// bytes, and how many messages each sends by which route:
//  - the opening of a document: the plugin's time from NPPN_FILEOPENED to the
//    end of the NPPN_BUFFERACTIVATED that shows it (the marker pass and, with
//    automatic refresh on, the bookmark index rebuild), wherever it does them;
//  - a tab switch to a document already shown once (the rebuild alone);
//  - a bookmark lookup that finds nothing (a double-click on "@nosuchname");
//  - a keystroke (SCN_MODIFIED and SCN_UPDATEUI).
// Each under four views: handing out their direct function or not
// (fallback: everything by SendMessageW), with a SendMessageW to a view
// costing nothing extra or 270 us (the real editor under Wine); once more
// with the direct function and a view that refuses its character pointer,
// so that the plugin reads line by line; and with the direct function and
// the bookmark panel shown, for which a switch also rebuilds the index.
// With the panel hidden a switch does nothing for bookmarks.
// Only the plugin's time inside beNotified counts: the double's own work
// (reading the file, indexing its lines) is not the plugin's.
// Then the bookmark panel's rebuild and fill (bench/bookmark_index_bench.cpp).
// Run by hand:
//   bench.exe --dll=<unix path of Quillstone.dll> [--lines=10000,100000]
//             [--cost=270] [--full]   (--full: no row is skipped)
//             [--definitions=10000,100000] [--only=lines|bookmarks]
#include "bench/bench_kit.h"
#include "bench/bookmark_index_bench.h"
#include "tests/double/editor_double.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const size_t kLineBytes = 60;   // each generated line, its "\n" included

// The line the lookup's double-click lands on, before the generated lines.
const char kLookupLine[] = "see @nosuchname here\n";

// A fallback opening at a cost per message sends one message per marked
// line: beyond this many lines it would take minutes, and is skipped.
const long kCostlyFallbackOpeningLimit = 100000;

// Every 10th line holds a file link and every 25th (that holds none) a web
// address, so both markers are at work; every 1000th of the others defines a
// bookmark, so the rebuild indexes some.
std::string GeneratedDocument(long lines) {
    std::string bytes = kLookupLine;
    bytes.reserve(static_cast<size_t>(lines) * kLineBytes + bytes.size());
    char line[128];
    for (long i = 0; i < lines; ++i) {
        const char* body = "lorem ipsum dolor sit amet, consectetur adipiscing elit";
        if (i % 10 == 0)
            body = "see file://docs/plan.txt@budget for the figures";
        else if (i % 25 == 0)
            body = "more at https://example.com/notes and beyond";
        else if (i % 1000 == 1)
            body = "&<section> of the notes, lorem ipsum dolor sit amet";
        int n = snprintf(line, sizeof line, "%07ld %s", i, body);
        std::string text(line, static_cast<size_t>(n));
        text.resize(kLineBytes - 1, '.');
        bytes += text;
        bytes += '\n';
    }
    return bytes;
}

size_t CountLineEnds(const std::string& bytes) {
    size_t count = 0;
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end) {
        const void* hit = memchr(p, '\n', static_cast<size_t>(end - p));
        if (!hit) break;
        ++count;
        p = static_cast<const char*>(hit) + 1;
    }
    return count;
}

// The fastest of three passes, so that a stray pause does not set the scale.
double MemchrMilliseconds(const std::string& bytes, size_t* lineEnds) {
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        LARGE_INTEGER start = Now();
        *lineEnds = CountLineEnds(bytes);
        double ms = Seconds(start, Now()) * 1e3;
        if (i == 0 || ms < best) best = ms;
    }
    return best;
}

std::wstring WindowsPath(const std::string& path) {
    std::wstring wide = dbl::Utf8ToWide(path);
    if (!wide.empty() && wide[0] == L'/') wide = L"Z:" + wide;
    for (wchar_t& c : wide)
        if (c == L'/') c = L'\\';
    return wide;
}

// A fresh plugins\Quillstone\Quillstone.dll, so no configuration file of the
// build folder changes the defaults.
std::wstring InstalledCopy(const std::wstring& dll) {
    std::wstring folder = dbl::TempDir(L"bench") + L"\\plugins";
    CreateDirectoryW(folder.c_str(), nullptr);
    folder += L"\\Quillstone";
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring copy = folder + L"\\Quillstone.dll";
    if (!CopyFileW(dll.c_str(), copy.c_str(), FALSE)) return std::wstring();
    return copy;
}

// --- the plugin's time, taken around its beNotified

struct Measured {
    bool done = false;
    double ms = 0;
    size_t sent = 0;        // by SendMessageW: to the views and to the main window
    size_t sentToViews = 0;
    size_t direct = 0;      // through a view's direct function
    double fileOpenedMs = 0;   // of an opening: the part inside NPPN_FILEOPENED
};

// Which notifications of an action count: all of them, or, for an opening,
// those from NPPN_FILEOPENED to the end of the NPPN_BUFFERACTIVATED after it.
enum class Window { Everything, Opening };

struct Timing {
    void (*beNotified)(SCNotification*) = nullptr;   // the plugin's own
    dbl::EditorDouble* editor = nullptr;
    Window window = Window::Everything;
    bool counting = false;      // inside the action
    bool opened = false;        // the opening's NPPN_FILEOPENED has come
    int depth = 0;              // notifications from inside the plugin's own handling count once
    Measured taken;
};

Timing timing;

size_t SentSoFar() {
    return timing.editor->sentToEditor().size() + timing.editor->viewMessageCount(dbl::Route::Sent);
}

void TimedBeNotified(SCNotification* n) {
    const unsigned code = n->nmhdr.code;
    if (timing.window == Window::Opening && code == NPPN_FILEOPENED) timing.opened = true;
    bool counted = timing.counting && timing.depth == 0 && (timing.window == Window::Everything || timing.opened);
    size_t sentBefore = 0, viewsBefore = 0, directBefore = 0;
    if (counted) {
        sentBefore = SentSoFar();
        viewsBefore = timing.editor->viewMessageCount(dbl::Route::Sent);
        directBefore = timing.editor->viewMessageCount(dbl::Route::Direct);
    }
    LARGE_INTEGER start = Now();
    ++timing.depth;
    timing.beNotified(n);
    --timing.depth;
    if (!counted) return;
    const double ms = Seconds(start, Now()) * 1e3;
    timing.taken.ms += ms;
    if (code == NPPN_FILEOPENED) timing.taken.fileOpenedMs += ms;
    timing.taken.sent += SentSoFar() - sentBefore;
    timing.taken.sentToViews += timing.editor->viewMessageCount(dbl::Route::Sent) - viewsBefore;
    timing.taken.direct += timing.editor->viewMessageCount(dbl::Route::Direct) - directBefore;
    if (timing.window == Window::Opening && code == NPPN_BUFFERACTIVATED) timing.opened = false;
}

template <typename Action>
Measured TimeOnce(Window window, Action action) {
    timing.window = window;
    timing.opened = false;
    timing.taken = Measured();
    timing.counting = true;
    action();
    timing.counting = false;
    timing.taken.done = true;
    return timing.taken;
}

// The fastest of `times` runs of `action`, each after an untimed `prepare`;
// each run's messages are the same.
template <typename Prepare, typename Action>
Measured Best(int times, Prepare prepare, Action action) {
    Measured best;
    for (int i = 0; i < times; ++i) {
        prepare();
        Measured m = TimeOnce(Window::Everything, action);
        if (i == 0 || m.ms < best.ms) best = m;
    }
    return best;
}

// --- one editor, one kind of view

struct ViewKind {
    const char* name;
    bool direct;            // the views hand out their direct function
    int costMicroseconds;   // of each SendMessageW to a view
    bool characterPointer;  // the views hand out their text
    bool panelShown = false;   // the bookmark panel is shown before the opening
};

struct Row {
    ViewKind kind;
    bool ok = false;
    Measured opening, tabSwitch, lookup, keystroke;
    size_t marked = 0;
};

// The plugin loaded by the bench itself, so that its beNotified can be timed.
struct LoadedPlugin {
    HMODULE library = nullptr;
    dbl::PluginApi api;
};

bool LoadPlugin(const std::wstring& dll, LoadedPlugin* plugin) {
    plugin->library = LoadLibraryW(dll.c_str());
    if (!plugin->library) return false;
    if (dbl::PluginApiFromLibrary(plugin->library, &plugin->api)) return true;
    FreeLibrary(plugin->library);
    plugin->library = nullptr;
    return false;
}

size_t MarkedLines(dbl::Document& doc) {
    size_t marked = 0;
    for (const auto& line : doc.markers)
        if (line.second != 0) ++marked;
    return marked;
}

// The same bytes under `copies` paths, so that each opening opens a new document.
std::vector<std::wstring> WriteCopies(const std::wstring& folder, const std::string& bytes, int copies) {
    std::vector<std::wstring> paths;
    for (int i = 0; i < copies; ++i) {
        std::wstring path = folder + L"\\doc" + std::to_wstring(i) + L".txt";
        dbl::WriteFileBytes(path, bytes);
        paths.push_back(path);
    }
    return paths;
}

Row RunRow(const std::wstring& dll, const ViewKind& kind, const std::vector<std::wstring>& copies,
           const std::wstring& otherFile, bool costlyOpening) {
    Row row;
    row.kind = kind;
    // The configuration is read when the library loads.
    const std::wstring ini = dbl::IniBeside(dll);
    DeleteFileW(ini.c_str());
    LoadedPlugin plugin;
    if (!LoadPlugin(dll, &plugin)) {
        fprintf(stderr, "cannot load the plugin\n");
        return row;
    }
    {
        dbl::EditorDouble editor;
        editor.setViewLogLimit(0);
        for (int v = 0; v < 3; ++v) editor.setDirectAnswers(v, kind.direct, kind.direct);
        editor.setCharacterPointerEnabled(kind.characterPointer);
        timing.beNotified = plugin.api.beNotified;
        timing.editor = &editor;
        dbl::PluginApi timed = plugin.api;
        timed.beNotified = TimedBeNotified;
        editor.attach(timed);

        // A small document first, for the tab switch; its opening also asks
        // both views for their direct function, so no timed run does.
        int other = editor.openFile(otherFile);
        if (kind.panelShown) editor.runCommand(6);
        // The opening, once per copy; without its cost when it would take minutes.
        const int openings = costlyOpening ? static_cast<int>(copies.size()) : 1;
        editor.setSentViewMessageCost(costlyOpening ? kind.costMicroseconds : 0);
        int doc = -1;
        for (int i = 0; i < openings; ++i) {
            Measured m = TimeOnce(Window::Opening, [&] { doc = editor.openFile(copies[static_cast<size_t>(i)]); });
            if (doc < 0) {
                fprintf(stderr, "cannot open the document\n");
                break;
            }
            if (costlyOpening && (!row.opening.done || m.ms < row.opening.ms)) row.opening = m;
        }
        if (doc >= 0) {
            row.marked = MarkedLines(editor.document(doc));
            editor.setSentViewMessageCost(kind.costMicroseconds);
            const int times = 3;
            row.tabSwitch = Best(times, [&] { editor.activate(other); }, [&] { editor.activate(doc); });
            const intptr_t onLink = static_cast<intptr_t>(strlen("see @nosuch"));
            row.lookup = Best(times, [] {}, [&] { editor.doubleClick(onLink); });
            // Typing at the end of the first line; the double re-indexes the
            // text after each, outside the plugin's time.
            const intptr_t atLineEnd = static_cast<intptr_t>(strlen(kLookupLine) - 1);
            row.keystroke = Best(times, [&] { editor.setCaret(atLineEnd); }, [&] { editor.insertText(atLineEnd, "x"); });
            row.ok = true;
        }
        timing.editor = nullptr;
    }
    FreeLibrary(plugin.library);
    DeleteFileW(ini.c_str());
    return row;
}

void PrintMeasured(const char* what, const Measured& m, double memchrMs) {
    if (!m.done) {
        printf("    %-15s skipped: one SendMessageW per marked line at this cost would take minutes\n", what);
        return;
    }
    printf("    %-15s %10.3f ms %8.1fx  sent %7zu (to views %7zu)  direct %8zu\n", what, m.ms, m.ms / memchrMs, m.sent,
           m.sentToViews, m.direct);
}

void PrintRow(const Row& row, double memchrMs) {
    printf("  %s, SendMessageW to a view +%d us:\n", row.kind.name, row.kind.costMicroseconds);
    PrintMeasured("opening", row.opening, memchrMs);
    if (row.opening.done)
        printf("    %-15s %10.3f ms of it inside NPPN_FILEOPENED, %.3f ms inside NPPN_BUFFERACTIVATED\n", "",
               row.opening.fileOpenedMs, row.opening.ms - row.opening.fileOpenedMs);
    PrintMeasured("tab switch", row.tabSwitch, memchrMs);
    PrintMeasured("missing lookup", row.lookup, memchrMs);
    PrintMeasured("keystroke", row.keystroke, memchrMs);
    printf("    marked lines %zu\n", row.marked);
    fflush(stdout);
}

// What the double itself spends answering the opening's marker messages
// through the direct function (its markers are a map per document): `marks`
// SCI_MARKERADD spread over the lines, one SCI_MARKERDELETEALL per marker.
// The real view answered SCI_MARKERADD in 0.16 us.
double DoubleMarkerMilliseconds(const std::string& bytes, long lines, size_t marks) {
    dbl::EditorDouble editor;
    editor.setViewLogLimit(0);
    int doc = editor.newUntitled();
    editor.setText(doc, bytes);
    SciFnDirect function = reinterpret_cast<SciFnDirect>(SendMessageW(editor.view(0), SCI_GETDIRECTFUNCTION, 0, 0));
    intptr_t pointer = static_cast<intptr_t>(SendMessageW(editor.view(0), SCI_GETDIRECTPOINTER, 0, 0));
    function(pointer, SCI_GETLENGTH, 0, 0);   // the double indexes the text on its first message
    const long step = marks > 0 ? std::max(1L, lines / static_cast<long>(marks)) : 1;
    LARGE_INTEGER start = Now();
    for (size_t i = 0; i < marks; ++i) function(pointer, SCI_MARKERADD, static_cast<uintptr_t>(i * step), 22);
    function(pointer, SCI_MARKERDELETEALL, 22, 0);
    function(pointer, SCI_MARKERDELETEALL, 23, 0);
    return Seconds(start, Now()) * 1e3;
}

// --- the goals, at the largest size

struct SizeResult {
    long lines = 0;
    double memchrMs = 0;
    std::vector<Row> rows;
};

const Row* FindRow(const SizeResult& size, bool direct, int cost, bool characterPointer = true,
                   bool panelShown = false) {
    for (const Row& row : size.rows)
        if (row.ok && row.kind.direct == direct && row.kind.costMicroseconds == cost &&
            row.kind.characterPointer == characterPointer && row.kind.panelShown == panelShown)
            return &row;
    return nullptr;
}

bool Goal(const char* what, bool met, const char* detail) {
    printf("  %-4s %s (%s)\n", met ? "met" : "NOT", what, detail);
    return met;
}

void CheckRatio(const char* what, const Measured& m, double memchrMs, double limit) {
    char detail[96];
    snprintf(detail, sizeof detail, "%.2fx, at most %.0fx", m.ms / memchrMs, limit);
    Goal(what, m.done && m.ms <= limit * memchrMs, detail);
}

void PrintGoals(const std::vector<SizeResult>& sizes, int cost) {
    const SizeResult& largest = sizes.back();
    printf("goals at %ld lines, direct function:\n", largest.lines);
    const Row* free = FindRow(largest, true, 0);
    const Row* costly = FindRow(largest, true, cost);
    if (!free || !costly) {
        printf("  missing rows\n");
        return;
    }
    const double scale = largest.memchrMs;
    CheckRatio("opening, no message cost", free->opening, scale, 3);
    CheckRatio("opening, message cost", costly->opening, scale, 4);
    CheckRatio("tab switch, no message cost", free->tabSwitch, scale, 2);
    CheckRatio("tab switch, message cost", costly->tabSwitch, scale, 2);
    CheckRatio("missing lookup, no message cost", free->lookup, scale, 2);
    CheckRatio("missing lookup, message cost", costly->lookup, scale, 2);
    const Row* panel = FindRow(largest, true, 0, true, true);
    const Row* costlyPanel = FindRow(largest, true, cost, true, true);
    if (panel && costlyPanel) {
        CheckRatio("opening, panel shown, no message cost", panel->opening, scale, 3);
        CheckRatio("opening, panel shown, message cost", costlyPanel->opening, scale, 4);
        CheckRatio("tab switch, panel shown, no message cost", panel->tabSwitch, scale, 2);
        CheckRatio("tab switch, panel shown, message cost", costlyPanel->tabSwitch, scale, 2);
    }
    char detail[96];
    snprintf(detail, sizeof detail, "%zu sent", costly->keystroke.sent);
    Goal("keystroke at most 2 sent messages", costly->keystroke.sent <= 2, detail);
    // Sent messages that do not grow with the document: the same count at every size.
    bool constant = true;
    std::string counts;
    for (const SizeResult& size : sizes) {
        const Row* row = FindRow(size, true, cost);
        if (!row) continue;
        const Row* first = FindRow(sizes.front(), true, cost);
        if (row->opening.sent != first->opening.sent || row->tabSwitch.sent != first->tabSwitch.sent ||
            row->lookup.sent != first->lookup.sent || row->keystroke.sent != first->keystroke.sent)
            constant = false;
        char one[96];
        snprintf(one, sizeof one, "%s%zu/%zu/%zu/%zu", counts.empty() ? "" : ", ", row->opening.sent,
                 row->tabSwitch.sent, row->lookup.sent, row->keystroke.sent);
        counts += one;
    }
    Goal("sent messages do not grow with the document", constant,
         ("opening/tab switch/lookup/keystroke by size: " + counts).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string dll;
    std::vector<long> counts = {10000, 100000, 1000000};
    int cost = 270;
    bool full = false;
    std::vector<long> definitions = {10000, 100000};
    std::string only;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--dll=", 0) == 0) dll = arg.substr(6);
        if (arg.rfind("--lines=", 0) == 0) counts = ParseLineCounts(arg.substr(8));
        if (arg.rfind("--cost=", 0) == 0) cost = atoi(arg.c_str() + 7);
        if (arg == "--full") full = true;
        if (arg.rfind("--definitions=", 0) == 0) definitions = ParseLineCounts(arg.substr(14));
        if (arg.rfind("--only=", 0) == 0) only = arg.substr(7);
    }
    if (dll.empty() || counts.empty()) {
        fprintf(stderr, "usage: bench --dll=<path of Quillstone.dll> [--lines=N[,N...]] [--cost=us] [--full]\n");
        return 2;
    }
    std::wstring copy = InstalledCopy(WindowsPath(dll));
    if (copy.empty()) {
        fprintf(stderr, "cannot copy %s\n", dll.c_str());
        return 1;
    }
    if (only == "bookmarks") return RunBookmarkIndexBench(copy, definitions) ? 0 : 1;
    const ViewKind kinds[] = {
        {"direct function", true, 0, true},
        {"fallback (no direct function)", false, 0, true},
        {"direct function", true, cost, true},
        {"fallback (no direct function)", false, cost, true},
        {"direct function, text read line by line", true, cost, false},
        {"direct function, bookmark panel shown", true, 0, true, true},
        {"direct function, bookmark panel shown", true, cost, true, true},
    };
    printf("the plugin's time inside beNotified, best of 3; (n.nx) = times one memchr pass over the same bytes;\n"
           "sent = by SendMessageW (to the main window and the views), direct = through a view's direct function\n");
    std::vector<SizeResult> sizes;
    for (long lines : counts) {
        std::string bytes = GeneratedDocument(lines);
        std::wstring folder = dbl::TempDir(L"bench-docs");
        std::vector<std::wstring> copies = WriteCopies(folder, bytes, 3);
        std::wstring other = folder + L"\\other.txt";
        dbl::WriteFileBytes(other, "a small document\n&<other>\n");
        SizeResult size;
        size.lines = lines;
        size_t lineEnds = 0;
        size.memchrMs = MemchrMilliseconds(bytes, &lineEnds);
        for (const ViewKind& kind : kinds) {
            bool costlyOpening = full || kind.direct || kind.costMicroseconds == 0 || lines <= kCostlyFallbackOpeningLimit;
            std::vector<std::wstring> used = copies;
            if (!kind.direct && kind.costMicroseconds > 0) used.resize(1);   // one costly run is enough
            Row row = RunRow(copy, kind, used, other, costlyOpening);
            if (!row.ok) return 1;
            size.rows.push_back(row);
        }
        // The scale again after the rows, so that a change of the machine's pace does not set it.
        size.memchrMs = std::min(size.memchrMs, MemchrMilliseconds(bytes, &lineEnds));
        printf("lines=%ld bytes=%zu line_ends=%zu  memchr %.3f ms\n", lines, bytes.size(), lineEnds, size.memchrMs);
        const size_t marks = size.rows.front().marked;
        double markerMs = DoubleMarkerMilliseconds(bytes, lines, marks);
        printf("  the double's own answers to %zu SCI_MARKERADD and 2 SCI_MARKERDELETEALL: %.3f ms (%.1fx)\n", marks,
               markerMs, markerMs / size.memchrMs);
        for (const Row& row : size.rows) PrintRow(row, size.memchrMs);
        sizes.push_back(size);
    }
    PrintGoals(sizes, cost);
    if (only == "lines") return 0;
    return RunBookmarkIndexBench(copy, definitions) ? 0 : 1;
}
