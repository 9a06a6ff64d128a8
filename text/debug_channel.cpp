/*
 * Routes the lines of DebugTrace to the Windows debugger through its sink.
 */
#include "text/debug_channel.h"

#include "text/debug_trace.h"

#include <windows.h>

namespace {

void ToDebugger(const char* line) { OutputDebugStringA(line); }

}  // namespace

void InstallDebugChannel() { SetDebugSink(ToDebugger); }
