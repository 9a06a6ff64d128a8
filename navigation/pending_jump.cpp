#include "navigation/pending_jump.h"

#include "navigation/position_target.h"
#include "navigation/recording_state.h"
#include "text/slashes.h"

#include <string.h>

PendingJumpRecord PendingJump = {};

namespace {

bool Fits(const char* text, size_t field) { return strnlen(text, field) < field; }

}  // namespace

bool ParkPendingJump(const char* file, const JumpPlace& place) {
    if (!file) file = "";
    const char* target = place.target ? place.target : "";
    ClearPendingJump();
    memset(PendingJump.pendingFile, 0, sizeof PendingJump.pendingFile);
    if (!Fits(file, kPendingFileSize) || !Fits(target, kPendingTargetSize)) return false;

    strcpy(PendingJump.pendingTarget, target);
    strcpy(PendingJump.pendingFile, file);
    // The same form as the current path is compared in. In UTF-8 no byte of a
    // character is 0x5C, so every one is a backslash.
    ToForwardSlashes(PendingJump.pendingFile);
    if (target[0] == '\0' && place.line.line > 0) {
        PendingJump.pendingLine = place.line;
    } else if (target[0] == '\0' && place.position >= 0) {
        PendingJump.positionPending = true;
        PendingJump.pendingPosition = place.position;
    }
    if (JumpIsPending()) {
        // A new jump gets its whole time, however far an earlier one had run.
        PendingJump.pendingTicks = 0;
        ApplyParkingRule();
    }
    return true;
}

bool JumpIsPending() {
    return PendingJump.pendingTarget[0] != '\0' || PendingJump.pendingLine.line > 0 || PendingJump.positionPending;
}

int32_t PendingPosition() {
    if (PendingJump.positionPending) return PendingJump.pendingPosition;
    // The record's field is zero-terminated within its size by its writer;
    // the copy is kept terminated whatever it holds.
    char target[kPendingTargetSize];
    memcpy(target, PendingJump.pendingTarget, sizeof target);
    target[sizeof target - 1] = '\0';
    return ParsePositionTarget(target);
}

void ClearPendingJump() {
    memset(PendingJump.pendingTarget, 0, sizeof PendingJump.pendingTarget);
    PendingJump.pendingLine = LinePlace();
    PendingJump.positionPending = false;
    PendingJump.pendingPosition = 0;
}
