// Files on disk, on UTF-16 paths so that every name reaches the file system
// as the user wrote it: whether something is there, making a file only where
// nothing exists yet (CREATE_NEW), so that whatever appeared at the path in
// the meantime is never overwritten, and the file name part of a path.
#pragma once

#include <stddef.h>

#include <string>

enum class PathKind {
    FileOrFolder,   // anything of that name
    FileOnly,       // a folder of that name does not count
};

bool PathExists(const wchar_t* path, PathKind kind);
// Whether anything stands at `path`, or at its Windows shortcut twin `path`.lnk.
bool PathOrShortcutExists(const std::wstring& path);

enum class Durability {
    Closed,     // written and closed
    Flushed,    // and on the disk before the call returns
};

// Creates the file at `path` holding the `size` bytes at `bytes`. False when
// something is at the path already or the file cannot be made or written; a
// file made but not written whole is removed again.
bool CreateNewFile(const wchar_t* path, const char* bytes = nullptr, size_t size = 0,
                   Durability durability = Durability::Closed);

// The bytes of the file at `path`. False, with `bytes` empty, when it cannot
// be read or is larger than `limit` bytes.
bool ReadSmallFile(const wchar_t* path, size_t limit, std::string* bytes);

// The path as the editor makes it when it opens a file: GetFullPathName
// (dot and dot-dot parts resolved, doubled separators collapsed, trailing
// dots and spaces stripped, "/" turned into "\"), and, only when that holds
// "~", GetLongPathName (not on a share or a remote drive, whose disk is
// never asked). The path unchanged when the system refuses it.
std::wstring EditorFormOfPath(const std::wstring& path);

// The part after the last "\" or "/"; the whole path when it has neither.
const wchar_t* FileNamePart(const wchar_t* path);
