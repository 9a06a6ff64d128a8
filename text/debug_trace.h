// printf-style diagnostic lines to the debugger output channel. The core only
// formats; the Win32 side installs the channel (OutputDebugStringA).
#pragma once

typedef void (*DebugSink)(const char* line);

void SetDebugSink(DebugSink sink);
int DebugTrace(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
