/*
 * Arms a timer when a file opens and, when it fires, picks the configured language through the
 * editor's own menu command. The document examined is the one current at the tick.
 */
#include "services/default_language.h"

#include "config/config.h"
#include "host/guard.h"
#include "host/host.h"
#include "host/timer_window.h"
#include "services/language_table.h"

#include <wchar.h>

namespace {

const size_t kExtensionBufferSize = 512;
// Smaller than the buffer's 512 characters, which leaves room to spare.
const WPARAM kExtensionLengthTold = 100;

bool CurrentDocumentIsText() {
    wchar_t extension[kExtensionBufferSize] = {};
    SendToEditor(NPPM_GETEXTPART, kExtensionLengthTold, reinterpret_cast<LPARAM>(extension));
    return wcscmp(extension, L".txt") == 0;
}

}  // namespace

void StartLanguageTimer() {
    // Arming it again while it is pending starts the countdown anew.
    SetPluginTimer(kLanguageTimerId, static_cast<UINT>(pluginConfig.setLanguageDelayMs), LanguageTimerProc);
}

void ApplyDefaultLanguage() {
    // A window timer repeats until it is killed, so this makes it fire once per arming.
    KillPluginTimer(kLanguageTimerId);
    bool qualifies = CurrentDocumentIsText();
    if (pluginConfig.defaultLanguage[0] == '\0' || !qualifies) return;
    int offset = LanguageOffset(languageTable, pluginConfig.defaultLanguage);
    if (offset < 0) return;
    // "CPP" has offset 3, so command 46003 is sent.
    SendToEditor(NPPM_MENUCOMMAND, 0, kLanguageMenuBase + offset);
}

void CALLBACK LanguageTimerProc(HWND, UINT, UINT_PTR timerId, DWORD) {
    Guarded([&] {
        if (timerId == kLanguageTimerId) ApplyDefaultLanguage();
    });
}
