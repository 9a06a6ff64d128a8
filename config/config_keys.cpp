#include "config/config.h"

#include "config/config_rules.h"
#include "config/default_file.h"
#include "host/host.h"
#include "text/encoding.h"
#include "text/files.h"
#include "text/notice.h"

#include <string>
#include <vector>

PluginConfig pluginConfig = {};

namespace {

const wchar_t kSection[] = L"cfg";

bool HasIniPath() { return pluginConfig.iniPath[0] != L'\0'; }

// The values are kept in UTF-8, the form the paths they are compared with
// take; a value longer than its field is cut at a whole character.
void ReadConfigString(const char* key, const char* fallback, char* out, size_t size) {
    std::vector<wchar_t> value(size, L'\0');
    std::wstring fallbackText = Utf8ToUtf16(fallback);
    if (HasIniPath()) {
        GetPrivateProfileStringW(kSection, Utf8ToUtf16(key).c_str(), fallbackText.c_str(), value.data(),
                                 static_cast<DWORD>(size), pluginConfig.iniPath);
    } else {
        // Copies at most size - 1 units, so a zero from the filled vector stays behind as the
        // terminator.
        fallbackText.copy(value.data(), size - 1);
    }
    value[size - 1] = L'\0';
    // A value that fitted in UTF-16 can still be too long here: 49 Chinese characters take 147
    // bytes in UTF-8, against a 50-byte field.
    Utf16ToUtf8Cut(value.data(), out, size);
}

}  // namespace

int32_t ReadConfigInt(const char* key, int32_t fallback) {
    if (!HasIniPath()) return fallback;
    // The profile function returns an unsigned number; the cast gives a negative fallback its sign
    // back.
    return static_cast<int32_t>(
        GetPrivateProfileIntW(kSection, Utf8ToUtf16(key).c_str(), fallback, pluginConfig.iniPath));
}

bool WriteConfigSwitch(const char* key, bool on) {
    if (!HasIniPath()) return true;
    // The first switch makes the commented file, so that the user who opens
    // it finds every key explained; the profile function alone would write
    // a file of one key.
    if (!PathExists(pluginConfig.iniPath, PathKind::FileOrFolder)) CreateDefaultConfiguration(pluginConfig.iniPath);
    if (WritePrivateProfileStringW(kSection, Utf8ToUtf16(key).c_str(), on ? L"1" : L"0", pluginConfig.iniPath))
        return true;
    ShowNotice(hostHandles.main, TextId::WriteConfigurationFailed);
    return false;
}

bool SwitchConfigKey(const char* key, bool on, bool fallback) {
    if (WriteConfigSwitch(key, on)) return on;
    return ReadConfigInt(key, fallback ? 1 : 0) != 0;
}

std::wstring ConfigurationFolder() {
    if (!HasIniPath()) return std::wstring();
    const std::wstring path = pluginConfig.iniPath;
    // FileNamePart points into the array it was given, so the subtraction must use that same array
    // and not the copy in `path`.
    return path.substr(0, static_cast<size_t>(FileNamePart(pluginConfig.iniPath) - pluginConfig.iniPath));
}

void ReadAutosaveKeys() {
    // A number of seconds too large for 32-bit milliseconds becomes the
    // largest interval that fits.
    pluginConfig.autosaveEnabled = ReadConfigInt("enable_autosave", 0) != 0;
    pluginConfig.autosaveIntervalMs =
        AutosaveIntervalFromSeconds(ReadConfigInt("autosave_seconds", kDefaultAutosaveSeconds));
}

void ReadConfigurationKeys() {
    PluginConfig& c = pluginConfig;
    c.doclinkMarkStyle = ReadConfigInt("doclink_line_mark_style", 0);
    c.urlMarkStyle = ReadConfigInt("url_line_mark_style", 4);
    ReadConfigString("open_with_npp", ".txt.py.", c.openInEditorExtensions, sizeof c.openInEditorExtensions);
    c.hideFoldLines = ReadConfigInt("hide_fold_line", 1) != 0;
    ReadAutosaveKeys();
    c.autoRefreshMarkView = ReadConfigInt("auto_refresh_mark_view", 1) != 0;
    c.autoSortMarkView = ReadConfigInt("auto_sort_mark_view", 1) != 0;
    ReadConfigString("default_language", "", c.defaultLanguage, sizeof c.defaultLanguage);
    c.setLanguageDelayMs = LanguageDelayFromValue(ReadConfigInt("set_lang_delay", 100));
    c.rememberHistory = ReadConfigInt("remember_history", 1) != 0;
    char language[16] = {};
    ReadConfigString("ui_language", "auto", language, sizeof language);
    c.uiLanguage = UiLanguageChoiceFromValue(language);
    c.linkCompletion = ReadConfigInt("link_completion", 1) != 0;
    c.brokenLinkMarkStyle = ReadConfigInt("broken_link_mark_style", 1);
}
