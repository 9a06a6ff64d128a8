// The caret position history: recorded (file, position) pairs across
// documents, walked back and forward by handing each pair to a jump routine.
// The view window only travels through to that routine, so the history keeps
// it as an opaque handle.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "bookmarks/entry_list.h"
#include "text/path_text.h"

typedef void* ViewHandle;

// Performs a step's jump: the view, the recorded file (UTF-8), the target
// ("##" and the position in decimal) and an extra text (always empty here).
// Its result is not looked at.
typedef int (*JumpCallback)(ViewHandle view, const char* file, const char* target, const char* extra);

const uint32_t kHistoryCapacity = 100;
const size_t kRecordedFileSize = kPathTextSize;

class PositionHistory {
public:
    PositionHistory();

    // Adds (file, position) as the newest entry unless the file is not an
    // absolute drive path, does not fit in an entry, or repeats the last
    // accepted pair. Drops the entries stepped back over. Returns 0.
    int RecordPosition(const char* file, int32_t position);
    // Each hands one entry to the jump callback. Return 0.
    int StepBackward(ViewHandle view);
    int StepForward(ViewHandle view);
    void SetJumpCallback(JumpCallback callback);

    uint32_t Count() const { return entries_.Count(); }
    // How many entries have been stepped back over since the last recording.
    int32_t cursor() const { return cursor_; }
    const EntryList& entries() const { return entries_; }

private:
    void Jump(ViewHandle view, const NamedEntry& entry);

    EntryList entries_;
    int32_t cursor_;
    char lastRecordedFile_[kRecordedFileSize];
    int32_t lastRecordedPosition_;
    JumpCallback jumpCallback_;
};

// The plugin's one history, living as long as the library.
extern PositionHistory positionHistory;
