#include "config/default_file.h"

#include "config/config_rules.h"
#include "text/files.h"
#include "text/ui_text.h"

#include <string>

// The question before the creation has no owner, so the editor stays usable
// while it is open: a file that appeared meanwhile (a switch written back,
// the command run again) is opened as it is, never overwritten.
bool CreateDefaultConfiguration(const wchar_t* path) {
    std::string text = DefaultConfigurationText(CurrentUiLanguage());
    return CreateNewFile(path, text.data(), text.size()) || PathExists(path, PathKind::FileOnly);
}
