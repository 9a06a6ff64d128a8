// Saving the current file at a fixed interval, switched by menu command 4.
#pragma once

#include "services/services.h"

#include <windows.h>

const UINT_PTR kAutosaveTimerId = 1234;

// Timer 1234: saves the current document when it is a file on disk, unless
// the editor shows a modal box (then the next tick tries again) or the user
// typed in the last second (then it waits for a pause of a second, at most
// one more interval).
void AutosaveTick();
// The timer's procedure; ticks of any other id do nothing.
void CALLBACK AutosaveTimerProc(HWND window, UINT message, UINT_PTR timerId, DWORD time);

void EnableAutosave();
void DisableAutosave();
