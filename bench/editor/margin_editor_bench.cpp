// The margin's part of `make bench` in the real editor: Notepad++ 8.9.7 under
// Wine alone, and with the plugin, on documents of 10^4 to 10^7 lines (every
// 10th line a file link, every 25th a web address). Each time spans a
// request (an NPPM_DOOPEN, or Page Down presses posted at once) until the
// editor handled it and what it posted meanwhile ("request"), and until the
// editor was idle after it, its views painted ("to idle"). Started by
// scripts/editor-run.sh with the folders of the real-editor suite:
//   margin_editor_bench.exe --pristine=DIR --work=DIR --dll=FILE --probe=FILE --recorder=FILE
//                           [--lines=10000,100000,1000000,10000000] [--pages=2000]
#include <windows.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_kit.h"
#include "tests/editor/editor_session.h"

using namespace editor;

namespace {

// Measures what the plugin's margin work costs at several document sizes, and judges the result
// against fixed limits. For each size main builds one text and has Measure run it in a separate
// editor without and with the plugin; each Run carries the best opening and tab switch, plus
// paging and memory at the sizes that have them. RatioGoal and Goal print a verdict and return it,
// and main gathers these into the exit code. At the paging and memory sizes further runs with
// markings off show where the time goes, without affecting that code.
const int kRounds = 5;
const int kCloseFile = 41003;        // File > Close
// Compared for equality with the size being run, so a list such as --lines=500000 gets neither the
// paging nor the memory part.
const long kPagingLines = 1000000;   // the document paged through
const long kMemoryLines = 10000000;  // the document whose memory is measured
const UINT kPageDown = VK_NEXT;

std::string Text(long lines) {
    std::string text;
    // At ten million lines the average is about 12 bytes: nearly 7 of digits, 2 of line end and
    // some 3 of links, so 14 a line is enough.
    text.reserve(static_cast<size_t>(lines) * 14);
    char line[96];
    for (long i = 1; i <= lines; ++i) {
        const char* tail = i % 10 == 0 ? " file://docs/plan.txt@budget" : (i % 25 == 0 ? " http://example.com/x" : "");
        snprintf(line, sizeof line, "%ld%s\r\n", i, tail);
        text += line;
    }
    return text;
}

struct Figure {
    long long request = -1, idle = -1;
};

// The two fields are minimised apart and may come from different rounds: {100, 900} and {120, 700}
// give {100, 700}. Negative values are skipped.
Figure Best(const std::vector<Figure>& runs) {
    Figure best;
    for (const Figure& f : runs) {
        if (f.request >= 0 && (best.request < 0 || f.request < best.request)) best.request = f.request;
        if (f.idle >= 0 && (best.idle < 0 || f.idle < best.idle)) best.idle = f.idle;
    }
    return best;
}

// A field is summed only when both legs have it; otherwise it stays -1 and Best ignores it, rather
// than taking half a switch for a fast one.
Figure Sum(const Figure& a, const Figure& b) {
    Figure sum;
    if (a.request >= 0 && b.request >= 0) sum.request = a.request + b.request;
    if (a.idle >= 0 && b.idle >= 0) sum.idle = a.idle + b.idle;
    return sum;
}

Figure Timed(Editor& npp, const std::string& request) {
    Editor::Timing t = npp.TimedToIdle(request, 600000);
    Figure f;
    f.request = t.request;
    f.idle = t.idle;
    return f;
}

// Searches the probe's reply for a line starting with the key. The "=" is part of the prefix, so a
// longer key that merely begins the same way does not match. A missing key gives -1.
long long MemoryKey(Editor& npp, const char* key) {
    std::istringstream lines(npp.Ask("memory"));
    std::string line;
    const std::string prefix = std::string(key) + "=";
    while (std::getline(lines, line))
        if (line.rfind(prefix, 0) == 0) return atoll(line.c_str() + prefix.size());
    return -1;
}

// Under Wine the process's private bytes read 0: the working set stands for
// its memory.
struct Run {
    // `pages` covers the whole batch of key presses; main divides it by their number. It stays at
    // -1 for sizes that are not paged through.
    Figure open, tabSwitch, pages;
    long long workingBefore = -1, workingOpen = -1;   // before the document, and with it open
    Figure firstMarker;                               // the editor alone: one marker added by the probe
    long long workingAfterMarker = -1;
    // Set only once all rounds are done. An early return leaves it false, and main then discards
    // the partly filled figures.
    bool ok = false;
};

// One editor for one document size: `quillstone` false, the editor alone.
// `firstMarker`: with the document open, the probe adds one marker to it.
Run Measure(bool quillstone, const std::string& ini, long lines, const std::string& big, long pages,
            bool firstMarker = false) {
    Run run;
    Editor::Prepare();
    // The target of the text's file links, with the bookmark they name, so that the plugin's test
    // for broken links finds it present.
    WriteFile(L"docs\\plan.txt", "&<budget>\r\n");
    std::wstring smallPath = WriteFile(L"small.txt", "a small file\r\n");
    std::wstring bigPath = WriteFile(L"big.txt", big);
    Editor npp;
    StartOptions options;
    options.quillstone = quillstone;
    options.writeIni = !ini.empty();
    options.ini = ini;
    if (!npp.Start(options) || !npp.OpenAndWait(smallPath)) return run;
    npp.Watch(500);
    // Taken before the big file is first opened, so that subtracting it from workingOpen leaves
    // the document's own part.
    run.workingBefore = MemoryKey(npp, "workingSet");
    std::vector<Figure> opens, switches;
    for (int round = 0; round < kRounds; ++round) {
        opens.push_back(Timed(npp, "timeopen " + Utf8(bigPath)));
        if (!npp.WaitForPath(bigPath, 600000)) return run;
        npp.Settle();
        // Read in the first round only, before earlier openings and closings of the big file can
        // have left memory behind in the process.
        if (round == 0 && lines == kMemoryLines) {
            npp.Watch(1000);
            run.workingOpen = MemoryKey(npp, "workingSet");
        }
        if (round == 0 && firstMarker) {
            const UINT kMarkerAdd = 2043;
            npp.Watch(1000);
            run.workingOpen = MemoryKey(npp, "workingSet");
            // The working set is read just before and just after this request, so the difference
            // between the two is what the first marker cost.
            run.firstMarker = Timed(npp, "timesci " + std::to_string(kMarkerAdd) + " 5 9");
            npp.Watch(1000);
            run.workingAfterMarker = MemoryKey(npp, "workingSet");
        }
        Figure away = Timed(npp, "timeopen " + Utf8(smallPath));
        npp.Settle();
        Figure back = Timed(npp, "timeopen " + Utf8(bigPath));
        npp.Settle();
        switches.push_back(Sum(away, back));
        // Paging is done once, not as a best of several rounds. For example, 2000 presses handled
        // in 4,000,000 microseconds come out in main as 2 ms a page.
        if (lines == kPagingLines && round == 0 && pages > 0) {
            npp.Key(VK_HOME, "C");
            run.pages = Timed(npp, "timekeys " + std::to_string(kPageDown) + " " + std::to_string(pages));
            npp.Settle();
        }
        // With the tab closed, the next round measures a real opening again; the wait confirms
        // that the small file is back in front.
        npp.RunMenuId(kCloseFile);
        if (!npp.WaitForPath(smallPath, 60000)) return run;
        npp.Settle();
    }
    npp.Stop();
    run.open = Best(opens);
    run.tabSwitch = Best(switches);
    run.ok = true;
    return run;
}

bool Goal(const char* what, bool met, const std::string& detail) {
    printf("    %-4s %s (%s)\n", met ? "met" : "NOT", what, detail.c_str());
    return met;
}

bool RatioGoal(const std::string& what, long long with, long long without, double limit) {
    char detail[80];
    snprintf(detail, sizeof detail, "%s against %s, at most %.2fx", Ms(with, 1).c_str(), Ms(without, 1).c_str(), limit);
    // A failed time on either side, or a zero baseline, counts as not met. With a baseline of
    // 100000 microseconds and a limit of 1.05, 104000 passes and 106000 does not.
    return Goal(what.c_str(), with >= 0 && without > 0 && with <= limit * without, detail);
}

}  // namespace

