// What a double-click does with the link before the caret, and what
// "打开光标处的链接" does the same way: a file link is opened, its place
// left for the pending jump; without one, or when the click lay after the
// link's end, a bookmark link is followed.
#pragma once

#include <stdint.h>

// `clicked` is the double-click's document position (-1: none, the
// selection's start stands for it). True when the caret stood behind a
// file:// prefix, whether or not its link was taken.
bool FollowLinkAtCaret(intptr_t clicked);

// The command: the same, for the current view's caret.
void OpenLinkAtCaret();
