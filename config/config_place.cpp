#include "config/config_place.h"

#include "config/config.h"
#include "config/config_rules.h"
#include "plugin/host.h"
#include "text/encoding.h"
#include "text/files.h"

#include <stdio.h>

#include <string>
#include <vector>

namespace {

// The module's path in the ANSI code page; empty when it does not fit.
std::string ModulePath() {
    std::vector<char> buffer(32768, '\0');
    DWORD length = GetModuleFileNameA(moduleInstance, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0 || length >= buffer.size()) return std::string();
    return std::string(buffer.data(), length);
}

// Whether the file could be created there; the probe leaves nothing behind.
bool CanCreateFile(const char* path) {
    if (!CreateNewFile(path)) return false;
    DeleteFileA(path);
    return true;
}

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
    wchar_t folder[MAX_PATH + 1] = {};
    SendToEditor(NPPM_GETPLUGINSCONFIGDIR, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    if (!folder[0]) return std::string();
    std::wstring path = std::wstring(folder) + L"\\" + AnsiToUtf16(fileName);
    BOOL lossy = FALSE;
    int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), -1, nullptr, 0, nullptr, &lossy);
    if (bytes <= 0 || lossy || static_cast<size_t>(bytes) > kIniPathSize) return std::string();
    std::string ansi(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), -1, &ansi[0], bytes, nullptr, nullptr);
    ansi.resize(static_cast<size_t>(bytes) - 1);
    return ansi;
}

}  // namespace

void ReadConfiguration() {
    MakeIniPath(ModulePath().c_str(), pluginConfig.iniPath, sizeof pluginConfig.iniPath);
    ReadConfigurationKeys();
}

void ChooseConfigurationFile() {
    const char* besideModule = pluginConfig.iniPath;
    if (!besideModule[0] || IsFile(besideModule) || CanCreateFile(besideModule)) return;
    std::string inConfigDir = PathInPluginsConfigDir(FileNamePart(besideModule));
    if (inConfigDir.empty()) return;
    snprintf(pluginConfig.iniPath, sizeof pluginConfig.iniPath, "%s", inConfigDir.c_str());
    ReadConfigurationKeys();
}
