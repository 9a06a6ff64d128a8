#include "host/editor_localization.h"

#include "host/host.h"

#include <vector>

// Measured in 8.9.7: the length first (a null name), then the name with room
// for it and its terminator; a buffer without that room gets nothing and 0.
std::string AskLocalizationFileName() {
    const LRESULT length = SendToEditor(NPPM_GETNATIVELANGFILENAME, 0, 0);
    // A file name, not a text of any length the answer might claim.
    const LRESULT kLongestName = 1024;
    if (length <= 0 || length > kLongestName) return std::string();
    std::vector<char> name(static_cast<size_t>(length) + 1, '\0');
    if (SendToEditor(NPPM_GETNATIVELANGFILENAME, name.size(), reinterpret_cast<LPARAM>(name.data())) <= 0)
        return std::string();
    name.back() = '\0';
    return name.data();
}
