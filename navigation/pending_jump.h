// The jump a link opener leaves behind for a file it has just opened; the
// pending-jump timer applies it once that file is the current document.
#pragma once

#include "text/path_text.h"

#include <stddef.h>
#include <stdint.h>

const size_t kPendingTargetSize = 260;
const size_t kPendingFileSize = kPathTextSize;

// A line, and a column on it, counted from 1, as a link names them after its
// path; line 0: none. Kept apart from the target text, which may be any
// bookmark name ("12", "#12").
struct LinePlace {
    int32_t line;
    int32_t column;   // 0 counts as 1
};

struct PendingJumpRecord {
    char pendingTarget[kPendingTargetSize];   // empty, and no line: no jump pending
    char pendingFile[kPendingFileSize];       // UTF-8, every "\" turned into "/"
    int pendingTicks;
    LinePlace pendingLine;                    // line 0: none
};

extern PendingJumpRecord PendingJump;

// Parks `target` for `file`. A non-empty target also applies the parking rule
// of the recording state and starts the tick count again from 0; an empty one
// cancels a jump still pending. A file or target that does not fit its field
// is not cut into another one: both fields are emptied (cancelling any older
// jump), no flag changes, and the result is false.
// A line (with an empty target: the two do not combine) is parked as a
// non-empty target is.
bool ParkPendingJump(const char* file, const char* target, LinePlace line = LinePlace());

// A target or a line waits for its file.
bool JumpIsPending();

// Ends the pending jump, whatever its kind.
void ClearPendingJump();
