#include "plugin/link_at_caret.h"

#include "bookmarks/bookmarks.h"
#include "links/file_link.h"
#include "navigation/pending_jump_tick.h"

bool FollowLinkAtCaret() {
    if (!DetectFileLink()) {
        FollowBookmarkLink();
        return false;
    }
    OpenFileLinkAtCaret();
    StartPendingJumpTimer();
    return true;
}

void OpenLinkAtCaret() { FollowLinkAtCaret(); }
