// The debugger output channel behind DebugTrace (OutputDebugStringA).
#pragma once

void InstallDebugChannel();
