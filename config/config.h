// The plugin's settings: one INI file, section [cfg], read at start-up.
#pragma once

#include <stdint.h>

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
};

extern PluginConfig pluginConfig;

// Fills iniPath from the module's own path, then reads every key.
void ReadConfiguration();
// Reads every key from the file at iniPath.
void ReadConfigurationKeys();
// Once the editor can be asked: keeps the file beside the module when it
// exists there or could be created there; otherwise moves to the editor's
// plugin configuration folder and reads the settings from there.
void ChooseConfigurationFile();
// Command 5: creates the commented file on request and opens it in the editor.
void EditConfigurationFile();

// Reads one integer key of [cfg]; `fallback` when the file or key is missing.
int32_t ReadConfigInt(const char* key, int32_t fallback);
// Writes "1" or "0" under `key` of [cfg].
void WriteConfigSwitch(const char* key, bool on);
