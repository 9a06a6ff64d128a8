// The documents the editor reported opened and has not shown since: a file's
// link lines are marked the first time it is shown, since the editor reports
// the opening while the view still shows the document shown before.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <deque>

// A session restored at start-up opens many files and shows one; beyond this
// many, the oldest is forgotten (command 2 still marks it).
const size_t kOpenedFilesCapacity = 1000;

struct OpenedFiles {
    std::deque<uintptr_t> ids;   // editor buffer ids, oldest first
};

// Keeps `id` once; 0 is no buffer and is not kept.
void KeepOpenedFile(OpenedFiles& files, uintptr_t id);
void ForgetOpenedFile(OpenedFiles& files, uintptr_t id);
bool IsOpenedFileKept(const OpenedFiles& files, uintptr_t id);
// True, and `id` forgotten, when `id` is kept and is the `current` buffer.
bool TakeOpenedFileIfCurrent(OpenedFiles& files, uintptr_t id, uintptr_t current);
