// What a double-click does with the link before the caret, and what
// "打开光标处的链接" does the same way: a file link is opened, its place
// left for the pending jump; without one, a bookmark link is followed.
#pragma once

// True when the caret stood behind a file link.
bool FollowLinkAtCaret();

// The command: the same, for the current view's caret.
void OpenLinkAtCaret();
