/*
 * Loads the settings from an INI file into the shared pluginConfig, writes single switches back,
 * and opens the file for editing, creating it on request. The reads and writes go by
 * pluginConfig.iniPath; while it is empty, reads give their fallbacks and switch writes do
 * nothing. ReadConfiguration has to come first, because it sets that path. ChooseConfigurationFile
 * then starts from it, and reloads the keys if it moves the path to the editor's configuration
 * folder.
 */
#include "config/config.h"

#include "config/config_rules.h"
#include "plugin/host.h"
#include "services/services.h"
#include "text/encoding.h"

#include <stdio.h>
#include <string.h>

#include <vector>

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

// The module's path in the ANSI code page; empty when it does not fit.
std::string ModulePath() {
    std::vector<char> buffer(32768, '\0');
    DWORD length = GetModuleFileNameA(moduleInstance, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A path that was cut is reported by a length equal to the buffer size, so that length is
    // refused too.
    if (length == 0 || length >= buffer.size()) return std::string();
    return std::string(buffer.data(), length);
}

// A folder of that name is no configuration file.
bool IsFile(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ConfigurationFileExists() { return IsFile(pluginConfig.iniPath); }

// Whether the file could be created there; the probe leaves nothing behind.
bool CanCreateFile(const char* path) {
    // CREATE_NEW fails when the name is taken, so the probe cannot empty an existing file, and the
    // deletion below removes only what the probe made.
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    DeleteFileA(path);
    return true;
}

// Takes both kinds of slash. A path without one is returned whole, and one ending in a slash gives
// empty text. The result points into the argument.
const char* FileNamePart(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    return name;
}

// The same file name in the editor's plugin configuration folder, in the ANSI
// code page; empty when the editor names no folder or the path cannot be
// expressed in that code page or does not fit.
std::string PathInPluginsConfigDir(const char* fileName) {
    // Zeroed, so that a message left unanswered reads as no folder.
    wchar_t folder[MAX_PATH + 1] = {};
    SendToEditor(NPPM_GETPLUGINSCONFIGDIR, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    if (!folder[0]) return std::string();
    std::wstring path = std::wstring(folder) + L"\\" + AnsiToUtf16(fileName);
    BOOL lossy = FALSE;
    // This first call only measures; the count includes the terminator. Without
    // WC_NO_BEST_FIT_CHARS a character missing from the code page could become a similar one
    // unnoticed, and the path would name another folder.
    int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), -1, nullptr, 0, nullptr, &lossy);
    if (bytes <= 0 || lossy || static_cast<size_t>(bytes) > kIniPathSize) return std::string();
    std::string ansi(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), -1, &ansi[0], bytes, nullptr, nullptr);
    ansi.resize(static_cast<size_t>(bytes) - 1);
    return ansi;
}

bool WriteDefaultConfiguration() {
    FILE* file = fopen(pluginConfig.iniPath, "w");  // text mode: each line ends in CR LF on disk
    if (!file) return false;
    for (const char* line : kDefaultConfigurationLines) {
        fputs(line, file);
        fputc('\n', file);
    }
    // Buffered lines may reach the disk only at the close, so a failure there counts as a failed
    // creation.
    return fclose(file) == 0;
}

}  // namespace

int32_t ReadConfigInt(const char* key, int32_t fallback) {
    if (!HasIniPath()) return fallback;
    // The API returns an unsigned number; the cast brings a negative setting back.
    return static_cast<int32_t>(GetPrivateProfileIntA(kSection, key, fallback, pluginConfig.iniPath));
}

// A failed write is not reported: a caller that has to know must read the key again.
void WriteConfigSwitch(const char* key, bool on) {
    if (!HasIniPath()) return;
    WritePrivateProfileStringA(kSection, key, on ? "1" : "0", pluginConfig.iniPath);
}

void ReadConfiguration() {
    MakeIniPath(ModulePath().c_str(), pluginConfig.iniPath, sizeof pluginConfig.iniPath);
    ReadConfigurationKeys();
}

void ChooseConfigurationFile() {
    const char* besideModule = pluginConfig.iniPath;
    // The file beside the module is kept if it exists, even read-only, or if it could be created.
    // The probe runs only when no such file is there.
    if (!besideModule[0] || IsFile(besideModule) || CanCreateFile(besideModule)) return;
    // The name is taken before iniPath is overwritten, as besideModule points into that same
    // buffer.
    std::string inConfigDir = PathInPluginsConfigDir(FileNamePart(besideModule));
    if (inConfigDir.empty()) return;
    snprintf(pluginConfig.iniPath, sizeof pluginConfig.iniPath, "%s", inConfigDir.c_str());
    // The values loaded so far belong to the former path.
    ReadConfigurationKeys();
}

void ReadConfigurationKeys() {
    PluginConfig& c = pluginConfig;
    c.doclinkMarkStyle = ReadConfigInt("doclink_line_mark_style", 0);
    c.urlMarkStyle = ReadConfigInt("url_line_mark_style", 4);
    ReadConfigString("open_with_npp", ".txt.py.", c.openInEditorExtensions, sizeof c.openInEditorExtensions);
    // Any number but 0 turns a switch on, so 2 works like 1; the switches below follow the same
    // rule.
    c.hideFoldLines = ReadConfigInt("hide_fold_line", 1) != 0;
    c.autosaveEnabled = ReadConfigInt("enable_autosave", 0) != 0;
    c.autosaveIntervalMs = AutosaveIntervalFromSeconds(ReadConfigInt("autosave_seconds", 0));
    c.autoRefreshMarkView = ReadConfigInt("auto_refresh_mark_view", 1) != 0;
    c.autoSortMarkView = ReadConfigInt("auto_sort_mark_view", 1) != 0;
    BuildLanguageTable();
    ReadConfigString("default_language", "", c.defaultLanguage, sizeof c.defaultLanguage);
    c.setLanguageDelayMs = LanguageDelayFromValue(ReadConfigInt("set_lang_delay", 100));
}

// Creating or opening the file does not load it: pluginConfig keeps its values until the keys are
// read again.
void EditConfigurationFile() {
    if (!ConfigurationFileExists()) {
        if (MessageBoxW(nullptr, L"配置文件不存在，是否创建", L"提示", MB_YESNO) != IDYES) return;
        if (!WriteDefaultConfiguration()) {
            MessageBoxW(nullptr, L"配置文件创建失败", L"提示", MB_OK);
            return;
        }
    }
    if (!ConfigurationFileExists()) return;
    std::wstring path = AnsiToUtf16(pluginConfig.iniPath);
    SendToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(path.c_str()));
}
