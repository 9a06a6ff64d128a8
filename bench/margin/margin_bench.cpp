// The margin's cost in the editor double: the plugin's time inside beNotified,
// and the messages it sends by each route, for a keystroke, a scroll of one
// line, a Page Down, a tab switch and an opening, in documents of 10^3 and
// 10^6 lines (every 10th line a file link that names a file, every 25th a
// web address, every 50th a link that names nothing). The views hand out
// their direct function; a SendMessageW to a view costs nothing extra, or
// 270 us as in the real editor under Wine. The double answers a direct call
// inside the plugin's time; what it spends on its own (for a text of up to
// 64 KiB it compares the whole text at each message, to see a test's changes)
// is measured apart and taken off: "net" is the plugin's.
//   margin_bench.exe --dll=<unix path of Quillstone.dll> [--lines=1000,1000000] [--cost=270]
#include "bench/bench_kit.h"
#include "tests/double/editor_double.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const int kRounds = 5;
const double kKeystrokeGoalMs = 0.5;

std::string Document(long lines) {
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 48);
    char line[128];
    for (long i = 1; i <= lines; ++i) {
        const char* tail = "";
        if (i % 50 == 0)
            tail = " see file://docs/missing.txt for it";
        else if (i % 10 == 0)
            tail = " see file://docs/plan.txt@budget";
        else if (i % 25 == 0)
            tail = " at https://example.com/page";
        snprintf(line, sizeof line, "line %07ld of the document%s\r\n", i, tail);
        text += line;
    }
    return text;
}

// --- the plugin's time around its beNotified

struct Taken {
    double ms = 0;
    size_t sent = 0, direct = 0;
};

struct Timing {
    void (*beNotified)(SCNotification*) = nullptr;
    dbl::EditorDouble* editor = nullptr;
    bool counting = false;
    int depth = 0;
    Taken taken;
} timing;

size_t Sent() { return timing.editor->sentToEditor().size() + timing.editor->viewMessageCount(dbl::Route::Sent); }

void TimedBeNotified(SCNotification* n) {
    const bool counted = timing.counting && timing.depth == 0;
    const size_t sentBefore = counted ? Sent() : 0;
    const size_t directBefore = counted ? timing.editor->viewMessageCount(dbl::Route::Direct) : 0;
    LARGE_INTEGER start = Now();
    ++timing.depth;
    timing.beNotified(n);
    --timing.depth;
    if (!counted) return;
    timing.taken.ms += Seconds(start, Now()) * 1e3;
    timing.taken.sent += Sent() - sentBefore;
    timing.taken.direct += timing.editor->viewMessageCount(dbl::Route::Direct) - directBefore;
}

template <typename Action>
Taken TimeOnce(Action action) {
    timing.taken = Taken();
    timing.counting = true;
    action();
    timing.counting = false;
    return timing.taken;
}

// The fastest of kRounds, each after an untimed `prepare`.
template <typename Prepare, typename Action>
Taken Best(Prepare prepare, Action action) {
    Taken best;
    for (int i = 0; i < kRounds; ++i) {
        prepare();
        Taken t = TimeOnce(action);
        if (i == 0 || t.ms < best.ms) best = t;
    }
    return best;
}

struct Row {
    long lines = 0;
    int cost = 0;
    Taken opening, keystroke, scroll, pageDown, tabSwitch;
    size_t markedLines = 0;
    double doublePerCallMs = 0;   // the double's own answer to one direct call on this document
    bool ok = false;
    double Net(const Taken& t) const { return t.ms - static_cast<double>(t.direct) * doublePerCallMs; }
};

// The double's own time for one direct call on the view's document, the
// cheapest it answers (a marker query), best of three runs of 2000.
double DoublePerCallMs(dbl::EditorDouble& editor) {
    SciFnDirect function = reinterpret_cast<SciFnDirect>(SendMessageW(editor.view(0), SCI_GETDIRECTFUNCTION, 0, 0));
    intptr_t pointer = static_cast<intptr_t>(SendMessageW(editor.view(0), SCI_GETDIRECTPOINTER, 0, 0));
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        LARGE_INTEGER start = Now();
        for (int i = 0; i < 2000; ++i) function(pointer, SCI_MARKERGET, static_cast<uintptr_t>(i), 0);
        double ms = Seconds(start, Now()) * 1e3 / 2000;
        if (run == 0 || ms < best) best = ms;
    }
    return best;
}

