#include "config/edit_command.h"

#include "config/config.h"
#include "config/default_file.h"
#include "plugin/host.h"
#include "text/encoding.h"
#include "text/files.h"

#include <string>

namespace {

// A folder of that name is no configuration file.
bool ConfigurationFileExists() { return IsFile(pluginConfig.iniPath); }

}  // namespace

void EditConfigurationFile() {
    if (!ConfigurationFileExists()) {
        if (MessageBoxW(nullptr, L"配置文件不存在，是否创建", L"提示", MB_YESNO) != IDYES) return;
        if (!CreateDefaultConfiguration(pluginConfig.iniPath)) {
            MessageBoxW(nullptr, L"配置文件创建失败", L"提示", MB_OK);
            return;
        }
    }
    if (!ConfigurationFileExists()) return;
    std::wstring path = AnsiToUtf16(pluginConfig.iniPath);
    SendToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(path.c_str()));
}
