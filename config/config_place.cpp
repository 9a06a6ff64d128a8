#include "config/config_place.h"

#include "config/config.h"
#include "config/config_rules.h"
#include "host/host.h"
#include "text/encoding.h"
#include "text/files.h"

#include <string.h>

#include <string>
#include <vector>

namespace {

const DWORD kLongestModulePath = 32768;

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

}  // namespace

void ReadConfiguration() {
    SetIniPath(IniPathBesideModule(ModulePath()));
    ReadConfigurationKeys();
}

void ChooseConfigurationFile() {
    const wchar_t* besideModule = pluginConfig.iniPath;
    if (!besideModule[0] || PathExists(besideModule, PathKind::FileOnly) || CanCreateFile(besideModule)) return;
    std::wstring inConfigDir = PathInPluginsConfigDir(FileNamePart(besideModule));
    if (inConfigDir.empty() || inConfigDir.size() + 1 > kIniPathUnits) return;
    SetIniPath(inConfigDir);
    ReadConfigurationKeys();
}
