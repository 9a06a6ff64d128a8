#include "bookmarks/bookmark_jump.h"

#include "bookmarks/bookmark_index.h"
#include "bookmarks/bookmark_link.h"
#include "bookmarks/bookmarks.h"
#include "bookmarks/jump_primitives.h"
#include "bookmarks/pending_jump.h"
#include "bookmarks/position_target.h"
#include "history/recording_state.h"
#include "host/guard.h"
#include "host/host.h"
#include "host/timer_window.h"
#include "text/slashes.h"
#include "text/view_code_page.h"

#include <string.h>

namespace {

// The view's text through SCI_GETTEXTRANGE and SCI_GETTEXTLENGTH.
class ViewTextSource : public LinkTextSource {
public:
    explicit ViewTextSource(HWND view) : view_(view) {}
    intptr_t ReadRange(intptr_t from, intptr_t to, char* out) override {
        Sci_TextRange range = {from, to, out};
        return SendToView(view_, SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    }
    intptr_t DocumentLength() override { return SendToView(view_, SCI_GETTEXTLENGTH); }

private:
    HWND view_;
};

void EndPendingJump() {
    memset(PendingJump.pendingTarget, 0, sizeof PendingJump.pendingTarget);
    KillPluginTimer(kPendingJumpTimerId);
    PendingJump.pendingTicks = 0;
}

bool PendingFileIsCurrent() {
    std::string current = ToForwardSlashesCopy(CurrentFilePath().c_str());
    return strcmp(current.c_str(), PendingJump.pendingFile) == 0;
}

void OnPendingJumpTick() {
    PendingJump.pendingTicks += 1;
    if (PendingJump.pendingTicks > kPendingJumpMaxTicks) {
        PendingJump.pendingTicks = 0;
        memset(PendingJump.pendingTarget, 0, sizeof PendingJump.pendingTarget);
        KillPluginTimer(kPendingJumpTimerId);
    }
    if (PendingJump.pendingTarget[0] == '\0') return;
    if (!PendingFileIsCurrent()) return;

    // The record's field is zero-terminated within its size by its writer;
    // the copy is kept terminated whatever it holds.
    char target[kPendingTargetSize];
    memcpy(target, PendingJump.pendingTarget, sizeof target);
    target[sizeof target - 1] = '\0';

    int32_t position = ParsePositionTarget(target);
    if (position >= 0) {
        EndPendingJump();
        ApplyPositionJumpRule();
        GoToPosition(position);
        return;
    }
    int32_t line = FindBookmarkLine(target);
    if (line >= 0) {
        SelectLine(line);
    } else {
        GoToPosition(0);
    }
    EndPendingJump();
}

}  // namespace

bool ExtractBookmarkLink(std::string* name) {
    HWND view = CurrentView();
    if (!view) return false;
    intptr_t caret = SendToView(view, SCI_GETCURRENTPOS);
    LeadByteTest isLeadByte = LeadByteTestForCodePage(SendToView(view, SCI_GETCODEPAGE));
    ViewTextSource source(view);
    return ExtractBookmarkLinkAt(source, caret, isLeadByte, name);
}

void FollowBookmarkLink() {
    std::string name;
    if (!ExtractBookmarkLink(&name)) return;
    int32_t position = ParsePositionTarget(name.c_str());
    if (position >= 0) {
        GoToPosition(position);
        return;
    }
    int32_t line = FindBookmarkLine(name.c_str());
    if (line >= 0) SelectLine(line);
}

void StartPendingJumpTimer() {
    if (PendingJump.pendingTarget[0] == '\0') return;
    // Stopped first, so a new jump's first tick comes a whole period from now.
    KillPluginTimer(kPendingJumpTimerId);
    SetPluginTimer(kPendingJumpTimerId, kPendingJumpPeriodMs, PendingJumpTimerProc);
}

void CALLBACK PendingJumpTimerProc(HWND, UINT, UINT_PTR, DWORD) {
    Guarded([] { OnPendingJumpTick(); });
}
