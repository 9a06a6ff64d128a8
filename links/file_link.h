// Finding a file:// link before the caret of the current view and opening it.
#pragma once

#include "links/link_opener.h"

bool DetectFileLink();
// Opens the link the caret stands on. `taken`, when given, is false when the
// caret stood on a word after the link's end: that link was not the one
// clicked, and nothing was shown or opened.
OpenResult OpenFileLinkAtCaret(bool* taken = nullptr);
