// The form of a path inside the plugin's own records (the history, the
// remembered and pending files, the bookmark index keys): WTF-8, which holds
// every name the file system can hold, a lone surrogate too, compared byte
// for byte.
#pragma once

#include "host/editor_limits.h"

#include <stddef.h>

// Room for any path the editor reports: each UTF-16 unit takes at most three
// bytes (a lone surrogate three, a pair four for two), and the terminator.
const size_t kPathTextSize = (kEditorPathUnits - 1) * 3 + 1;
