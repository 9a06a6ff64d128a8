// How long the plugin takes over NPPN_FILEOPENED (link line markers), over
// NPPN_BUFFERACTIVATED with automatic refresh on (the bookmark index rebuild)
// and over a bookmark lookup that finds nothing (a double-click on
// "@nosuchname", which rescans the document), on documents of 10^4, 10^5 and
// 10^6 lines in the editor double, beside one plain memchr pass over the same
// bytes. Each is measured twice: with the view handing out its text
// (SCI_GETCHARACTERPOINTER), and with it refusing, so that the plugin reads
// line by line. Run by hand:
//   bench.exe --dll=<unix path of Quillstone.dll> [--lines=10000,100000]
//             [--skip-per-line-from=N]   (no line-by-line runs from N lines on)
#include "tests/host/editor_double.h"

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

struct Measured {
    double ms = 0;
    size_t viewMessages = 0;
};

struct ReaderRun {
    bool ok = false;
    Measured fileOpened, bufferActivated, lookup;
    size_t markerAdds = 0;      // SCI_MARKERADD messages of the file opening
    size_t marked = 0;
    size_t linesReadByMessage = 0;
    double microsecondsPerMessage = 0;
};

// The fastest of `times` runs (each handling gives the same result again:
// the markers are cleared and set anew, the index rebuilt, the lookup misses).
template <typename Action>
Measured Measure(dbl::EditorDouble& editor, int times, Action action) {
    Measured best;
    for (int i = 0; i < times; ++i) {
        editor.clearRecords();
        LARGE_INTEGER start = Now();
        action();
        double ms = Seconds(start, Now()) * 1e3;
        if (i == 0 || ms < best.ms) best.ms = ms;
        best.viewMessages = editor.viewMessageCount();
    }
    return best;
}

// What one message to the double's view costs (SCI_MARKERGET, answered from
// a small map), to tell the plugin's reading from the messages it must send.
double MicrosecondsPerMessage(dbl::EditorDouble& editor) {
    const int count = 100000;
    HWND view = editor.view(0);
    LARGE_INTEGER start = Now();
    for (int i = 0; i < count; ++i) SendMessageW(view, SCI_MARKERGET, static_cast<WPARAM>(i), 0);
    return Seconds(start, Now()) * 1e6 / count;
}

ReaderRun RunReader(const std::wstring& dll, const std::string& bytes, bool characterPointer, int times) {
    ReaderRun run;
    dbl::EditorDouble editor;
    if (!editor.loadDll(dll)) {
        fprintf(stderr, "cannot load the plugin\n");
        return run;
    }
    editor.setViewLogLimit(0);
    editor.setCharacterPointerEnabled(characterPointer);
    int doc = editor.newUntitled();
    editor.setText(doc, bytes);

    run.fileOpened = Measure(editor, times, [&] { editor.notify(editor.mainWindow(), NPPN_FILEOPENED); });
    run.markerAdds = editor.countSent(SCI_MARKERADD);
    run.marked = MarkedLines(editor.document(doc));
    size_t byMessage = editor.countSent(SCI_GETLINE);
    run.bufferActivated = Measure(editor, times, [&] { editor.notify(editor.mainWindow(), NPPN_BUFFERACTIVATED); });
    byMessage += editor.countSent(SCI_GETLINE);
    const intptr_t onLink = static_cast<intptr_t>(strlen("see @nosuch"));
    run.lookup = Measure(editor, times, [&] { editor.doubleClick(onLink); });
    run.linesReadByMessage = byMessage + editor.countSent(SCI_GETLINE);
    run.microsecondsPerMessage = MicrosecondsPerMessage(editor);
    run.ok = true;
    return run;
}

void PrintRow(const char* reader, const ReaderRun& run, double memchrMs) {
    printf("  %-9s FILEOPENED %10.3f ms (%5.1fx)  BUFFERACTIVATED %10.3f ms (%5.1fx)  lookup %10.3f ms (%5.1fx)"
           "  view messages %zu / %zu / %zu\n",
           reader, run.fileOpened.ms, run.fileOpened.ms / memchrMs, run.bufferActivated.ms,
           run.bufferActivated.ms / memchrMs, run.lookup.ms, run.lookup.ms / memchrMs, run.fileOpened.viewMessages,
           run.bufferActivated.viewMessages, run.lookup.viewMessages);
}

bool RunOne(const std::wstring& dll, long lines, bool perLine) {
    std::string bytes = GeneratedDocument(lines);
    // Best of three for the memchr pass and for the pointer reader, the
    // memchr pass taken before and after, so that a change of the machine's
    // pace during the run does not set the scale; the per-line reader runs
    // once.
    size_t lineEnds = 0;
    double memchrMs = MemchrMilliseconds(bytes, &lineEnds);
    ReaderRun fromBytes = RunReader(dll, bytes, true, 3);
    if (!fromBytes.ok) return false;
    memchrMs = std::min(memchrMs, MemchrMilliseconds(bytes, &lineEnds));
    printf("lines=%ld bytes=%zu line_ends=%zu  memchr %.3f ms\n", lines, bytes.size(), lineEnds, memchrMs);
    PrintRow("pointer", fromBytes, memchrMs);
    // The file opening's markers are one SCI_MARKERADD each whatever the
    // reader; without them the opening is reading.
    double messagesMs = static_cast<double>(fromBytes.fileOpened.viewMessages) * fromBytes.microsecondsPerMessage / 1e3;
    printf("  %-9s FILEOPENED less its %zu view messages at %.2f us each: %.3f ms (%.1fx); marked=%zu "
           "(SCI_MARKERADD %zu), lines read by message=%zu\n",
           "", fromBytes.fileOpened.viewMessages, fromBytes.microsecondsPerMessage, fromBytes.fileOpened.ms - messagesMs,
           (fromBytes.fileOpened.ms - messagesMs) / memchrMs, fromBytes.marked, fromBytes.markerAdds,
           fromBytes.linesReadByMessage);
    fflush(stdout);

    if (perLine) {
        ReaderRun byLine = RunReader(dll, bytes, false, 1);
        if (!byLine.ok) return false;
        PrintRow("per-line", byLine, memchrMs);
        if (byLine.marked != fromBytes.marked) printf("  MARKED LINES DIFFER: %zu\n", byLine.marked);
    } else {
        printf("  %-9s skipped\n", "per-line");
    }
    fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dll;
    std::vector<long> counts = {10000, 100000, 1000000};
    long skipPerLineFrom = 0;   // 0: never skipped
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--dll=", 0) == 0) dll = arg.substr(6);
        if (arg.rfind("--lines=", 0) == 0) counts = ParseLineCounts(arg.substr(8));
        if (arg.rfind("--skip-per-line-from=", 0) == 0) skipPerLineFrom = strtol(arg.c_str() + 21, nullptr, 10);
    }
    if (dll.empty() || counts.empty()) {
        fprintf(stderr, "usage: bench --dll=<path of Quillstone.dll> [--lines=N[,N...]] [--skip-per-line-from=N]\n");
        return 2;
    }
    std::wstring copy = InstalledCopy(WindowsPath(dll));
    if (copy.empty()) {
        fprintf(stderr, "cannot copy %s\n", dll.c_str());
        return 1;
    }
    printf("times of the plugin's handling (pointer: best of 3); (n.nx) = times the memchr pass over the same bytes\n");
    for (long lines : counts) {
        bool perLine = skipPerLineFrom <= 0 || lines < skipPerLineFrom;
        if (!RunOne(copy, lines, perLine)) return 1;
    }
    return 0;
}
