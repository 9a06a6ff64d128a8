#include "navigation/pending_jump.h"

#include "navigation/recording_state.h"
#include "text/slashes.h"

#include <string.h>

PendingJumpRecord PendingJump = {};

namespace {

bool Fits(const char* text, size_t field) { return strnlen(text, field) < field; }

}  // namespace

bool ParkPendingJump(const char* file, const char* target, LinePlace line) {
    if (!file) file = "";
    if (!target) target = "";
    ClearPendingJump();
    memset(PendingJump.pendingFile, 0, sizeof PendingJump.pendingFile);
    if (!Fits(file, kPendingFileSize) || !Fits(target, kPendingTargetSize)) return false;

    strcpy(PendingJump.pendingTarget, target);
    strcpy(PendingJump.pendingFile, file);
    // The same form as the current path is compared in. In UTF-8 no byte of a
    // character is 0x5C, so every one is a backslash.
    ToForwardSlashes(PendingJump.pendingFile);
    if (target[0] == '\0' && line.line > 0) PendingJump.pendingLine = line;
    if (JumpIsPending()) {
        // A new jump gets its whole time, however far an earlier one had run.
        PendingJump.pendingTicks = 0;
        ApplyParkingRule();
    }
    return true;
}

bool JumpIsPending() { return PendingJump.pendingTarget[0] != '\0' || PendingJump.pendingLine.line > 0; }

void ClearPendingJump() {
    memset(PendingJump.pendingTarget, 0, sizeof PendingJump.pendingTarget);
    PendingJump.pendingLine = LinePlace();
}
