// The debugger output channel behind DebugTrace (OutputDebugStringA), which
// the bookmarks and the position history write to; start-up installs it.
#pragma once

void InstallDebugChannel();
