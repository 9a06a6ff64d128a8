// The real editor's part of `make bench`: Notepad++ 8.9.7 under Wine, with
// the plugin and without it, on a document of 10^6 lines. Started by
// scripts/editor-run.sh with the same folders as the real-editor suite.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/bench_kit.h"
#include "tests/editor/editor_session.h"

using namespace editor;

namespace {

// Builds one large document and measures how long the editor takes to open it, to switch tabs away
// and back, and to re-mark it, without the plugin and with it. Measure starts one editor per
// setup, repeats the timed requests and keeps the fastest of each. main calls it four times, the
// last two with one plugin pass turned off, and prints the times beside their ratio to the run
// without the plugin. Times are microseconds, -1 standing for one not taken; a -1 among the main
// figures makes the exit code 1.
const int kLines = 1000000;
const int kRounds = 3;
const int kCloseFile = 41003;  // File > Close

// Every 10th line a file link, every 25th a web address (the 50th both).
std::string BenchText() {
    std::string text;
    // A plain line is 55 bytes with its line end; the links add 2.8 and 0.96 bytes on average, so
    // 60 a line avoids regrowth. The longest line, with both links, is 107 bytes and fits the
    // buffer.
    text.reserve(60u * kLines);
    char line[128];
    for (int i = 1; i <= kLines; ++i) {
        const char* link = i % 10 == 0 ? " file://docs/plan.txt@budget" : "";
        const char* web = i % 25 == 0 ? " http://example.com/page" : "";
        snprintf(line, sizeof line, "line %07d of the benchmark document, ordinary text%s%s\r\n", i, link, web);
        text += line;
    }
    return text;
}

struct Figures {
    long long open = -1, switchTo = -1, remark = -1;
};

// Failed rounds are passed over, so {-1, 1200, 900} gives 900; -1 comes back when no round
// succeeded or none ran.
long long Best(const std::vector<long long>& times) {
    long long best = -1;
    for (long long t : times) {
        if (t >= 0 && (best < 0 || t < best)) best = t;
    }
    return best;
}

// `ini` empty: no configuration file, the plugin's defaults.
Figures Measure(bool withPlugin, const std::string& ini, const std::string& big, const std::string& small) {
    Figures figures;
    Editor::Prepare();
    std::wstring smallPath = WriteFile(L"small.txt", small);
    std::wstring bigPath = WriteFile(L"big.txt", big);
    Editor npp;
    StartOptions options;
    options.quillstone = withPlugin;
    options.writeIni = !ini.empty();
    options.ini = ini;
    if (!npp.Start(options) || !npp.OpenAndWait(smallPath)) return figures;
    std::vector<long long> opens, switches, remarks;
    for (int round = 0; round < kRounds; ++round) {
        opens.push_back(npp.Timed("timeopen " + Utf8(bigPath)));
        if (!npp.WaitForPath(bigPath)) return figures;
        npp.Settle();
        long long back = npp.Timed("timeopen " + Utf8(smallPath));
        npp.Settle();
        long long to = npp.Timed("timeopen " + Utf8(bigPath));
        npp.Settle();
        // One failed leg voids the round: a lone half added to -1 would otherwise look like the
        // fastest switch.
        switches.push_back(back < 0 || to < 0 ? -1 : back + to);
        // Closing the big file makes the next round's request open it anew instead of bringing an
        // open tab forward.
        npp.RunMenuId(kCloseFile);
        if (!npp.WaitForPath(smallPath)) return figures;
        npp.Settle();
    }
    if (withPlugin) {
        int remark = -1;
        for (const auto& item : npp.PluginMenu()) {
            // The command's id is found by its menu caption, which must match exactly. Without a
            // match the re-mark figure stays -1 and main returns 1.
            if (item.text == L"重新标记文件超链接行") remark = item.id;
        }
        // The last round closed the big file, so it has to be opened again before the command can
        // work on it.
        if (remark >= 0 && npp.OpenAndWait(bigPath)) {
            for (int round = 0; round < kRounds; ++round) {
                remarks.push_back(npp.Timed("timecommand " + std::to_string(remark)));
            }
        }
    }
    npp.Stop();
    figures.open = Best(opens);
    figures.switchTo = Best(switches);
    figures.remark = Best(remarks);
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (!ParseRunPaths(argc, argv)) return 2;
    const char* arch = Architecture();
    std::string big = BenchText();
    std::string small = "a small file\r\n";
    printf("real editor, %s: Notepad++ 8.9.7 under Wine, a document of %d lines (%.1f MB), every 10th line a file\n"
           "link, every 25th a web address; best of %d, the bookmark panel hidden. Each time spans the request\n"
           "(NPPM_DOOPEN, or WM_COMMAND for the re-mark) until it returned and what the editor posted meanwhile\n"
           "was handled; the file is then current. Timers and painting that follow are not in it.\n",
           arch, kLines, big.size() / 1e6, kRounds);
    fflush(stdout);
    Figures without = Measure(false, "", big, small);
    Figures with = Measure(true, "", big, small);
    printf("  %-44s without %-9s with %-9s %s\n", "opening it after another file is shown", Ms(without.open).c_str(),
           Ms(with.open).c_str(), Ratio(with.open, without.open).c_str());
    printf("  %-44s without %-9s with %-9s %s\n", "tab switch away from it and back to it", Ms(without.switchTo).c_str(),
           Ms(with.switchTo).c_str(), Ratio(with.switchTo, without.switchTo).c_str());
    printf("  %-44s                   with %-9s\n", "re-mark command on it", Ms(with.remark).c_str());
    // Where the plugin's time goes: the same with one of its passes off.
    Figures unmarked = Measure(true, "[cfg]\r\ndoclink_line_mark_style=-1\r\nurl_line_mark_style=-1\r\n", big, small);
    Figures unrefreshed = Measure(true, "[cfg]\r\nauto_refresh_mark_view=0\r\n", big, small);
    printf("  with the link-line markers off:             opening %-9s %-6s tab switch %-9s %s\n",
           Ms(unmarked.open).c_str(), Ratio(unmarked.open, without.open).c_str(), Ms(unmarked.switchTo).c_str(),
           Ratio(unmarked.switchTo, without.switchTo).c_str());
    printf("  with the bookmark refresh off:              opening %-9s %-6s tab switch %-9s %s\n",
           Ms(unrefreshed.open).c_str(), Ratio(unrefreshed.open, without.open).c_str(),
           Ms(unrefreshed.switchTo).c_str(), Ratio(unrefreshed.switchTo, without.switchTo).c_str());
    // Only missing figures fail the run, however slow the plugin was; the two runs with a pass off
    // have no say.
    bool ok = without.open >= 0 && with.open >= 0 && without.switchTo >= 0 && with.switchTo >= 0 && with.remark >= 0;
    return ok ? 0 : 1;
}
