// printf-style diagnostic lines to the debugger output channel. The core only
// formats; the Win32 side installs the channel (OutputDebugStringA).
#pragma once

#include <string>

typedef void (*DebugSink)(const char* line);

void SetDebugSink(DebugSink sink);

// The form a path (UTF-8) takes inside a line: the Win32 side installs its
// ANSI form; without one the path's bytes go in unchanged.
typedef std::string (*TracePathForm)(const char* path);
void SetTracePathForm(TracePathForm form);
std::string TracePath(const char* path);

int DebugTrace(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
