// Finding a file:// link before the caret of the current view and opening it.
#pragma once

#include "links/link_opener.h"

bool DetectFileLink();
// Opens the link the caret stands on. `clicked` is the document position of
// a double-click (-1: none; the start of the selection, or the caret, then
// stands for it). `taken`, when given, is false when that position lies after
// the link's end: the link was not the one clicked, and nothing was shown or
// opened.
OpenResult OpenFileLinkAtCaret(bool* taken = nullptr, intptr_t clicked = -1);
