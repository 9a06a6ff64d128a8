// The plugin's settings: one INI file, section [cfg], read at start-up.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "text/ui_language.h"

#include <string>

const size_t kIniPathUnits = 1024;
const size_t kExtensionListSize = 510;
const size_t kDefaultLanguageSize = 50;

struct PluginConfig {
    wchar_t iniPath[kIniPathUnits];                     // empty when no usable path
    int32_t doclinkMarkStyle;
    int32_t urlMarkStyle;
    char openInEditorExtensions[kExtensionListSize];    // UTF-8
    bool hideFoldLines;
    bool autosaveEnabled;
    int32_t autosaveIntervalMs;                         // 0 = no autosave
    bool autoRefreshMarkView;
    bool autoSortMarkView;
    char defaultLanguage[kDefaultLanguageSize];         // UTF-8
    int32_t setLanguageDelayMs;
    bool rememberHistory;                               // the caret history outlives the editor
    UiLanguageChoice uiLanguage;                        // auto: the editor's language
    bool linkCompletion;                                // lists while a link is typed
    int32_t brokenLinkMarkStyle;                        // lines whose file link names nothing
};

extern PluginConfig pluginConfig;

// Reads every key from the file at iniPath.
void ReadConfigurationKeys();
// The two autosave keys alone, into pluginConfig (the reload command reads
// only them).
void ReadAutosaveKeys();

// Reads one integer key of [cfg]; `fallback` when the file or key is missing.
int32_t ReadConfigInt(const char* key, int32_t fallback);
// Writes "1" or "0" under `key` of [cfg], into the commented default file
// when there is no file yet. A write that fails is told to the user, once,
// and answered false.
bool WriteConfigSwitch(const char* key, bool on);
// A switch the user made: writes it, and answers the value that holds. That is
// `on`, or, when the file did not take it, the file's own value (`fallback`
// without one), as the next start will read it.
bool SwitchConfigKey(const char* key, bool on, bool fallback);

// The folder the configuration file is in (or would be in), with its final
// separator; empty without a usable configuration path.
std::wstring ConfigurationFolder();
