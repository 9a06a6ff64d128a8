/*
 * Keeps recorded places oldest first and walks them with a cursor that counts from the newest end.
 * Recording and restoring share one acceptance path, which discards the entries the cursor has
 * passed before adding the new one. Steps move only the cursor and hand the chosen entry to the
 * callback, so they do nothing until one is set. Renaming and deleting rebuild the list from
 * copies and keep the cursor and the last accepted path in agreement with it.
 */
#include "history/position_history.h"

#include <string.h>

#include "text/debug_trace.h"
#include "text/same_path.h"

#include <string>
#include <vector>

PositionHistory positionHistory;

namespace {

// Only absolute paths with a drive letter name a file the history can return
// to; untitled documents ("new 1") and network paths do not.
bool IsDrivePath(const char* file) {
    return file && strlen(file) >= 3 && file[1] == ':';
}

// A path cut to fit the entry would lead a step into another file (and the
// opener would offer to create it), so such a path is not recorded at all.
bool FitsInEntry(const char* file) {
    // IsDrivePath must run first, since strlen takes no null. The path is copied into
    // lastRecordedFile_ with its terminator as well as into a list entry, hence two bounds.
    return strlen(file) < kRecordedFileSize && strlen(file) < kEntryNameSize;
}

bool NamesCaretPlace(const CaretPlaceTest& isCaretPlace, const NamedEntry& entry) {
    // Calling an empty std::function would throw; without a test no entry is passed over.
    return isCaretPlace && isCaretPlace(entry.name, entry.value);
}

}  // namespace

PositionHistory::PositionHistory()
    : entries_(kHistoryCapacity), cursor_(0), lastRecordedFile_(), lastRecordedPosition_(0),
      jumpCallback_(nullptr) {}

void PositionHistory::RecordPosition(const char* file, int32_t position) { Accept(file, position, true); }

void PositionHistory::RestorePosition(const char* file, int32_t position) { Accept(file, position, false); }

void PositionHistory::Accept(const char* file, int32_t position, bool traced) {
    if (!IsDrivePath(file) || !FitsInEntry(file)) return;
    // A repeat leaves before the cursor is touched, so the entries stepped back over survive it.
    if (strcmp(file, lastRecordedFile_) == 0 && position == lastRecordedPosition_) return;

    memcpy(lastRecordedFile_, file, strlen(file) + 1);
    lastRecordedPosition_ = position;
    // With A, B, C and cursor 2, recording D removes B and C and leaves A, D.
    if (cursor_ > 0) {
        entries_.RemoveNewest(static_cast<uint32_t>(cursor_));
        cursor_ = 0;
    }
    if (traced)
        DebugTrace("RecordPosition: filename=%s,pos=%ld\n", TracePath(file).c_str(), static_cast<long>(position));
    entries_.Add(file, position);
}

void PositionHistory::StepBackward(const CaretPlaceTest& isCaretPlace) {
    if (!jumpCallback_) return;
    // With A, B, C, cursor 0 and the caret at C, this passes C, jumps to B and sets the cursor to
    // 2.
    for (int32_t over = cursor_; over < static_cast<int32_t>(entries_.Count()); ++over) {
        bool missing = true;
        NamedEntry entry = EntryFromNewest(over, &missing);
        if (missing) return;
        if (NamesCaretPlace(isCaretPlace, entry)) continue;
        cursor_ = over + 1;
        DebugTrace("StepBackward: file=%s,pos=%ld\n", TracePath(entry.name).c_str(), static_cast<long>(entry.value));
        Jump(entry);
        return;
    }
}

void PositionHistory::StepForward(const CaretPlaceTest& isCaretPlace) {
    if (!jumpCallback_) return;
    // After a step back this starts at the entry just jumped to: with A, B, C, cursor 2 and the
    // caret at B, the test passes B and C is reached with cursor 0.
    for (int32_t over = cursor_ - 1; over >= 0; --over) {
        bool missing = true;
        NamedEntry entry = EntryFromNewest(over, &missing);
        if (missing) return;
        if (NamesCaretPlace(isCaretPlace, entry)) continue;
        cursor_ = over;
        DebugTrace("StepForward: file=%s,pos=%ld\n", TracePath(entry.name).c_str(), static_cast<long>(entry.value));
        Jump(entry);
        return;
    }
}

NamedEntry PositionHistory::EntryFromNewest(int32_t over, bool* missing) const {
    return entries_.EntryAt(static_cast<int32_t>(entries_.Count()) - 1 - over, missing);
}

void PositionHistory::SetJumpCallback(JumpCallback callback) { jumpCallback_ = callback; }

void PositionHistory::RenameFile(const char* from, const char* to) {
    if (!from || !IsDrivePath(to) || !FitsInEntry(to)) return;
    std::vector<HistoryFileEntry> entries = EntryCopies();
    entries_.Clear();
    // Each copy goes back in the same order, so the cursor needs no change.
    for (const HistoryFileEntry& entry : entries)
        entries_.Add(IsSameDocumentPath(entry.path.c_str(), from) ? to : entry.path.c_str(), entry.position);
    if (IsSameDocumentPath(lastRecordedFile_, from)) memcpy(lastRecordedFile_, to, strlen(to) + 1);
}

void PositionHistory::ForgetFile(const char* file) {
    if (!file || !*file) return;
    std::vector<HistoryFileEntry> entries = EntryCopies();
    entries_.Clear();
    // Ranks are compared with the unchanged cursor_ while this copy shrinks: of 5 entries with
    // cursor 2, losing index 3 (rank 2) gives 1, losing index 2 (rank 3) keeps 2.
    int32_t cursor = cursor_;
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool gone = IsSameDocumentPath(entries[i].path.c_str(), file);
        // The cursor counts from the newest end.
        if (gone && static_cast<int32_t>(entries.size() - i) <= cursor_) --cursor;
        if (!gone) entries_.Add(entries[i].path.c_str(), entries[i].position);
    }
    cursor_ = cursor;
    // An emptied name equals no accepted path, so the same pair can be recorded again.
    if (IsSameDocumentPath(lastRecordedFile_, file)) lastRecordedFile_[0] = '\0';
}

std::vector<HistoryFileEntry> PositionHistory::EntryCopies() const {
    std::vector<HistoryFileEntry> copies;
    for (uint32_t i = 0; i < entries_.Count(); ++i) {
        bool missing = true;
        NamedEntry entry = entries_.EntryAt(static_cast<int32_t>(i), &missing);
        if (!missing) copies.push_back({entry.name, entry.value});
    }
    return copies;
}

void PositionHistory::Jump(const NamedEntry& entry) { jumpCallback_(entry.name, entry.value); }
