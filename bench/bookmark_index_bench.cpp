// The bookmark panel on a document where every line defines a bookmark, in
// the editor double, through the built DLL:
//  - the first showing of the panel (the dialog made, the index rebuilt,
//    sorted and the list filled), with the memory it leaves and its peak;
//  - the refresh button, sorted and unsorted (rebuild, sort, fill);
//  - the sort check box (the fill alone).
// Memory: the plugin's own heap, counted through its imports of the C
// run-time's allocation functions (peak and kept, above where it stood
// before), and every heap of the process walked before and after (kept),
// which also holds the list box's copies of the lines.
#include "bench/bookmark_index_bench.h"

#include "tests/double/editor_double.h"

#include <windows.h>
#include <commctrl.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int kShowPanelCommand = 6;
const int kRefreshButton = 1002;
const int kListBox = 1003;
const int kSortBox = 1008;
const int kTimes = 3;
const double kMegabyte = 1024.0 * 1024.0;
// The goals at the largest count.
const double kMostMilliseconds = 1000;
const double kMostMegabytes = 50;

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency = {};
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1e3 / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

// --- the plugin's heap, counted at its imports

typedef void*(__cdecl* MallocFunction)(size_t);
typedef void(__cdecl* FreeFunction)(void*);
typedef void*(__cdecl* ReallocFunction)(void*, size_t);
typedef void*(__cdecl* CallocFunction)(size_t, size_t);
typedef size_t(__cdecl* SizeFunction)(void*);

MallocFunction realMalloc = nullptr;
FreeFunction realFree = nullptr;
ReallocFunction realRealloc = nullptr;
CallocFunction realCalloc = nullptr;
SizeFunction realSize = nullptr;

// Signed: blocks the plugin took before a measurement may be freed in it.
int64_t heapLive = 0;
int64_t heapPeak = 0;

void Took(void* block) {
    if (!block) return;
    heapLive += static_cast<int64_t>(realSize(block));
    heapPeak = std::max(heapPeak, heapLive);
}

void* __cdecl CountedMalloc(size_t size) {
    void* block = realMalloc(size);
    Took(block);
    return block;
}

void* __cdecl CountedCalloc(size_t count, size_t size) {
    void* block = realCalloc(count, size);
    Took(block);
    return block;
}

void __cdecl CountedFree(void* block) {
    if (block) heapLive -= static_cast<int64_t>(realSize(block));
    realFree(block);
}

void* __cdecl CountedRealloc(void* block, size_t size) {
    const int64_t before = block ? static_cast<int64_t>(realSize(block)) : 0;
    void* moved = realRealloc(block, size);
    // A failed growth keeps the old block; a size of 0 frees it.
    if (!moved && size != 0) return moved;
    heapLive -= before;
    Took(moved);
    return moved;
}

void* Replacement(const char* name) {
    if (strcmp(name, "malloc") == 0) return reinterpret_cast<void*>(&CountedMalloc);
    if (strcmp(name, "calloc") == 0) return reinterpret_cast<void*>(&CountedCalloc);
    if (strcmp(name, "free") == 0) return reinterpret_cast<void*>(&CountedFree);
    if (strcmp(name, "realloc") == 0) return reinterpret_cast<void*>(&CountedRealloc);
    return nullptr;
}

// Points the module's four msvcrt allocation imports at the counters.
bool CountAllocationsOf(HMODULE module) {
    HMODULE runtime = GetModuleHandleW(L"msvcrt.dll");
    if (!runtime) return false;
    realMalloc = reinterpret_cast<MallocFunction>(GetProcAddress(runtime, "malloc"));
    realFree = reinterpret_cast<FreeFunction>(GetProcAddress(runtime, "free"));
    realRealloc = reinterpret_cast<ReallocFunction>(GetProcAddress(runtime, "realloc"));
    realCalloc = reinterpret_cast<CallocFunction>(GetProcAddress(runtime, "calloc"));
    realSize = reinterpret_cast<SizeFunction>(GetProcAddress(runtime, "_msize"));
    if (!realMalloc || !realFree || !realRealloc || !realCalloc || !realSize) return false;

    BYTE* base = reinterpret_cast<BYTE*>(module);
    const IMAGE_NT_HEADERS* nt =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    int replaced = 0;
    for (const IMAGE_IMPORT_DESCRIPTOR* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         imports.VirtualAddress && d->Name; ++d) {
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), "msvcrt.dll") != 0) continue;
        const IMAGE_THUNK_DATA* names =
            reinterpret_cast<const IMAGE_THUNK_DATA*>(base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
        IMAGE_THUNK_DATA* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const IMAGE_IMPORT_BY_NAME* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            void* counted = Replacement(reinterpret_cast<const char*>(byName->Name));
            if (!counted) continue;
            DWORD protection = 0;
            if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection)) continue;
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(counted);
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
            ++replaced;
        }
    }
    return replaced == 4;
}

// Bytes in use in every heap of the process.
double BusyHeapBytes() {
    HANDLE heaps[256];
    DWORD count = GetProcessHeaps(256, heaps);
    double total = 0;
    for (DWORD i = 0; i < count && i < 256; ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += static_cast<double>(entry.cbData);
        HeapUnlock(heaps[i]);
    }
    return total;
}

// --- the document and the panel

