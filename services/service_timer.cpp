/*
 * Sends a timer tick to autosave or to the default language by timer id; other ids do nothing.
 */
#include "services/service_timer.h"

#include "host/guard.h"
#include "services/autosave.h"
#include "services/default_language.h"

void CALLBACK ServiceTimerProc(HWND, UINT, UINT_PTR timerId, DWORD) {
    Guarded([&] {
        if (timerId == kAutosaveTimerId)
            AutosaveTick();
        else if (timerId == kLanguageTimerId)
            ApplyDefaultLanguage();
    });
}
