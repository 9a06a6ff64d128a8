// The jump a link opener or a history step leaves behind for a file it has
// just opened; the pending-jump timer applies it once that file is the
// current document.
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

// Where in its file a jump lands: a target text as a link writes it after
// "@" (a bookmark name, or "##" and a position), a line, or a character
// position. At most one of them; none: the file alone.
struct JumpPlace {
    const char* target = "";
    LinePlace line = {0, 0};
    int32_t position = -1;   // -1: none
};

struct PendingJumpRecord {
    char pendingTarget[kPendingTargetSize];   // empty, with no line or position: no jump pending
    char pendingFile[kPendingFileSize];       // UTF-8, every "\" turned into "/"
    int pendingTicks;
    LinePlace pendingLine;                    // line 0: none
    bool positionPending;
    int32_t pendingPosition;                  // when positionPending
};

extern PendingJumpRecord PendingJump;

// Parks `place` for `file`. A place also applies the parking rule of the
// recording state and starts the tick count again from 0; none cancels a
// jump still pending. A file or target that does not fit its field is not
// cut into another one: both fields are emptied (cancelling any older jump),
// no flag changes, and the result is false. Of the three parts of a place,
// the first set counts: the target text, the line, the position.
bool ParkPendingJump(const char* file, const JumpPlace& place = JumpPlace());

// A target, a line or a position waits for its file.
bool JumpIsPending();

// The position the pending jump lands on when it is one: a parked position,
// or a target text of "##" and digits; else -1.
int32_t PendingPosition();

// Ends the pending jump, whatever its kind.
void ClearPendingJump();