Row Measure(const std::wstring& dll, long lines, int cost) {
    Row row;
    row.lines = lines;
    row.cost = cost;
    std::wstring folder = dbl::TempDir(L"margin-bench");
    CreateDirectoryW((folder + L"\\docs").c_str(), nullptr);
    dbl::WriteFileBytes(folder + L"\\docs\\plan.txt", "&<budget>\r\n");
    std::wstring path = folder + L"\\big.txt", other = folder + L"\\other.txt";
    dbl::WriteFileBytes(path, Document(lines));
    dbl::WriteFileBytes(other, "a small document\r\n");
    HMODULE library = LoadLibraryW(dll.c_str());
    dbl::PluginApi api;
    if (!library || !dbl::PluginApiFromLibrary(library, &api)) {
        fprintf(stderr, "cannot load the plugin\n");
        return row;
    }
    {
        dbl::EditorDouble editor;
        editor.setViewLogLimit(0);
        timing.beNotified = api.beNotified;
        timing.editor = &editor;
        dbl::PluginApi timed = api;
        timed.beNotified = TimedBeNotified;
        editor.attach(timed);
        int small = editor.openFile(other);
        editor.setSentViewMessageCost(cost);
        int doc = -1;
        row.opening = TimeOnce([&] { doc = editor.openFile(path); });
        if (doc >= 0) {
            // In the middle of the document, its caret on screen.
            const intptr_t middle = static_cast<intptr_t>(SendMessageW(editor.view(0), SCI_POSITIONFROMLINE, lines / 2, 0));
            editor.setCaret(middle);
            row.keystroke = Best([&] { editor.setCaret(middle); }, [&] { editor.insertText(middle, "x"); });
            row.scroll = Best([] {}, [&] { editor.scrollBy(1); });
            row.pageDown = Best([] {}, [&] { editor.pageDown(); });
            row.tabSwitch = Best([&] { editor.activate(small); }, [&] { editor.activate(doc); });
            for (const auto& line : editor.document(doc).markers)
                if (line.second) ++row.markedLines;
            row.doublePerCallMs = DoublePerCallMs(editor);
            row.ok = true;
        }
        timing.editor = nullptr;
    }
    FreeLibrary(library);
    return row;
}

void Print(const Row& row, const char* what, const Taken& t) {
    printf("    %-36s %8.3f ms, net %8.3f ms  sent %4zu  direct %6zu\n", what, t.ms, row.Net(t), t.sent, t.direct);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dll;
    std::vector<long> sizes = {1000, 1000000};
    int cost = 270;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--dll=", 0) == 0) dll = arg.substr(6);
        if (arg.rfind("--lines=", 0) == 0) sizes = ParseLineCounts(arg.substr(8));
        if (arg.rfind("--cost=", 0) == 0) cost = atoi(arg.c_str() + 7);
    }
    if (dll.empty()) {
        fprintf(stderr, "usage: margin_bench --dll=<path of Quillstone.dll> [--lines=N,...] [--cost=us]\n");
        return 2;
    }
    // A copy of its own, so that no configuration file beside the build's DLL counts.
    std::wstring folder = dbl::TempDir(L"margin-bench-dll");
    std::wstring copy = dbl::InstallPlugin(dbl::WinePathOf(dbl::Utf8ToWide(dll)), folder, "");
    if (copy.empty()) return 1;
#ifdef _WIN64
    const char* arch = "x64";
#else
    const char* arch = "x86";
#endif
    printf("the margin in the editor double, %s: the plugin's time inside beNotified (best of %d; the opening once),\n"
           "sent = by SendMessageW, direct = through a view's direct function; %ld lines on screen\n",
           arch, kRounds, static_cast<long>(dbl::kLinesOnScreen));
    std::vector<Row> rows;
    for (long lines : sizes) {
        for (int c : {0, cost}) {
            Row row = Measure(copy, lines, c);
            if (!row.ok) return 1;
            printf("  %ld lines, SendMessageW to a view +%d us (lines marked after the walk: %zu; the double's own "
                   "answer to a direct call %.4f ms)\n",
                   lines, c, row.markedLines, row.doublePerCallMs);
            Print(row, "opening", row.opening);
            Print(row, "keystroke (SCN_MODIFIED, UPDATEUI)", row.keystroke);
            Print(row, "scroll by a line", row.scroll);
            Print(row, "Page Down", row.pageDown);
            Print(row, "tab switch", row.tabSwitch);
            rows.push_back(row);
            fflush(stdout);
        }
    }
    bool ok = true;
    printf("goals:\n");
    for (const Row& row : rows) {
        const bool met = row.Net(row.keystroke) <= kKeystrokeGoalMs;
        ok = ok && met;
        printf("  %-4s keystroke at %ld lines, +%d us: %.3f ms net (at most %.1f)\n", met ? "met" : "NOT", row.lines,
               row.cost, row.Net(row.keystroke), kKeystrokeGoalMs);
    }
    // The same screen's worth either way: the lines that enter it differ in
    // what they hold, not in number.
    const Row& smallest = rows.front();
    const Row& largest = rows[rows.size() - 2];
    auto within = [](size_t a, size_t b) { return (a > b ? a - b : b - a) <= static_cast<size_t>(dbl::kLinesOnScreen); };
    const bool same = within(smallest.keystroke.direct, largest.keystroke.direct) &&
                      smallest.keystroke.sent == largest.keystroke.sent && within(smallest.scroll.direct, largest.scroll.direct) &&
                      within(smallest.pageDown.direct, largest.pageDown.direct);
    printf("  %-4s the messages of a keystroke, a scroll and a page do not grow with the document "
           "(%zu/%zu/%zu direct at %ld lines, %zu/%zu/%zu at %ld)\n",
           same ? "met" : "NOT", smallest.keystroke.direct, smallest.scroll.direct, smallest.pageDown.direct,
           smallest.lines, largest.keystroke.direct, largest.scroll.direct, largest.pageDown.direct, largest.lines);
    return ok && same ? 0 : 1;
}
