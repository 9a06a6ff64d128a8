#include "navigation/pending_jump_tick.h"

#include "host/guard.h"
#include "host/host.h"
#include "host/timer_window.h"
#include "navigation/jump_primitives.h"
#include "navigation/pending_jump.h"
#include "navigation/recording_state.h"
#include "text/document_path.h"
#include "text/same_path.h"

#include <string.h>

namespace {

BookmarkLineLookup bookmarkLineLookup = nullptr;

void EndPendingJump() {
    ClearPendingJump();
    KillPluginTimer(kPendingJumpTimerId);
    PendingJump.pendingTicks = 0;
}

// By the editor's rule: it may report the file in another letter case than
// the link spelled it, when the file was open already.
bool PendingFileIsCurrent() { return IsSameDocumentPath(CurrentFilePath().c_str(), PendingJump.pendingFile); }

// The position of a line and column (from 1) in the current view: a line
// past the end is the last line, and the column counts tabs by their width
// and stops at the line's end, as the editor's own column does.
intptr_t PositionOfLine(LinePlace place) {
    HWND view = CurrentView();
    if (!view) return -1;
    intptr_t lines = SendToView(view, SCI_GETLINECOUNT);
    intptr_t line = static_cast<intptr_t>(place.line) - 1;
    if (line >= lines) line = lines - 1;
    if (line < 0) line = 0;
    intptr_t column = place.column > 1 ? static_cast<intptr_t>(place.column) - 1 : 0;
    return SendToView(view, SCI_FINDCOLUMN, static_cast<WPARAM>(line), column);
}

void ApplyPositionJump(intptr_t position) {
    EndPendingJump();
    ApplyPositionJumpRule();
    GoToPosition(position > INT32_MAX ? INT32_MAX : static_cast<int32_t>(position));
}

void OnPendingJumpTick() {
    PendingJump.pendingTicks += 1;
    if (PendingJump.pendingTicks > kPendingJumpMaxTicks) {
        PendingJump.pendingTicks = 0;
        ClearPendingJump();
        KillPluginTimer(kPendingJumpTimerId);
    }
    if (!JumpIsPending()) return;
    if (!PendingFileIsCurrent()) return;

    // A line lands as a position does, and the history records it so.
    if (PendingJump.pendingLine.line > 0) {
        intptr_t position = PositionOfLine(PendingJump.pendingLine);
        if (position >= 0) ApplyPositionJump(position);
        return;
    }
    int32_t position = PendingPosition();
    if (position >= 0) {
        ApplyPositionJump(position);
        return;
    }

    // Zero-terminated within its size by its writer; the copy is kept
    // terminated whatever the record holds.
    char target[kPendingTargetSize];
    memcpy(target, PendingJump.pendingTarget, sizeof target);
    target[sizeof target - 1] = '\0';
    int32_t line = bookmarkLineLookup ? bookmarkLineLookup(target) : -1;
    if (line >= 0) {
        SelectLine(line);
    } else {
        GoToPosition(0);
    }
    EndPendingJump();
}

}  // namespace

void UseBookmarkLineLookup(BookmarkLineLookup lookup) { bookmarkLineLookup = lookup; }

void StartPendingJumpTimer() {
    if (!JumpIsPending()) return;
    // Stopped first, so a new jump's first tick comes a whole period from now.
    KillPluginTimer(kPendingJumpTimerId);
    SetPluginTimer(kPendingJumpTimerId, kPendingJumpPeriodMs, PendingJumpTimerProc);
}

void CALLBACK PendingJumpTimerProc(HWND, UINT, UINT_PTR, DWORD) {
    Guarded([] { OnPendingJumpTick(); });
}
