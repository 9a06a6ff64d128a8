// Reading a folder's entries for the path completion, within bounds that
// keep the editor responsive in a folder of any size.
#pragma once

#include <windows.h>

#include <stddef.h>

#include <string>
#include <vector>

// No reading after this long.
const ULONGLONG kFolderReadMs = 50;

struct FolderName {
    std::wstring name;
    bool folder;
};

// The entries of `folder` as one FindFirstFileExW pass hands them out, "."
// and ".." left out: at most `limit`, and those read until kFolderReadMs
// have passed. None for a folder on a share or a remote drive, nor for one
// that is missing or cannot be read.
std::vector<FolderName> ReadFolderEntries(const std::wstring& folder, size_t limit);

// The milliseconds clock the reading is bounded by; tests play one of their
// own (null puts GetTickCount64 back).
typedef ULONGLONG (*FolderReadClock)();
void UseFolderReadClock(FolderReadClock clock);

// Whether a folder (in the editor's form) has a parent: it is not a drive's root.
bool HasParentFolder(const std::wstring& folder);

// Folders and files in the order the list shows each group: by name, letter
// case aside.
void SortByNameIgnoringCase(std::vector<FolderName>* entries);
