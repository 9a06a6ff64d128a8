// The bookmark panel in the real editor (`make bench`): Notepad++ 8.9.7 under
// Wine, on documents where every line defines a bookmark, 10^4 and 10^5 of
// them. Started by scripts/editor-run.sh with the folders of the real-editor
// suite. Times span a request until the editor has handled it and what it
// posted meanwhile (the probe's timeopen, timecommand, timefilterchar).
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/editor/editor_session.h"

using namespace editor;

namespace {

const int kRounds = 3;
const double kShowGoalMs = 200, kChangedGoalMs = 200, kKeystrokeGoalMs = 50, kMemoryGoalMb = 30;
const double kSwitchGoalRatio = 1.05;

// Every line a definition; with `defining` false the same lines, as long,
// define nothing ("-<" for "&<").
std::string Definitions(long count, bool defining = true) {
    std::string text;
    text.reserve(static_cast<size_t>(count) * 40);
    char line[96];
    for (long i = 0; i < count; ++i) {
        const unsigned scrambled = static_cast<unsigned>(i) * 2654435761u;
        int n = snprintf(line, sizeof line, "%c<s%08x> section %ld of the notes\r\n", defining ? '&' : '-', scrambled, i);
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

// The editor's committed private memory as its own process sees it (the
// probe sums the MEM_COMMIT, MEM_PRIVATE regions VirtualQuery reports), in MB.
double CommittedPrivateMb(Editor& npp) {
    const std::string answer = npp.Ask("memory");
    const size_t at = answer.find("committedprivate=");
    if (at == std::string::npos) return -1;
    return strtoull(answer.c_str() + at + 17, nullptr, 10) / (1024.0 * 1024.0);
}

// The messages the hook of the editor's thread saw during a timed request
// (until its end, and until it was painted), counted by a hook of the
// probe's; with `detail`, line by line.
bool detail = false, sequence = false;

struct Counted {
    long span = -1, all = -1;
};

long TotalOf(const std::string& answer, const char* label) {
    const std::string key = std::string(label) + "total=";
    const size_t at = answer.find(key);
    return at == std::string::npos ? -1 : atol(answer.c_str() + at + key.size());
}

Counted Count(Editor& npp, const std::string& request, const char* what) {
    npp.Ask("countstart");
    npp.Timed(request);
    npp.Settle();
    npp.Watch(300);   // the painting that follows
    const std::string answer = npp.Ask("counts");
    if (detail) printf("      messages of %s:\n%s", what, answer.c_str());
    if (sequence) printf("      in order:\n%s", npp.Ask("countsequence").c_str());
    return Counted{TotalOf(answer, "span"), TotalOf(answer, "all")};
}

struct Figures {
    long long show = -1, switchBack = -1, switchChanged = -1, keystroke = -1;
    long long showEmpty = -1;     // the first showing on as long a document without bookmarks
    long long switchDocked = -1;  // the switch back with the panel docked but not following
    std::vector<long long> shows; // each first showing
    std::vector<long long> backs, dockeds;
    double memoryMb = -1;
    Counted showCount, backCount, dockedCount, changedCount, keyCount;
};

struct EditorAlone {
    long long switchBig = -1;
    Counted backCount;
};

// The editor's own switch to the big document, from the small one (`write`
// puts the documents in the folder that Prepare empties).
EditorAlone EditorSwitch(const std::wstring& small, const std::wstring& big, const std::function<void()>& write) {
    EditorAlone e;
    Editor::Prepare();
    write();
    Editor npp;
    StartOptions options;
    options.quillstone = false;
    std::vector<long long> times;
    if (!npp.Start(options) || !npp.OpenAndWait(small) || !npp.OpenAndWait(big)) return e;
    for (int round = 0; round < kRounds; ++round) {
        if (!npp.OpenAndWait(small)) return e;
        times.push_back(npp.Timed("timeopen " + Utf8(big)));
        npp.Settle();
    }
    if (!npp.OpenAndWait(small)) return e;
    e.backCount = Count(npp, "timeopen " + Utf8(big), "the editor's switch to the big document");
    npp.Stop();
    e.switchBig = Best(times);
    return e;
}

int ShowCommand(Editor& npp) {
    for (const auto& item : npp.PluginMenu())
        if (item.text == L"显示书签窗口") return item.id;
    return -1;
}

struct Found {
    int id;
    HWND window;
};

BOOL CALLBACK FindControl(HWND window, LPARAM data) {
    Found* found = reinterpret_cast<Found*>(data);
    if (GetDlgCtrlID(window) != found->id || !GetDlgItem(GetParent(window), 1003)) return TRUE;
    found->window = window;
    return FALSE;
}

// The panel's box "允许自动刷新" (control 1007) set as asked, as a click would.
void SetFollowing(Editor& npp, bool following) {
    Found box{1007, nullptr};
    EnumChildWindows(npp.Main(), FindControl, reinterpret_cast<LPARAM>(&box));
    if (!box.window) return;
    if ((SendMessageW(box.window, BM_GETCHECK, 0, 0) == BST_CHECKED) != following)
        SendMessageW(box.window, BM_CLICK, 0, 0);
    npp.Settle();
}

// The first showing of the panel in a fresh editor showing `current`:
// timed, or with `counted` its messages counted.
long long FreshShow(const std::wstring& other, const std::wstring& current, const std::function<void()>& write,
                    Counted* counted) {
    Editor::Prepare();
    write();
    Editor npp;
    if (!npp.Start() || !npp.OpenAndWait(other) || !npp.OpenAndWait(current)) return -1;
    const std::string request = "timecommand " + std::to_string(ShowCommand(npp));
    long long time = -1;
    if (counted)
        *counted = Count(npp, request, "showing the panel");
    else
        time = npp.Timed(request);
    npp.Settle();
    npp.Stop();
    return time;
}

Figures WithPlugin(const std::wstring& small, const std::wstring& plain, const std::wstring& big,
                   const std::function<void()>& write) {
    Figures f;
    Editor::Prepare();
    write();
    Editor npp;
    if (!npp.Start() || !npp.OpenAndWait(small) || !npp.OpenAndWait(big)) return f;
    const int show = ShowCommand(npp);
    const double before = CommittedPrivateMb(npp);
    f.shows.push_back(npp.Timed("timecommand " + std::to_string(show)));
    npp.Settle();
    const double after = CommittedPrivateMb(npp);
    if (before >= 0 && after >= 0) f.memoryMb = after - before;
    // The rounds of the switch back alternate with the same switch while the
    // panel does not follow ("允许自动刷新" unchecked): the editor's own switch
    // with the panel docked, under the same conditions.
    std::vector<long long> back, docked, changed, keys;
    for (int round = 0; round < kRounds; ++round) {
        SetFollowing(npp, true);
        if (!npp.OpenAndWait(small)) return f;
        back.push_back(npp.Timed("timeopen " + Utf8(big)));
        npp.Settle();
        SetFollowing(npp, false);
        if (!npp.OpenAndWait(small)) return f;
        docked.push_back(npp.Timed("timeopen " + Utf8(big)));
        npp.Settle();
    }
    SetFollowing(npp, true);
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
    f.switchDocked = Best(docked);
    f.backs = back;
    f.dockeds = docked;
    f.switchChanged = Best(changed);
    f.keystroke = slowest;
    // The same operations once more, their messages counted.
    f.keyCount = Count(npp, "timefilterchar 51", "a filter keystroke");
    if (!npp.OpenAndWait(small)) return f;
    f.backCount = Count(npp, "timeopen " + Utf8(big), "a switch back, unchanged");
    SetFollowing(npp, false);
    if (!npp.OpenAndWait(small)) return f;
    f.dockedCount = Count(npp, "timeopen " + Utf8(big), "the same switch, the panel docked but not following");
    SetFollowing(npp, true);
    npp.Type(L"x");
    if (!npp.OpenAndWait(small)) return f;
    f.changedCount = Count(npp, "timeopen " + Utf8(big), "a switch after an edit");
    npp.Stop();
    // Only the first showing creates the panel: each further one is timed
    // in a fresh editor, and one more is counted.
    for (int round = 1; round < kRounds; ++round) f.shows.push_back(FreshShow(small, big, write, nullptr));
    f.show = Best(f.shows);
    FreshShow(small, big, write, &f.showCount);
    std::vector<long long> empty;
    for (int round = 0; round < kRounds; ++round) empty.push_back(FreshShow(small, plain, write, nullptr));
    f.showEmpty = Best(empty);
    return f;
}

std::string Ms(long long us) {
    if (us < 0) return "failed";
    char text[32];
    snprintf(text, sizeof text, "%.1f ms", us / 1000.0);
    return text;
}

const char* Met(bool met) { return met ? "met" : "NOT"; }

std::string Messages(const Counted& c) {
    return std::to_string(c.span) + " messages until handled, " + std::to_string(c.all) + " with its painting";
}

}  // namespace

int main(int argc, char** argv) {
    if (!ParseRunPaths(argc, argv)) return 2;
    std::vector<long> counts = {10000L, 100000L};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--detail") detail = true;
        if (arg == "--sequence") sequence = true;
        if (arg.rfind("--count=", 0) == 0) counts = {atol(arg.c_str() + 8)};   // one size only
    }
#ifdef _WIN64
    const char* arch = "x64";
#else
    const char* arch = "x86";
#endif
    printf("bookmark panel, real editor %s: Notepad++ 8.9.7 under Wine, every line a definition; best of %d\n", arch,
           kRounds);
    fflush(stdout);
    bool ok = true;
    const std::wstring small = L"small.txt";
    for (long count : counts) {
        const std::string text = Definitions(count), plainText = Definitions(count, false);
        const std::wstring bigName = L"defs" + std::to_wstring(count) + L".txt";
        const std::wstring plainName = L"plain" + std::to_wstring(count) + L".txt";
        // The files are written again after each Prepare, which empties the folder.
        auto write = [&] {
            WriteFile(bigName, text);
            WriteFile(small, "a small file\r\n");
            WriteFile(plainName, plainText);
        };
        const std::wstring smallPath = FilesFolder() + L"\\" + small;
        const std::wstring plainPath = FilesFolder() + L"\\" + plainName;
        const std::wstring bigPath = FilesFolder() + L"\\" + bigName;
        const EditorAlone alone = EditorSwitch(smallPath, bigPath, write);
        const Figures f = WithPlugin(smallPath, plainPath, bigPath, write);
        const double ratio =
            alone.switchBig > 0 && f.switchBack >= 0 ? static_cast<double>(f.switchBack) / alone.switchBig : -1;
        auto each = [](const std::vector<long long>& times) {
            std::string out;
            for (long long t : times) out += (out.empty() ? "" : ", ") + Ms(t);
            return out;
        };
        const std::string shows = each(f.shows);
        printf("  %ld definitions:\n", count);
        printf("    %-4s showing the panel, until its list is filled  %s (goal %.0f ms; each: %s); %s\n",
               Met(f.show >= 0 && f.show <= kShowGoalMs * 1000), Ms(f.show).c_str(), kShowGoalMs, shows.c_str(),
               Messages(f.showCount).c_str());
        printf("    %-4s switch back, unchanged, panel shown           %s; the editor alone %s: %.2fx (goal %.2fx)\n",
               Met(ratio >= 0 && ratio <= kSwitchGoalRatio), Ms(f.switchBack).c_str(), Ms(alone.switchBig).c_str(),
               ratio, kSwitchGoalRatio);
        printf("         each: %s; with the panel not following: %s\n", each(f.backs).c_str(), each(f.dockeds).c_str());
        printf("         messages: %s; the editor alone %s\n", Messages(f.backCount).c_str(),
               Messages(alone.backCount).c_str());
        printf("         the same switch, the panel docked but not following: %s, %.2fx the editor alone; %s\n"
               "         the plugin's own part: %.2fx that switch\n",
               Ms(f.switchDocked).c_str(),
               alone.switchBig > 0 && f.switchDocked >= 0 ? static_cast<double>(f.switchDocked) / alone.switchBig : -1,
               Messages(f.dockedCount).c_str(),
               f.switchDocked > 0 && f.switchBack >= 0 ? static_cast<double>(f.switchBack) / f.switchDocked : -1);
        printf("    %-4s switch to it after an edit                    %s (goal %.0f ms); %s\n",
               Met(f.switchChanged >= 0 && f.switchChanged <= kChangedGoalMs * 1000), Ms(f.switchChanged).c_str(),
               kChangedGoalMs, Messages(f.changedCount).c_str());
        printf("    %-4s one filter keystroke, the slowest of three    %s (goal %.0f ms); %s\n",
               Met(f.keystroke >= 0 && f.keystroke <= kKeystrokeGoalMs * 1000), Ms(f.keystroke).c_str(),
               kKeystrokeGoalMs, Messages(f.keyCount).c_str());
        printf("    %-4s committed private memory the showing added    %.1f MB (goal %.0f MB)\n",
               Met(f.memoryMb >= 0 && f.memoryMb <= kMemoryGoalMb), f.memoryMb, kMemoryGoalMb);
        printf("         floor: the first showing on a document of as many lines without bookmarks %s\n",
               Ms(f.showEmpty).c_str());
        fflush(stdout);
        ok = ok && f.show >= 0 && f.switchBack >= 0 && f.switchChanged >= 0 && f.keystroke >= 0 && alone.switchBig >= 0;
    }
    return ok ? 0 : 1;
}
