// Start-up: what the library does when it is loaded and when the editor hands
// over its windows.
#pragma once

#include "host/host_abi.h"

extern const wchar_t kPluginName[];

void InitializePlugin(HINSTANCE instance);
// setInfo's work: the editor's windows, the plugin's timer window, the
// configuration, the language, the kept history, the command table, the
// autosave timer.
void StartPlugin(const NppData& data);
// NPPN_SHUTDOWN, and the library's unload: the timers end with their window.
void StopPlugin();
