/*
 * Opens the configuration file in the editor, first offering to create it when no file is at the
 * path.
 */
#include "config/edit_command.h"

#include "config/config.h"
#include "config/default_file.h"
#include "host/host.h"
#include "text/files.h"
#include "text/notice.h"

namespace {

// A folder of that name is no configuration file.
bool ConfigurationFileExists() { return PathExists(pluginConfig.iniPath, PathKind::FileOnly); }

}  // namespace

void EditConfigurationFile() {
    if (!ConfigurationFileExists()) {
        if (ShowNotice(nullptr, TextId::AskCreateConfiguration, MB_YESNO) != IDYES) return;
        if (!CreateDefaultConfiguration(pluginConfig.iniPath)) {
            ShowNotice(nullptr, TextId::CreateConfigurationFailed);
            return;
        }
    }
    // Tested again right before the request, so the editor is not asked to open a file that is
    // gone.
    if (!ConfigurationFileExists()) return;
    SendToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(pluginConfig.iniPath));
}
