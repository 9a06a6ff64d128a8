// The caret position history: recorded (file, position) pairs across
// documents, walked back and forward by handing each pair to a jump routine.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <functional>

#include "history/history_file.h"
#include "text/entry_list.h"

// Performs a step's jump to the recorded file (UTF-8) and position.
typedef void (*JumpCallback)(const char* file, int32_t position);

// Whether an entry names the place where the caret already stands (or where a
// pending jump is about to put it). Such an entry would be a step that does
// not move, so a step goes on over it to the next entry in its direction.
// The shell supplies it, in whatever spelling it compares paths.
typedef std::function<bool(const char* file, int32_t position)> CaretPlaceTest;

const uint32_t kHistoryCapacity = 100;

class PositionHistory {
public:
    PositionHistory();

    // Adds (file, position) as the newest entry unless the file is not an
    // absolute drive path, does not fit in an entry, or repeats the last
    // accepted pair. Drops the entries stepped back over.
    void RecordPosition(const char* file, int32_t position);
    // The same for an entry kept from an earlier session, without its
    // diagnostic line.
    void RestorePosition(const char* file, int32_t position);
    // Each hands the next entry in its direction that does not name the
    // caret's place to the jump callback, the cursor moving over both; with
    // no such entry nothing changes.
    void StepBackward(const CaretPlaceTest& isCaretPlace = CaretPlaceTest());
    void StepForward(const CaretPlaceTest& isCaretPlace = CaretPlaceTest());
    void SetJumpCallback(JumpCallback callback);
    // The document `from` now is `to` (renamed, or saved under that name):
    // its entries, in the editor's spelling of paths, take the new name,
    // where they stand. Nothing changes when `to` cannot be recorded.
    void RenameFile(const char* from, const char* to);
    // The file was deleted: its entries go, and the cursor keeps its place
    // among the others.
    void ForgetFile(const char* file);

    uint32_t Count() const { return entries_.Count(); }
    // How many entries have been stepped back over since the last recording.
    int32_t cursor() const { return cursor_; }
    const EntryList& entries() const { return entries_; }
    // A copy of the entries, oldest first.
    std::vector<HistoryFileEntry> EntryCopies() const;

private:
    // The entry `over` places from the newest end (0: the newest).
    NamedEntry EntryFromNewest(int32_t over, bool* missing) const;
    void Jump(const NamedEntry& entry);
    void Accept(const char* file, int32_t position, bool traced);

    EntryList entries_;
    int32_t cursor_;
    char lastRecordedFile_[kRecordedFileSize];
    int32_t lastRecordedPosition_;
    JumpCallback jumpCallback_;
};

// The plugin's one history, living as long as the library.
extern PositionHistory positionHistory;
