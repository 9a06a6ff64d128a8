// Making a file only where nothing exists yet (CREATE_NEW): whatever appeared
// at the path in the meantime is never overwritten.
#pragma once

#include <stddef.h>

// Creates the file at `path` (ANSI) holding the `size` bytes at `bytes`.
// False when something is at the path already or the file cannot be made or
// written; a file made but not written whole is removed again.
bool CreateNewFile(const char* path, const char* bytes = nullptr, size_t size = 0);
