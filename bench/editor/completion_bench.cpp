// The link completion in the real editor: Notepad++ 8.9.7 under Wine, the
// time a "/" or an "@" takes to bring up the plugin's list, for folders of
// 100 and 100,000 files and for a file of 100,000 bookmarks, against the
// same character without the plugin's list. The folder of 100,000 files is
// the one the test suite has beside this program (scripts/make-big-folder.sh).
#include <windows.h>

#include <string>
#include <vector>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

using namespace editor;

namespace {

const int kRounds = 5;

std::wstring Beside(const wchar_t* name) {
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring path = module;
    return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

std::string Slashed(const std::wstring& path) {
    std::string text = Utf8(path);
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

struct Figure {
    long long best = -1;
    long long shown = -1;   // whether the list was open after it
    long long items = -1;   // how many items it held
};

long long ItemsListed(Editor& npp) {
    std::string reply = npp.Ask("autoccount");
    size_t at = reply.find("count=");
    return at == std::string::npos ? -1 : atoll(reply.c_str() + at + 6);
}

// The best of the rounds: the text before the caret typed, then the timed
// last character; the list is closed again after each round.
Figure TimeTyping(Editor& npp, const std::wstring& before, wchar_t last) {
    Figure figure;
    for (int round = 0; round < kRounds; ++round) {
        npp.Key(VK_RETURN);
        npp.Type(before);
        long long time = npp.Timed("timechar " + std::to_string(static_cast<int>(last)));
        if (time >= 0 && (figure.best < 0 || time < figure.best)) figure.best = time;
        figure.shown = Num(npp.List(), "active");
        figure.items = figure.shown == 1 ? ItemsListed(npp) : 0;
        npp.Key(VK_ESCAPE);
    }
    return figure;
}

std::string Ms(const Figure& f) {
    if (f.best < 0) return "failed";
    char text[64];
    if (f.shown == 1)
        snprintf(text, sizeof text, "%.1f ms, %lld items", f.best / 1000.0, f.items);
    else
        snprintf(text, sizeof text, "%.1f ms, no list", f.best / 1000.0);
    return text;
}

struct Row {
    const char* what;
    std::wstring before;
    wchar_t last;
};

}  // namespace

int main(int argc, char** argv) {
    if (!ParseRunPaths(argc, argv)) return 2;
    const char* arch = Architecture();
    const std::wstring big = Beside(L"folder-of-100000");
    if (!FileExists(big + L"\\199999.txt")) {
        printf("no folder of 100,000 files at %s: run scripts/make-big-folder.sh\n", Utf8(big).c_str());
        return 1;
    }
    std::string bookmarks;
    for (int i = 0; i < 100000; ++i) bookmarks += "&<mark" + std::to_string(100000 + i) + "> line\r\n";
    printf("real editor, %s: Notepad++ 8.9.7 under Wine; best of %d, each from the character's WM_CHAR until the\n"
           "view, the plugins and what they posted were done (the list shown), and the items the list then held\n"
           "(with link_completion=0, the editor's own word list of what was typed before).\n",
           arch, kRounds);
    fflush(stdout);
    bool ok = true;
    for (bool on : {false, true}) {
        Editor::Prepare();
        for (int i = 0; i < 100; ++i) WriteFile(L"small\\" + std::to_wstring(i) + L".txt", "");
        WriteFile(L"marks.txt", bookmarks);
        WriteFile(L"marks1000.txt", bookmarks.substr(0, bookmarks.find("&<mark101000>")));
        std::wstring notes = WriteFile(L"notes.txt", "notes\r\n");
        Editor npp;
        StartOptions options;
        options.writeIni = true;
        options.ini = on ? "[cfg]\r\nlink_completion=1\r\n" : "[cfg]\r\nlink_completion=0\r\n";
        if (!npp.Start(options) || !npp.OpenAndWait(notes)) return 1;
        npp.MoveCaretTo(npp.Sci(npp.CurrentView(), SCI_GETLENGTH));
        const Row rows[] = {
            {"\"/\" in a folder of 100 files", L"file://small", L'/'},
            {"\"/\" in a folder of 100,000 files", Wide("file://" + Slashed(big)), L'/'},
            {"\"@\" after a link to 100,000 bookmarks (5,000 listed)", L"file://marks.txt", L'@'},
            {"\"@\" after a link to 1,000 bookmarks", L"file://marks1000.txt", L'@'},
        };
        for (const Row& row : rows) {
            Figure figure = TimeTyping(npp, row.before, row.last);
            printf("  %-56s link_completion=%d  %s\n", row.what, on ? 1 : 0, Ms(figure).c_str());
            fflush(stdout);
            ok = ok && figure.best >= 0 && (figure.shown == 1) == on;
        }
        npp.Stop();
    }
    return ok ? 0 : 1;
}
