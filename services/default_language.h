// Switching ".txt" documents to the configured language a little after they
// open, once the editor has made its own guess.
#pragma once

#include "services/services.h"

#include <windows.h>

const UINT_PTR kLanguageTimerId = 282;

// Timer 282: stops itself, then selects the configured language when the
// current document's extension is exactly ".txt".
void ApplyDefaultLanguage();
// The timer's procedure; ticks of any other id do nothing.
void CALLBACK LanguageTimerProc(HWND window, UINT message, UINT_PTR timerId, DWORD time);
