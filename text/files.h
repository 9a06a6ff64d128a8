// The file system questions and the one way of creating a file, on UTF-16
// paths so that every name reaches the file system as the user wrote it.
#pragma once

#include <stddef.h>

#include <string>

enum class PathKind {
    FileOrFolder,   // anything of that name
    FileOnly,       // a folder of that name does not count
};

bool PathExists(const wchar_t* path, PathKind kind);

// Creates the file only when nothing of that name exists yet (CREATE_NEW)
// and writes `size` bytes into it. False when it exists, cannot be created,
// or not every byte was written.
bool CreateNewFile(const wchar_t* path, const void* bytes = nullptr, size_t size = 0);

// The part after the last "\" or "/"; the whole path when it has neither.
const wchar_t* FileNamePart(const wchar_t* path);
