// The one routine that opens a file for a link or a history step.
#pragma once

#include <windows.h>

// `path` is UTF-8. Results: 0 nothing opened, 1 opened in the editor and
// target parked, 2 handed to the shell.
int OpenLinkTarget(HWND view, const char* path, const char* target, const char* extra);
