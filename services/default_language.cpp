#include "services/default_language.h"

#include "config/config.h"
#include "host/host.h"
#include "services/language_table.h"
#include "services/service_timer.h"

#include <wchar.h>

namespace {

const size_t kExtensionBufferSize = 512;
const WPARAM kExtensionLengthTold = 100;

bool CurrentDocumentIsText() {
    wchar_t extension[kExtensionBufferSize] = {};
    SendToEditor(NPPM_GETEXTPART, kExtensionLengthTold, reinterpret_cast<LPARAM>(extension));
    return wcscmp(extension, L".txt") == 0;
}

}  // namespace

void StartLanguageTimer() {
    // Without the editor's window the timer would be a thread timer with an id
    // of the system's choosing, which the step could never stop.
    if (!hostHandles.main) return;
    // Arming it again while it is pending starts the countdown anew.
    SetTimer(hostHandles.main, kLanguageTimerId, static_cast<UINT>(pluginConfig.setLanguageDelayMs),
             ServiceTimerProc);
}

void ApplyDefaultLanguage() {
    KillTimer(hostHandles.main, kLanguageTimerId);
    bool qualifies = CurrentDocumentIsText();
    if (pluginConfig.defaultLanguage[0] == '\0' || !qualifies) return;
    int offset = LanguageOffset(languageTable, pluginConfig.defaultLanguage);
    if (offset < 0) return;
    SendToEditor(NPPM_MENUCOMMAND, 0, kLanguageMenuBase + offset);
}
