// Finding a file:// link before the caret of the current view and opening it.
#pragma once

#include "links/link_opener.h"

#include <string>

bool DetectFileLink();
OpenResult OpenFileLinkAtCaret();

// The path bytes of a link (in the view's code page `codePage`, as
// ReadableCodePage gives it) as UTF-8, in the standard form with its
// escapes decoded. False when either step fails. Shows nothing.
bool DecodeLinkPath(unsigned codePage, bool standardForm, const std::string& bytes, std::string* path);
