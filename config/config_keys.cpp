#include "config/config.h"

#include "config/config_rules.h"
#include "plugin/host.h"
#include "services/services.h"

#include <stdio.h>

PluginConfig pluginConfig = {};

namespace {

const char kSection[] = "cfg";

bool HasIniPath() { return pluginConfig.iniPath[0] != '\0'; }

void ReadConfigString(const char* key, const char* fallback, char* out, size_t size) {
    if (!HasIniPath()) {
        snprintf(out, size, "%s", fallback);
        return;
    }
    GetPrivateProfileStringA(kSection, key, fallback, out, static_cast<DWORD>(size), pluginConfig.iniPath);
}

}  // namespace

int32_t ReadConfigInt(const char* key, int32_t fallback) {
    if (!HasIniPath()) return fallback;
    return static_cast<int32_t>(GetPrivateProfileIntA(kSection, key, fallback, pluginConfig.iniPath));
}

void WriteConfigSwitch(const char* key, bool on) {
    if (!HasIniPath()) return;
    WritePrivateProfileStringA(kSection, key, on ? "1" : "0", pluginConfig.iniPath);
}

void ReadConfigurationKeys() {
    PluginConfig& c = pluginConfig;
    c.doclinkMarkStyle = ReadConfigInt("doclink_line_mark_style", 0);
    c.urlMarkStyle = ReadConfigInt("url_line_mark_style", 4);
    ReadConfigString("open_with_npp", ".txt.py.", c.openInEditorExtensions, sizeof c.openInEditorExtensions);
    c.hideFoldLines = ReadConfigInt("hide_fold_line", 1) != 0;
    c.autosaveEnabled = ReadConfigInt("enable_autosave", 0) != 0;
    c.autosaveIntervalMs = AutosaveIntervalFromSeconds(ReadConfigInt("autosave_seconds", 0));
    c.autoRefreshMarkView = ReadConfigInt("auto_refresh_mark_view", 1) != 0;
    c.autoSortMarkView = ReadConfigInt("auto_sort_mark_view", 1) != 0;
    BuildLanguageTable();
    ReadConfigString("default_language", "", c.defaultLanguage, sizeof c.defaultLanguage);
    c.setLanguageDelayMs = LanguageDelayFromValue(ReadConfigInt("set_lang_delay", 100));
}
