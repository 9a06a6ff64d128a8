// The bookmark panel in the real editor (`make bench`): Notepad++ 8.9.7 under
// Wine, on documents where every line defines a bookmark, 10^4 and 10^5 of
// them. Started by scripts/editor-run.sh with the folders of the real-editor
// suite. Times span a request until the editor has handled it and what it
// posted meanwhile (the probe's timeopen, timecommand, timefilterchar).
#include <windows.h>
#include <psapi.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/editor/editor_session.h"

using namespace editor;

namespace {

const int kRounds = 3;
const double kShowGoalMs = 200, kChangedGoalMs = 200, kKeystrokeGoalMs = 50, kMemoryGoalMb = 30;
const double kSwitchGoalRatio = 1.05;

std::string Definitions(long count) {
    std::string text;
    text.reserve(static_cast<size_t>(count) * 40);
    char line[96];
    for (long i = 0; i < count; ++i) {
        const unsigned scrambled = static_cast<unsigned>(i) * 2654435761u;
        int n = snprintf(line, sizeof line, "&<s%08x> section %ld of the notes\r\n", scrambled, i);
        text.append(line, static_cast<size_t>(n));
    }
    return text;
}

long long Best(const std::vector<long long>& times) {
    long long best = -1;
    for (long long t : times)
        if (t >= 0 && (best < 0 || t < best)) best = t;
    return best;
}

double PrivateMb(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) return -1;
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    BOOL ok = GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    CloseHandle(process);
    return ok ? counters.PrivateUsage / (1024.0 * 1024.0) : -1;
}

struct Figures {
    long long show = -1, switchBack = -1, switchChanged = -1, keystroke = -1;
    double memoryMb = -1;
};

// The editor's own switch to the big document, from the small one.
// `write` puts the documents in the folder that Prepare empties.
long long EditorSwitch(const std::wstring& small, const std::wstring& big, const std::function<void()>& write) {
    Editor::Prepare();
    write();
    Editor npp;
    StartOptions options;
    options.quillstone = false;
    std::vector<long long> times;
    if (!npp.Start(options) || !npp.OpenAndWait(small) || !npp.OpenAndWait(big)) return -1;
    for (int round = 0; round < kRounds; ++round) {
        if (!npp.OpenAndWait(small)) return -1;
        times.push_back(npp.Timed("timeopen " + Utf8(big)));
        npp.Settle();
    }
    npp.Stop();
    return Best(times);
}

Figures WithPlugin(const std::wstring& small, const std::wstring& big, const std::function<void()>& write) {
    Figures f;
    Editor::Prepare();
    write();
    Editor npp;
    if (!npp.Start() || !npp.OpenAndWait(small) || !npp.OpenAndWait(big)) return f;
    int show = -1;
    for (const auto& item : npp.PluginMenu())
        if (item.text == L"显示书签窗口") show = item.id;
    const double before = PrivateMb(npp.Pid());
    f.show = npp.Timed("timecommand " + std::to_string(show));
    npp.Settle();
    const double after = PrivateMb(npp.Pid());
    if (before >= 0 && after >= 0) f.memoryMb = after - before;
    std::vector<long long> back, changed, keys;
    for (int round = 0; round < kRounds; ++round) {
        if (!npp.OpenAndWait(small)) return f;
        back.push_back(npp.Timed("timeopen " + Utf8(big)));
        npp.Settle();
    }
    for (int round = 0; round < kRounds; ++round) {
        npp.Type(L"x");   // at the caret of the big document: a change
        if (!npp.OpenAndWait(small)) return f;
        changed.push_back(npp.Timed("timeopen " + Utf8(big)));
        npp.Settle();
    }
    // Each keystroke narrows the list of all names (every one begins with s).
    for (const char* key : {"115", "49", "50"}) keys.push_back(npp.Timed(std::string("timefilterchar ") + key));
    long long slowest = -1;
    for (long long t : keys) slowest = t > slowest ? t : slowest;
    f.switchBack = Best(back);
    f.switchChanged = Best(changed);
    f.keystroke = slowest;
    npp.Stop();
    return f;
}

std::string Ms(long long us) {
    if (us < 0) return "failed";
    char text[32];
    snprintf(text, sizeof text, "%.1f ms", us / 1000.0);
    return text;
}

const char* Met(bool met) { return met ? "met" : "NOT"; }

}  // namespace

int main(int argc, char** argv) {
    if (!ParseRunPaths(argc, argv)) return 2;
#ifdef _WIN64
    const char* arch = "x64";
#else
    const char* arch = "x86";
#endif
    printf("bookmark panel, real editor %s: Notepad++ 8.9.7 under Wine, every line a definition; best of %d\n", arch,
           kRounds);
    fflush(stdout);
    bool ok = true;
    std::wstring small = L"small.txt";
    for (long count : {10000L, 100000L}) {
        const std::string text = Definitions(count);
        const std::wstring bigName = L"defs" + std::to_wstring(count) + L".txt";
        // The files are written again after each Prepare, which empties the folder.
        auto write = [&] {
            WriteFile(bigName, text);
            WriteFile(small, "a small file\r\n");
        };
        const std::wstring smallPath = FilesFolder() + L"\\" + small;
        const std::wstring bigPath = FilesFolder() + L"\\" + bigName;
        long long editorSwitch = EditorSwitch(smallPath, bigPath, write);
        Figures f = WithPlugin(smallPath, bigPath, write);
        const double ratio = editorSwitch > 0 && f.switchBack >= 0 ? static_cast<double>(f.switchBack) / editorSwitch : -1;
        printf("  %ld definitions:\n", count);
        printf("    %-4s showing the panel, until its list is filled  %s (goal %.0f ms)\n",
               Met(f.show >= 0 && f.show <= kShowGoalMs * 1000), Ms(f.show).c_str(), kShowGoalMs);
        printf("    %-4s switch back, unchanged, panel shown           %s; the editor alone %s: %.2fx (goal %.2fx)\n",
               Met(ratio >= 0 && ratio <= kSwitchGoalRatio), Ms(f.switchBack).c_str(), Ms(editorSwitch).c_str(), ratio,
               kSwitchGoalRatio);
        printf("    %-4s switch to it after an edit                    %s (goal %.0f ms)\n",
               Met(f.switchChanged >= 0 && f.switchChanged <= kChangedGoalMs * 1000), Ms(f.switchChanged).c_str(),
               kChangedGoalMs);
        printf("    %-4s one filter keystroke, the slowest of three    %s (goal %.0f ms)\n",
               Met(f.keystroke >= 0 && f.keystroke <= kKeystrokeGoalMs * 1000), Ms(f.keystroke).c_str(), kKeystrokeGoalMs);
        printf("    %-4s the editor's private memory the showing added %.1f MB (goal %.0f MB)\n",
               Met(f.memoryMb >= 0 && f.memoryMb <= kMemoryGoalMb), f.memoryMb, kMemoryGoalMb);
        fflush(stdout);
        ok = ok && f.show >= 0 && f.switchBack >= 0 && f.switchChanged >= 0 && f.keystroke >= 0 && editorSwitch >= 0;
    }
    return ok ? 0 : 1;
}
