// Finding a file:// link before the caret of the current view and opening it.
#pragma once

#include "links/link_opener.h"

bool DetectFileLink();
OpenResult OpenFileLinkAtCaret();
