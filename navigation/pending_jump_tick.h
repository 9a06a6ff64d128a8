// The timer that lands a parked jump once its file is the current document:
// a line, a position, or a bookmark name.
#pragma once

#include <windows.h>

#include <stdint.h>

const UINT_PTR kPendingJumpTimerId = 1200;
const UINT kPendingJumpPeriodMs = 100;
// A pending jump whose file has not become current after this many ticks is
// given up.
const int kPendingJumpMaxTicks = 50;

// The line defining a bookmark name in the current document, or -1. The
// bookmarks give theirs at start-up; without one a name lands at the start.
typedef int32_t (*BookmarkLineLookup)(const char* name);
void UseBookmarkLineLookup(BookmarkLineLookup lookup);

// On the plugin's timer window, so one timer runs however many ask for it.
// Does nothing when no jump is pending.
void StartPendingJumpTimer();

// The window and id of the call are not used: the timer is always 1200 on
// the plugin's timer window.
void CALLBACK PendingJumpTimerProc(HWND window, UINT message, UINT_PTR timerId, DWORD time);
