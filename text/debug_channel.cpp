#include "text/debug_channel.h"

#include "text/debug_trace.h"
#include "text/encoding.h"

#include <windows.h>

namespace {

void ToDebugger(const char* line) { OutputDebugStringA(line); }

}  // namespace

void InstallDebugChannel() {
    SetDebugSink(ToDebugger);
    // The lines go out as ANSI text: a path the code page cannot hold shows
    // its default character there, while the path itself stays whole.
    SetTracePathForm(Utf8ToAnsi);
}
