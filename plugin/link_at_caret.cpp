/*
 * Tries the caret's link as a file link first, then as a bookmark link.
 */
#include "plugin/link_at_caret.h"

#include "bookmarks/bookmarks.h"
#include "links/file_link.h"
#include "navigation/pending_jump_tick.h"

bool FollowLinkAtCaret(intptr_t clicked) {
    bool taken = false;
    const bool afterPrefix = DetectFileLink();
    if (afterPrefix) OpenFileLinkAtCaret(&taken, clicked);
    // Opening may park no place; the timer then does not start.
    if (taken)
        StartPendingJumpTimer();
    else
        FollowBookmarkLink();
    return afterPrefix;
}

void OpenLinkAtCaret() { FollowLinkAtCaret(-1); }
