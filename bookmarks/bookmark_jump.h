// Jumps asked for by a double-click on a bookmark link, and the timer that
// applies a jump parked for a file that is still being opened.
#pragma once

#include <windows.h>

#include <string>

const UINT_PTR kPendingJumpTimerId = 1200;
const UINT kPendingJumpPeriodMs = 100;
// A pending jump whose file has not become current after this many ticks is
// given up.
const int kPendingJumpMaxTicks = 50;

// The bookmark link ("@" and a name) before the caret of the current view.
bool ExtractBookmarkLink(std::string* name);

// Also declared in bookmarks/bookmarks.h for the dispatcher.
void FollowBookmarkLink();
// On the plugin's timer window, so one timer runs however many ask for it.
void StartPendingJumpTimer();

// The window and id of the call are not used: the timer is always 1200 on
// the plugin's timer window.
void CALLBACK PendingJumpTimerProc(HWND window, UINT message, UINT_PTR timerId, DWORD time);
