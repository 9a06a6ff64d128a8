// The jump a link opener leaves behind for a file it has just opened; the
// pending-jump timer applies it once that file is the current document.
#pragma once

#include "text/path_text.h"

#include <stddef.h>

const size_t kPendingTargetSize = 260;
const size_t kPendingFileSize = kPathTextSize;

struct PendingJumpRecord {
    char pendingTarget[kPendingTargetSize];   // empty: no jump pending
    char pendingFile[kPendingFileSize];       // UTF-8, every "\" turned into "/"
    int pendingTicks;
};

extern PendingJumpRecord PendingJump;

// Parks `target` for `file`. A non-empty target also applies the parking rule
// of the recording state and starts the tick count again from 0; an empty one
// cancels a jump still pending. A file or target that does not fit its field
// is not cut into another one: both fields are emptied (cancelling any older
// jump), no flag changes, and the result is false.
bool ParkPendingJump(const char* file, const char* target);
