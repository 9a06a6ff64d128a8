#include "services/autosave.h"

#include "config/config.h"
#include "host/guard.h"
#include "host/host.h"
#include "host/timer_window.h"

namespace {

const size_t kDirectoryBufferSize = 512;
// A save stops the editor for as long as it lasts (70 to 210 ms for a 58 MB
// document): a tick that comes while the user types waits for this long a
// pause, and at most one more interval.
const DWORD kTypingPauseMs = 1000;

bool typedOnce = false;
DWORD lastTextChange = 0;      // GetTickCount of the last change of the text
bool waitingForPause = false;  // a tick came while the user typed
DWORD waitEnds = 0;            // and saves at the latest then

// Tick counts wrap around after 49 days: only differences are compared.
int32_t MsUntil(DWORD then, DWORD now) { return static_cast<int32_t>(then - now); }

// The editor writes the menu item's id into the command table after
// getFuncsArray, so start-up hands over where it will stand.
const int* autosaveMenuItemId = nullptr;

bool AutosaveTimerWanted() { return pluginConfig.autosaveEnabled && pluginConfig.autosaveIntervalMs > 0; }

void ArmAutosaveTimer() {
    waitingForPause = false;
    SetPluginTimer(kAutosaveTimerId, static_cast<UINT>(pluginConfig.autosaveIntervalMs), AutosaveTimerProc);
}

// The editor shows a modal box of its own (the question whether to reload a
// file changed on disk, the save question at shutdown, a failed save...):
// its main window is disabled meanwhile. A save now could overwrite the
// very file the question is about.
bool EditorShowsAModalBox() { return !IsWindowEnabled(hostHandles.main); }

// While the user types, the tick waits until a pause or until one more
// interval has passed, whichever comes first; true while it waits.
bool WaitForTypingPause() {
    const DWORD now = GetTickCount();
    if (!typedOnce || MsUntil(lastTextChange + kTypingPauseMs, now) <= 0) return false;
    if (!waitingForPause) {
        waitingForPause = true;
        waitEnds = now + static_cast<DWORD>(pluginConfig.autosaveIntervalMs);
    }
    int32_t untilPause = MsUntil(lastTextChange + kTypingPauseMs, now);
    int32_t untilEnd = MsUntil(waitEnds, now);
    if (untilEnd <= 0) return false;
    SetPluginTimer(kAutosaveTimerId, static_cast<UINT>(untilPause < untilEnd ? untilPause : untilEnd),
                   AutosaveTimerProc);
    return true;
}

void StopAutosaveTimer() { KillPluginTimer(kAutosaveTimerId); }

void SetAutosaveCheck(bool checked) {
    if (!autosaveMenuItemId) return;
    SendToEditor(NPPM_SETMENUITEMCHECK, static_cast<WPARAM>(*autosaveMenuItemId), checked ? TRUE : FALSE);
}

}  // namespace

void AutosaveTick() {
    // The editor reports a file it cannot write in a modal box whose loop
    // delivers the next ticks: those must not ask again, one box inside the
    // other, while this request is still in progress.
    static bool tickInProgress = false;
    if (tickInProgress) return;
    struct InProgress {
        InProgress() { tickInProgress = true; }
        ~InProgress() { tickInProgress = false; }
    } inProgress;
    if (EditorShowsAModalBox()) {
        // Back to the interval: the next tick comes after it.
        if (waitingForPause) ArmAutosaveTimer();
        return;
    }
    if (WaitForTypingPause()) return;
    if (waitingForPause) ArmAutosaveTimer();
    wchar_t directory[kDirectoryBufferSize] = {};
    SendToEditor(NPPM_GETCURRENTDIRECTORY, kDirectoryBufferSize, reinterpret_cast<LPARAM>(directory));
    // An untitled document has no folder: only files already on disk are saved.
    if (directory[0] != L'\0') SendToEditor(NPPM_SAVECURRENTFILE);
}

void UseAutosaveMenuItem(const int* menuItemId) { autosaveMenuItemId = menuItemId; }

void NoteModification(const SCNotification& n) {
    if (!ChangesText(n)) return;
    HWND from = static_cast<HWND>(n.nmhdr.hwndFrom);
    if (ViewIndexOf(from) < 0) return;
    typedOnce = true;
    lastTextChange = GetTickCount();
}

void CALLBACK AutosaveTimerProc(HWND, UINT, UINT_PTR timerId, DWORD) {
    Guarded([&] {
        if (timerId == kAutosaveTimerId) AutosaveTick();
    });
}

void StartAutosaveTimer() {
    if (AutosaveTimerWanted()) ArmAutosaveTimer();
}

namespace {

// The check mark, the timer and the setting together.
void SetAutosave(bool on) {
    if (on) {
        SetAutosaveCheck(true);
        if (pluginConfig.autosaveIntervalMs > 0) ArmAutosaveTimer();
    } else {
        SetAutosaveCheck(false);
        if (AutosaveTimerWanted()) StopAutosaveTimer();
    }
    pluginConfig.autosaveEnabled = on;
}

// A switch the file did not take is undone to the value that holds.
void SwitchAutosave(bool on) {
    SetAutosave(on);
    bool held = SwitchConfigKey("enable_autosave", on, false);
    if (held != on) SetAutosave(held);
}

}  // namespace

void EnableAutosave() { SwitchAutosave(true); }

void DisableAutosave() { SwitchAutosave(false); }

void ToggleAutosave() {
    if (pluginConfig.autosaveEnabled)
        DisableAutosave();
    else
        EnableAutosave();
}

void ReloadAutosaveSettings() {
    if (AutosaveTimerWanted()) StopAutosaveTimer();
    ReadAutosaveKeys();
    SetAutosaveCheck(pluginConfig.autosaveEnabled);
    if (AutosaveTimerWanted()) ArmAutosaveTimer();
}
