#include "config/default_file.h"

#include "config/config_rules.h"
#include "text/files.h"

#include <string>

// The question before the creation has no owner, so the editor stays usable
// while it is open: a file that appeared meanwhile (a switch written back,
// the command run again) is opened as it is, never overwritten.
bool CreateDefaultConfiguration(const char* path) {
    std::string text = DefaultConfigurationText();
    return CreateNewFile(path, text.data(), text.size()) || IsFile(path);
}
