// Finding a file:// link before the caret of the current view and opening it.
#pragma once

#include "links/link_opener.h"

#include <string>

bool DetectFileLink();
// Opens the link the caret stands on. `clicked` is the document position of
// a double-click (-1: none; the start of the selection, or the caret, then
// stands for it). `taken`, when given, is false when that position lies after
// the link's end: the link was not the one clicked, and nothing was shown or
// opened.
OpenResult OpenFileLinkAtCaret(bool* taken = nullptr, intptr_t clicked = -1);

// The path bytes of a link (in the view's code page `codePage`, as
// ReadableCodePage gives it) as UTF-8, in the standard form with its
// escapes decoded. False when either step fails. Shows nothing.
bool DecodeLinkPath(unsigned codePage, bool standardForm, const std::string& bytes, std::string* path);
