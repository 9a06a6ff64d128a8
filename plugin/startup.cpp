/*
 * Brings the plugin up in two steps: InitializePlugin wires callbacks and keeps the module handle,
 * then StartPlugin takes the editor's windows and does the work that needs them. StopPlugin ends
 * the timers.
 */
#include "plugin/startup.h"

#include "bookmarks/bookmark_index.h"
#include "bookmarks/bookmarks.h"
#include "config/config_place.h"
#include "history/history_store.h"
#include "plugin/command_table.h"
#include "host/editor_version.h"
#include "host/host.h"
#include "host/timer_window.h"
#include "links/link_opener.h"
#include "navigation/pending_jump_tick.h"
#include "plugin/language.h"
#include "plugin/old_editor.h"
#include "services/services.h"
#include "text/debug_channel.h"

const wchar_t kPluginName[] = L"Quillstone";

// Under the loader lock: no file is read here, and nothing is sent.
void InitializePlugin(HINSTANCE instance) {
    InstallDebugChannel();
    InitBookmarkWindow(instance);
    UseBookmarkLineLookup(FindBookmarkLine);
    UseFileCreatedHandler(NoteCreatedFile);
    moduleInstance = instance;
}

void StartPlugin(const NppData& data) {
    hostHandles.main = data._nppHandle;
    hostHandles.mainView = data._scintillaMainHandle;
    hostHandles.secondView = data._scintillaSecondHandle;
    ForgetViewRoutes();
    ForgetLinkMarkerScreens();
    // Needs the module handle InitializePlugin stored.
    CreateTimerWindow(moduleInstance);
    AskEditorVersion();
    ReadConfiguration();
    ChooseConfigurationFile();
    ChooseLanguage();
    BuildLanguageTable();
    LoadKeptHistory();
    // Item names and the autosave check mark are read here, so the configuration and language must
    // be settled first.
    BuildCommandTable();
    // The table is static, so this address stays valid.
    UseAutosaveMenuItem(&CommandTable[kCommandToggleAutosave]._cmdID);
    if (!EditorTooOld()) StartAutosaveTimer();
}

// Runs at NPPN_SHUTDOWN and again if the library is then freed.
void StopPlugin() { DestroyTimerWindow(); }