int main(int argc, char** argv) {
    if (!ParseRunPaths(argc, argv)) return 2;
    std::vector<long> sizes = {10000, 100000, 1000000, 10000000};
    long pages = 2000;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Both option names are 8 characters long, hence the offset. A --pages value that is no
        // number reads as 0, which turns paging off.
        if (arg.rfind("--lines=", 0) == 0) sizes = ParseLineCounts(arg.substr(8));
        if (arg.rfind("--pages=", 0) == 0) pages = atol(arg.c_str() + 8);
    }
#ifdef _WIN64
    const char* arch = "x64";
#else
    const char* arch = "x86";
#endif
    printf("the margin in the real editor, %s: Notepad++ 8.9.7 under Wine alone and with the plugin (defaults: the\n"
           "markers on, broken links tested); every 10th line a file link that names a file, every 25th a web\n"
           "address; best of %d; \"request\" until the editor handled it, \"idle\" until it had nothing left to do.\n",
           arch, kRounds);
    fflush(stdout);
    bool ok = true;
    // Ends with a line break because a further key is appended below, and that key must fall in
    // the same section.
    const std::string markersOff = "[cfg]\r\ndoclink_line_mark_style=-1\r\nurl_line_mark_style=-1\r\nbroken_link_mark_style=-1\r\n";
    for (long lines : sizes) {
        // Built once per size and handed to each run of that size, so that all of them open
        // identical bytes.
        std::string big = Text(lines);
        Run without = Measure(false, "", lines, big, pages);
        Run with = Measure(true, "", lines, big, pages);
        // A size that could not be measured fails the whole program, but the remaining sizes are
        // still run.
        if (!without.ok || !with.ok) {
            printf("  %ld lines: failed\n", lines);
            ok = false;
            continue;
        }
        printf("  %ld lines (%.1f MB):\n", lines, big.size() / 1e6);
        printf("    opening      request %-10s -> %-10s %-6s  idle %-10s -> %-10s %s\n", Ms(without.open.request, 1).c_str(),
               Ms(with.open.request, 1).c_str(), Ratio(with.open.request, without.open.request).c_str(),
               Ms(without.open.idle, 1).c_str(), Ms(with.open.idle, 1).c_str(), Ratio(with.open.idle, without.open.idle).c_str());
        printf("    tab switch   request %-10s -> %-10s %-6s  idle %-10s -> %-10s %s\n",
               Ms(without.tabSwitch.request, 1).c_str(), Ms(with.tabSwitch.request, 1).c_str(),
               Ratio(with.tabSwitch.request, without.tabSwitch.request).c_str(), Ms(without.tabSwitch.idle, 1).c_str(),
               Ms(with.tabSwitch.idle, 1).c_str(), Ratio(with.tabSwitch.idle, without.tabSwitch.idle).c_str());
        // The goal stands before `&& ok` so that it is evaluated and printed even after an earlier
        // one was missed; the other order would skip it.
        ok = RatioGoal("opening, request", with.open.request, without.open.request, 1.05) && ok;
        ok = RatioGoal("opening, to idle", with.open.idle, without.open.idle, 1.05) && ok;
        ok = RatioGoal("tab switch, request", with.tabSwitch.request, without.tabSwitch.request, 1.05) && ok;
        ok = RatioGoal("tab switch, to idle", with.tabSwitch.idle, without.tabSwitch.idle, 1.05) && ok;
        if (lines == kMemoryLines) {
            printf("    memory       working set with the document open %.1f MB -> %.1f MB (the document's part %.1f MB "
                   "-> %.1f MB)\n",
                   without.workingOpen / 1e6, with.workingOpen / 1e6, (without.workingOpen - without.workingBefore) / 1e6,
                   (with.workingOpen - with.workingBefore) / 1e6);
            char detail[96];
            snprintf(detail, sizeof detail, "%+.1f MB", (with.workingOpen - without.workingOpen) / 1e6);
            // The limit is in decimal megabytes, 5,000,000 bytes, like the figures printed by
            // dividing by 1e6. A plugin run that uses less than the editor alone gives a negative
            // difference and meets it.
            ok = Goal("memory at most 5 MB above the editor's own", with.workingOpen - without.workingOpen <= 5000000,
                      detail) && ok;
        }
        if (lines == kPagingLines && pages > 0) {
            // Microseconds for the batch become milliseconds for one page; the check for `pages >
            // 0` above keeps the division valid.
            const double alonePage = without.pages.request / 1000.0 / pages, pluginPage = with.pages.request / 1000.0 / pages;
            const double aloneIdle = without.pages.idle / 1000.0 / pages, pluginIdle = with.pages.idle / 1000.0 / pages;
            printf("    Page Down x%ld  per page: request %.3f ms -> %.3f ms (%+.3f), idle %.3f ms -> %.3f ms (%+.3f)\n",
                   pages, alonePage, pluginPage, pluginPage - alonePage, aloneIdle, pluginIdle, pluginIdle - aloneIdle);
            char detail[96];
            snprintf(detail, sizeof detail, "%+.3f ms a page to idle", pluginIdle - aloneIdle);
            ok = Goal("paging down: at most 1 ms a page above the editor's own", pluginIdle - aloneIdle <= 1.0, detail) && ok;
        }
        // Where the plugin's time goes: the same with every marking off, then
        // with the fold lines left too; and the editor's own first marker on
        // the document, added by the probe to the editor alone.
        if (lines == kMemoryLines || lines == kPagingLines) {
            // This run and the two after it only explain the figures: a failed one is left out of
            // the output and does not change `ok`.
            Run off = Measure(true, markersOff, lines, big, pages);
            if (off.ok) {
                printf("    markers off: opening request %s (%s), idle %s (%s); tab switch request %s (%s)",
                       Ms(off.open.request, 1).c_str(), Ratio(off.open.request, without.open.request).c_str(),
                       Ms(off.open.idle, 1).c_str(), Ratio(off.open.idle, without.open.idle).c_str(),
                       Ms(off.tabSwitch.request, 1).c_str(), Ratio(off.tabSwitch.request, without.tabSwitch.request).c_str());
                // The optional parts continue the line begun above, so the line break is printed
                // after them.
                if (lines == kPagingLines && pages > 0)
                    printf("; a page to idle %.3f ms", off.pages.idle / 1000.0 / pages);
                if (lines == kMemoryLines) printf("; working set %.1f MB", off.workingOpen / 1e6);
                printf("\n");
            }
            // Passes 0 pages because only the opening times of this run are printed.
            Run bare = Measure(true, markersOff + "hide_fold_line=0\r\n", lines, big, 0);
            if (bare.ok)
                printf("    markers off, fold lines left: opening request %s (%s), idle %s (%s)\n",
                       Ms(bare.open.request, 1).c_str(), Ratio(bare.open.request, without.open.request).c_str(),
                       Ms(bare.open.idle, 1).c_str(), Ratio(bare.open.idle, without.open.idle).c_str());
            Run marker = Measure(false, "", lines, big, 0, true);
            if (marker.ok)
                printf("    the editor alone, one marker added to the open document: %s, idle %s; working set "
                       "%.1f MB -> %.1f MB\n",
                       Ms(marker.firstMarker.request, 1).c_str(), Ms(marker.firstMarker.idle, 1).c_str(),
                       marker.workingOpen > 0 ? marker.workingOpen / 1e6 : 0.0, marker.workingAfterMarker / 1e6);
        }
        fflush(stdout);
    }
    // Unlike a plain timing run, a missed goal alone is enough for exit code 1, even when every
    // measurement succeeded.
    return ok ? 0 : 1;
}
