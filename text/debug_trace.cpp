/*
 * Formats each trace line in a stack buffer and hands it to the one installed sink; without a sink
 * the line is dropped.
 */
#include "text/debug_trace.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

namespace {

const size_t kTraceBufferSize = 2048;
const size_t kTraceMaxLength = 2045;

DebugSink installedSink = nullptr;

}  // namespace

void SetDebugSink(DebugSink sink) { installedSink = sink; }

int DebugTrace(const char* format, ...) {
    if (!format) return 0;
    char buffer[kTraceBufferSize];
    memset(buffer, 0, sizeof buffer);
    va_list args;
    va_start(args, format);
    // Writes at most 2045 characters and a terminator; longer text is cut.
    vsnprintf(buffer, kTraceMaxLength + 1, format, args);
    va_end(args);
    if (installedSink) installedSink(buffer);
    return 0;
}
