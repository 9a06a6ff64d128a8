#include "writing/folder_listing.h"

#include "text/remote_path.h"

#include <algorithm>

namespace {

FolderReadClock folderReadClock = nullptr;

ULONGLONG Now() { return folderReadClock ? folderReadClock() : GetTickCount64(); }

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDotOrDotDot(const wchar_t* name) {
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

std::wstring Pattern(const std::wstring& folder) {
    std::wstring pattern = folder;
    if (!pattern.empty() && !IsSeparator(pattern.back())) pattern += L'\\';
    return pattern + L"*";
}

}  // namespace

void UseFolderReadClock(FolderReadClock clock) { folderReadClock = clock; }

std::vector<FolderName> ReadFolderEntries(const std::wstring& folder, size_t limit) {
    std::vector<FolderName> entries;
    if (folder.empty() || IsRemotePath(folder)) return entries;
    const ULONGLONG start = Now();
    WIN32_FIND_DATAW found = {};
    HANDLE search = FindFirstFileExW(Pattern(folder).c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                     nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) return entries;
    do {
        if (IsDotOrDotDot(found.cFileName)) continue;
        entries.push_back({found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
        if (entries.size() >= limit || Now() - start >= kFolderReadMs) break;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return entries;
}

bool HasParentFolder(const std::wstring& folder) {
    size_t end = folder.size();
    while (end > 0 && IsSeparator(folder[end - 1])) --end;
    if (end == 2 && folder[1] == L':') return false;
    return end > 0;
}

void SortByNameIgnoringCase(std::vector<FolderName>* entries) {
    std::stable_sort(entries->begin(), entries->end(), [](const FolderName& a, const FolderName& b) {
        return CompareStringOrdinal(a.name.c_str(), static_cast<int>(a.name.size()), b.name.c_str(),
                                    static_cast<int>(b.name.size()), TRUE) == CSTR_LESS_THAN;
    });
}
