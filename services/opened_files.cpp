/*
 * Holds buffer ids in a first-in, first-out list that is searched from the front. An id enters at
 * most once, and a kept id that is not current stays for a later take.
 */
#include "services/opened_files.h"

#include <algorithm>

void KeepOpenedFile(OpenedFiles& files, uintptr_t id) {
    if (id == 0 || IsOpenedFileKept(files, id)) return;
    // Room is made before the push, so the list stays within the capacity.
    if (files.ids.size() >= kOpenedFilesCapacity) files.ids.pop_front();
    files.ids.push_back(id);
}

void ForgetOpenedFile(OpenedFiles& files, uintptr_t id) {
    auto found = std::find(files.ids.begin(), files.ids.end(), id);
    if (found != files.ids.end()) files.ids.erase(found);
}

bool IsOpenedFileKept(const OpenedFiles& files, uintptr_t id) {
    return id != 0 && std::find(files.ids.begin(), files.ids.end(), id) != files.ids.end();
}

bool TakeOpenedFileIfCurrent(OpenedFiles& files, uintptr_t id, uintptr_t current) {
    if (id != current || !IsOpenedFileKept(files, id)) return false;
    ForgetOpenedFile(files, id);
    return true;
}
