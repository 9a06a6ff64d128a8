// The notices of the link path, shown as UTF-16 message boxes with the caption
// "提示", so that they read the same whatever the system's ANSI code page.
#pragma once

#include <stddef.h>

extern const wchar_t kLinkNoticeCaption[];
extern const wchar_t kNotSavedText[];          // relative path, document never saved
extern const wchar_t kFileMissingText[];       // %s: the resolved path
extern const wchar_t kAskCreateText[];         // %s: the resolved path
extern const wchar_t kCreateFailedText[];
extern const wchar_t kOpenFailedText[];        // %s: the resolved path, %d: the shell's value
extern const wchar_t kPathTooLongText[];
extern const wchar_t kUnsupportedCodePageText[];
extern const wchar_t kPathDecodingText[];       // a file:/// path whose escapes name no file

// Room for the longest notice: a resolved path has at most 259 UTF-16 units
// (more room is kept), and the fixed parts and a decimal value add less than 64.
const size_t kLinkNoticeUnits = 512 + 64;

// Replaces "%s" in `pattern` by `path` and "%d" by `value` in
// decimal. False, and `out` empty, when the text would not fit in `units`.
bool FormatLinkNotice(const wchar_t* pattern, const wchar_t* path, long value, wchar_t* out, size_t units);
