/*
 * Opens the configuration file in the editor, offering to create it first when it is missing.
 */
#include "config/edit_command.h"

#include "config/config.h"
#include "config/default_file.h"
#include "host/host.h"
#include "text/files.h"

namespace {

// A folder of that name is no configuration file.
bool ConfigurationFileExists() { return PathExists(pluginConfig.iniPath, PathKind::FileOnly); }

}  // namespace

void EditConfigurationFile() {
    if (!ConfigurationFileExists()) {
        if (MessageBoxW(nullptr, L"配置文件不存在，是否创建", L"提示", MB_YESNO) != IDYES) return;
        if (!CreateDefaultConfiguration(pluginConfig.iniPath)) {
            MessageBoxW(nullptr, L"配置文件创建失败", L"提示", MB_OK);
            return;
        }
    }
    // Looked at again after the questions, because the path may have changed while they were open;
    // without a file the editor is not asked.
    if (!ConfigurationFileExists()) return;
    SendToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(pluginConfig.iniPath));
}