// Every line defines a bookmark; the names come in no order, so the sort
// has work to do.
std::string DefinitionsDocument(long count) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(count) * 40);
    char line[96];
    for (long i = 0; i < count; ++i) {
        const unsigned scrambled = static_cast<unsigned>(i) * 2654435761u;
        int n = snprintf(line, sizeof line, "&<s%08x> section %ld of the notes\n", scrambled, i);
        bytes.append(line, static_cast<size_t>(n));
    }
    return bytes;
}

struct Result {
    long definitions = 0;
    bool ok = false;
    double firstShowingMs = 0, refreshSortedMs = 0, refreshUnsortedMs = 0, sortBoxMs = 0;
    double pluginPeak = 0, pluginKept = 0, allKept = 0;
    long listLines = 0;
};

template <typename Action>
double BestOf(int times, Action action) {
    double best = 0;
    for (int i = 0; i < times; ++i) {
        LARGE_INTEGER start = Now();
        action();
        double ms = Milliseconds(start, Now());
        if (i == 0 || ms < best) best = ms;
    }
    return best;
}

Result Measure(const std::wstring& dll, const std::wstring& file, long definitions) {
    Result result;
    result.definitions = definitions;
    HMODULE library = LoadLibraryW(dll.c_str());
    dbl::PluginApi api;
    if (!library || !dbl::PluginApiFromLibrary(library, &api) || !CountAllocationsOf(library)) {
        fprintf(stderr, "cannot load the plugin or count its allocations\n");
        if (library) FreeLibrary(library);
        return result;
    }
    {
        dbl::EditorDouble editor;
        editor.setViewLogLimit(0);
        editor.attach(api);
        if (editor.openFile(file) >= 0) {
            const double heapsBefore = BusyHeapBytes();
            heapLive = heapPeak = 0;
            LARGE_INTEGER start = Now();
            editor.runCommand(kShowPanelCommand);
            result.firstShowingMs = Milliseconds(start, Now());
            result.pluginPeak = static_cast<double>(heapPeak);
            result.pluginKept = static_cast<double>(heapLive);
            result.allKept = BusyHeapBytes() - heapsBefore;

            HWND dialog = editor.dockingRegistrations().empty() ? nullptr : editor.dockingRegistrations()[0].data.hClient;
            if (dialog) {
                result.listLines = static_cast<long>(SendDlgItemMessageW(dialog, kListBox, LVM_GETITEMCOUNT, 0, 0));
                auto click = [dialog](int id) {
                    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
                };
                result.refreshSortedMs = BestOf(kTimes, [&] { click(kRefreshButton); });
                result.sortBoxMs = BestOf(1, [&] { click(kSortBox); });   // now unsorted
                result.refreshUnsortedMs = BestOf(kTimes, [&] { click(kRefreshButton); });
                click(kSortBox);
                result.ok = true;
            }
        }
    }
    FreeLibrary(library);
    // The sort box wrote the configuration beside the copy; the next run starts from the defaults.
    DeleteFileW(dbl::IniBeside(dll).c_str());
    return result;
}

void Print(const Result& r) {
    printf("  definitions=%ld: list lines %ld\n", r.definitions, r.listLines);
    printf("    first showing   %10.3f ms  plugin heap peak %7.2f MB, kept %7.2f MB; all heaps kept %7.2f MB\n",
           r.firstShowingMs, r.pluginPeak / kMegabyte, r.pluginKept / kMegabyte, r.allKept / kMegabyte);
    printf("    refresh, sorted %10.3f ms\n", r.refreshSortedMs);
    printf("    refresh, unsorted %8.3f ms\n", r.refreshUnsortedMs);
    printf("    sort box (fill) %10.3f ms\n", r.sortBoxMs);
    fflush(stdout);
}

}  // namespace

bool RunBookmarkIndexBench(const std::wstring& dll, const std::vector<long>& definitionCounts) {
    printf("bookmark panel: every line a definition; times of the plugin's whole handling, best of %d\n", kTimes);
    std::vector<Result> results;
    std::wstring folder = dbl::TempDir(L"bench-bookmarks");
    for (long count : definitionCounts) {
        std::wstring file = folder + L"\\defs" + std::to_wstring(count) + L".txt";
        dbl::WriteFileBytes(file, DefinitionsDocument(count));
        Result r = Measure(dll, file, count);
        if (!r.ok) return false;
        Print(r);
        results.push_back(r);
    }
    if (results.empty()) return true;
    const Result& largest = results.back();
    // The list box's copies are not the plugin's heap: the rest of what stays.
    const double memory = largest.pluginPeak + std::max(0.0, largest.allKept - largest.pluginKept);
    const double slowest = std::max({largest.firstShowingMs, largest.refreshSortedMs, largest.refreshUnsortedMs});
    printf("goals at %ld definitions:\n", largest.definitions);
    printf("  %-4s rebuild and fill at most %.0f ms (%.1f ms, the slowest of the three)\n",
           slowest <= kMostMilliseconds ? "met" : "NOT", kMostMilliseconds, slowest);
    printf("  %-4s memory at most %.0f MB (%.2f MB: the plugin's peak and the list box's lines)\n",
           memory <= kMostMegabytes * kMegabyte ? "met" : "NOT", kMostMegabytes, memory / kMegabyte);
    const bool whole = largest.listLines == std::min(largest.definitions, 100000L) + (largest.definitions > 100000 ? 1 : 0);
    printf("  %-4s every definition listed (%ld lines)\n", whole ? "met" : "NOT", largest.listLines);
    return true;
}
