#include "config/config.h"

#include "config/config_rules.h"
#include "plugin/host.h"
#include "services/services.h"
#include "text/encoding.h"
#include "text/files.h"

#include <stdio.h>
#include <string.h>

#include <vector>

PluginConfig pluginConfig = {};

namespace {

const wchar_t kSection[] = L"cfg";
const DWORD kLongestModulePath = 32768;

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
        fallbackText.copy(value.data(), size - 1);
    }
    value[size - 1] = L'\0';
    Utf16ToUtf8Cut(value.data(), out, size);
}

// The module's full path; empty when it does not fit the system's longest.
std::wstring ModulePath() {
    std::vector<wchar_t> buffer(kLongestModulePath, L'\0');
    DWORD length = GetModuleFileNameW(moduleInstance, buffer.data(), kLongestModulePath);
    if (length == 0 || length >= kLongestModulePath) return std::wstring();
    return std::wstring(buffer.data(), length);
}

// Takes the path when it fits the field with its terminator; otherwise the
// field is left empty, so no other file is ever read or written.
void SetIniPath(const std::wstring& path) {
    memset(pluginConfig.iniPath, 0, sizeof pluginConfig.iniPath);
    if (path.size() + 1 > kIniPathUnits) return;
    path.copy(pluginConfig.iniPath, path.size());
}

// The module's name with ".ini" in place of its extension.
std::wstring IniPathBesideModule(const std::wstring& modulePath) {
    std::string utf8 = Utf16ToUtf8(modulePath);
    std::vector<char> iniPath(utf8.size() + sizeof ".ini", '\0');
    if (!MakeIniPath(utf8.c_str(), iniPath.data(), iniPath.size())) return std::wstring();
    return Utf8ToUtf16(iniPath.data());
}

bool ConfigurationFileExists() { return PathExists(pluginConfig.iniPath, PathKind::FileOnly); }

// Whether the file could be created there; the probe leaves nothing behind.
bool CanCreateFile(const wchar_t* path) {
    if (!CreateNewFile(path)) return false;
    DeleteFileW(path);
    return true;
}

// The same file name in the editor's plugin configuration folder; empty when
// the editor names no folder.
std::wstring PathInPluginsConfigDir(const wchar_t* fileName) {
    wchar_t folder[MAX_PATH + 1] = {};
    SendToEditor(NPPM_GETPLUGINSCONFIGDIR, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    if (!folder[0]) return std::wstring();
    return std::wstring(folder) + L"\\" + fileName;
}

bool WriteDefaultConfiguration() {
    FILE* file = _wfopen(pluginConfig.iniPath, L"w");  // text mode: each line ends in CR LF on disk
    if (!file) return false;
    for (const char* line : kDefaultConfigurationLines) {
        fputs(line, file);
        fputc('\n', file);
    }
    return fclose(file) == 0;
}

}  // namespace

int32_t ReadConfigInt(const char* key, int32_t fallback) {
    if (!HasIniPath()) return fallback;
    return static_cast<int32_t>(
        GetPrivateProfileIntW(kSection, Utf8ToUtf16(key).c_str(), fallback, pluginConfig.iniPath));
}

void WriteConfigSwitch(const char* key, bool on) {
    if (!HasIniPath()) return;
    WritePrivateProfileStringW(kSection, Utf8ToUtf16(key).c_str(), on ? L"1" : L"0", pluginConfig.iniPath);
}

void ReadConfiguration() {
    SetIniPath(IniPathBesideModule(ModulePath()));
    ReadConfigurationKeys();
}

void ChooseConfigurationFile() {
    const wchar_t* besideModule = pluginConfig.iniPath;
    if (!besideModule[0] || ConfigurationFileExists() || CanCreateFile(besideModule)) return;
    std::wstring inConfigDir = PathInPluginsConfigDir(FileNamePart(besideModule));
    if (inConfigDir.empty() || inConfigDir.size() + 1 > kIniPathUnits) return;
    SetIniPath(inConfigDir);
    ReadConfigurationKeys();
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

void EditConfigurationFile() {
    if (!ConfigurationFileExists()) {
        if (MessageBoxW(nullptr, L"配置文件不存在，是否创建", L"提示", MB_YESNO) != IDYES) return;
        if (!WriteDefaultConfiguration()) {
            MessageBoxW(nullptr, L"配置文件创建失败", L"提示", MB_OK);
            return;
        }
    }
    if (!ConfigurationFileExists()) return;
    SendToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(pluginConfig.iniPath));
}
