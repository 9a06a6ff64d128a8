#include "bookmarks/debug_channel.h"

#include "bookmarks/debug_trace.h"

#include <windows.h>

namespace {

void ToDebugger(const char* line) { OutputDebugStringA(line); }

}  // namespace

void InstallDebugChannel() { SetDebugSink(ToDebugger); }
