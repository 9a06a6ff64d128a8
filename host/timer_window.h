// The plugin's own message-only window, which carries all its timers. A timer
// id belongs to its window: on the editor's windows any other plugin that
// chose the same id would replace ours, or ours theirs.
#pragma once

#include <windows.h>

// The window's class name, registered for the plugin's module.
extern const wchar_t kTimerWindowClass[];

// Creates the window (setInfo). One made earlier is destroyed first, with
// its timers. False when the system refuses it; timers then do not start.
bool CreateTimerWindow(HINSTANCE instance);
// Kills every timer set on the window, destroys it and unregisters its class.
// Does nothing when there is no window.
void DestroyTimerWindow();
// The window, or null before setInfo and after the end.
HWND TimerWindow();

// SetTimer and KillTimer on the window. Without the window nothing is set:
// a null window would make a thread timer with an id of the system's
// choosing, which nothing could stop.
bool SetPluginTimer(UINT_PTR id, UINT periodMs, TIMERPROC procedure);
bool KillPluginTimer(UINT_PTR id);
