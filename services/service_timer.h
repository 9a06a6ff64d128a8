// The timer procedure shared by the autosave timer and the language timer,
// both armed on the plugin's own timer window.
#pragma once

#include <windows.h>

const UINT_PTR kAutosaveTimerId = 1234;
const UINT_PTR kLanguageTimerId = 282;

void CALLBACK ServiceTimerProc(HWND window, UINT message, UINT_PTR timerId, DWORD time);
