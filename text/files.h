// Files on disk: whether a file is there, and making one only where nothing
// exists yet (CREATE_NEW), so that whatever appeared at the path in the
// meantime is never overwritten.
#pragma once

#include <stddef.h>

// True when a file (not a folder) is at `path` (ANSI).
bool IsFile(const char* path);

// Creates the file at `path` (ANSI) holding the `size` bytes at `bytes`.
// False when something is at the path already or the file cannot be made or
// written; a file made but not written whole is removed again.
bool CreateNewFile(const char* path, const char* bytes = nullptr, size_t size = 0);
