// How long the plugin takes over NPPN_FILEOPENED on documents of 10^4, 10^5
// and 10^6 lines in the editor double, beside one plain memchr pass over the
// same bytes. Run by hand:
//   bench.exe --dll=<unix path of Quillstone.dll> [--lines=10000,100000]
#include "tests/host/editor_double.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const size_t kLineBytes = 60;   // each generated line, its "\n" included

// Every 10th line holds a file link and every 25th (that holds none) a web
// address, so both markers are at work.
std::string GeneratedDocument(long lines) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(lines) * kLineBytes);
    char line[128];
    for (long i = 0; i < lines; ++i) {
        const char* body = "lorem ipsum dolor sit amet, consectetur adipiscing elit";
        if (i % 10 == 0)
            body = "see file://docs/plan.txt@budget for the figures";
        else if (i % 25 == 0)
            body = "more at https://example.com/notes and beyond";
        int n = snprintf(line, sizeof line, "%07ld %s", i, body);
        std::string text(line, static_cast<size_t>(n));
        text.resize(kLineBytes - 1, '.');
        bytes += text;
        bytes += '\n';
    }
    return bytes;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    static LARGE_INTEGER frequency = {};
    if (frequency.QuadPart == 0) QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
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

std::vector<long> ParseLineCounts(const std::string& list) {
    std::vector<long> counts;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        long n = strtol(item.c_str(), nullptr, 10);
        if (n > 0) counts.push_back(n);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return counts;
}

size_t MarkedLines(dbl::Document& doc) {
    size_t marked = 0;
    for (const auto& line : doc.markers)
        if (line.second != 0) ++marked;
    return marked;
}

bool RunOne(const std::wstring& dll, long lines) {
    std::string bytes = GeneratedDocument(lines);
    dbl::EditorDouble editor;
    if (!editor.loadDll(dll)) {
        fprintf(stderr, "cannot load the plugin\n");
        return false;
    }
    int doc = editor.newUntitled();
    editor.setText(doc, bytes);
    editor.clearRecords();

    LARGE_INTEGER start = Now();
    editor.notify(editor.mainWindow(), NPPN_FILEOPENED);
    LARGE_INTEGER afterPlugin = Now();
    size_t lineEnds = CountLineEnds(bytes);
    LARGE_INTEGER afterScan = Now();

    double pluginSeconds = Seconds(start, afterPlugin);
    double scanSeconds = Seconds(afterPlugin, afterScan);
    size_t viewMessages = editor.sentToViews().size();
    printf("lines=%ld bytes=%zu line_ends=%zu marked=%zu view_messages=%zu  FILEOPENED %.3f ms  memchr %.3f ms  "
           "ratio %.0f  (%.2f us per line)\n",
           lines, bytes.size(), lineEnds, MarkedLines(editor.document(doc)), viewMessages, pluginSeconds * 1e3,
           scanSeconds * 1e3, scanSeconds > 0 ? pluginSeconds / scanSeconds : 0.0, pluginSeconds * 1e6 / lines);
    fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dll;
    std::vector<long> counts = {10000, 100000, 1000000};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--dll=", 0) == 0) dll = arg.substr(6);
        if (arg.rfind("--lines=", 0) == 0) counts = ParseLineCounts(arg.substr(8));
    }
    if (dll.empty() || counts.empty()) {
        fprintf(stderr, "usage: bench --dll=<path of Quillstone.dll> [--lines=N[,N...]]\n");
        return 2;
    }
    std::wstring copy = InstalledCopy(WindowsPath(dll));
    if (copy.empty()) {
        fprintf(stderr, "cannot copy %s\n", dll.c_str());
        return 1;
    }
    for (long lines : counts)
        if (!RunOne(copy, lines)) return 1;
    return 0;
}
