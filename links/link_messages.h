// The notices of the link path are UTF-16 message boxes, so that they read
// the same whatever the system's ANSI code page; their texts are the text
// table's (text/ui_text.h), some with the resolved path (%s) or the shell's
// value (%d) in them.
#pragma once

#include <stddef.h>

// Room for the longest notice: a resolved path has at most 259 UTF-16 units
// (more room is kept), and the fixed parts and a decimal value add less than 64.
const size_t kLinkNoticeUnits = 512 + 64;

// Replaces "%s" in `pattern` by `path` and "%d" by `value` in
// decimal. False, and `out` empty, when the text would not fit in `units`.
bool FormatLinkNotice(const wchar_t* pattern, const wchar_t* path, long value, wchar_t* out, size_t units);
