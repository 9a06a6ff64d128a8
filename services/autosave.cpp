#include "services/autosave.h"

#include "config/config.h"
#include "config/config_rules.h"
#include "host/guard.h"
#include "host/host.h"
#include "host/timer_window.h"

namespace {

const size_t kDirectoryBufferSize = 512;

// The editor writes the menu item's id into the command table after
// getFuncsArray, so start-up hands over where it will stand.
const int* autosaveMenuItemId = nullptr;

bool AutosaveTimerWanted() { return pluginConfig.autosaveEnabled && pluginConfig.autosaveIntervalMs > 0; }

void ArmAutosaveTimer() {
    SetPluginTimer(kAutosaveTimerId, static_cast<UINT>(pluginConfig.autosaveIntervalMs), AutosaveTimerProc);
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
    wchar_t directory[kDirectoryBufferSize] = {};
    SendToEditor(NPPM_GETCURRENTDIRECTORY, kDirectoryBufferSize, reinterpret_cast<LPARAM>(directory));
    // An untitled document has no folder: only files already on disk are saved.
    if (directory[0] != L'\0') SendToEditor(NPPM_SAVECURRENTFILE);
}

void UseAutosaveMenuItem(const int* menuItemId) { autosaveMenuItemId = menuItemId; }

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
    // The same bounded conversion as at start-up: a number of seconds too
    // large for 32-bit milliseconds becomes the largest interval that fits.
    pluginConfig.autosaveIntervalMs = AutosaveIntervalFromSeconds(ReadConfigInt("autosave_seconds", kDefaultAutosaveSeconds));
    pluginConfig.autosaveEnabled = ReadConfigInt("enable_autosave", 0) != 0;
    SetAutosaveCheck(pluginConfig.autosaveEnabled);
    if (AutosaveTimerWanted()) ArmAutosaveTimer();
}
