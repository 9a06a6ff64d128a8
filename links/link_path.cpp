/*
 * Settles which file a link's path names and whether its extension is on a list. ResolveLinkPath
 * and ExtractExtension empty the caller's field, build the result in a std::string and pass it to
 * CopyIfFits, so the field ends up with the complete text or an empty one. OpensInEditor searches
 * the list for what ExtractExtension yields.
 */
#include "links/link_path.h"

#include <string.h>

namespace {

bool CopyIfFits(const std::string& text, char* field, size_t size) {
    // The + 1 counts the terminator: 9 bytes of text fill a field of 10, and 10 bytes are refused
    // before anything is written.
    if (text.size() + 1 > size) return false;
    memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

}  // namespace

bool IsAbsoluteLinkPath(const char* path) { return path && path[0] != '\0' && path[1] == ':'; }

Resolution ResolveLinkPath(const char* path, const char* directory, char* resolved, size_t size) {
    if (!resolved || size == 0) return Resolution::TooLong;
    resolved[0] = '\0';
    if (!path) path = "";
    std::string joined;
    if (IsAbsoluteLinkPath(path)) {
        joined = path;
    } else {
        // Joined to an empty directory, "x" would become "/x", a path from the root.
        if (!directory || directory[0] == '\0') return Resolution::NotSaved;
        joined = ToForwardSlashesCopy(directory) + "/" + path;
    }
    return CopyIfFits(joined, resolved, size) ? Resolution::Resolved : Resolution::TooLong;
}

bool AppendToPath(char* path, size_t size, const char* tail) {
    if (!path || !tail) return false;
    // Without a terminator within the field, used equals size and the check below refuses.
    size_t used = strnlen(path, size);
    size_t extra = strlen(tail);
    if (used + extra + 1 > size) return false;
    memcpy(path + used, tail, extra + 1);
    return true;
}

std::string FolderOfPath(const char* path) {
    std::string folder = ToForwardSlashesCopy(path);
    size_t slash = folder.rfind('/');
    if (slash != std::string::npos) folder.resize(slash);
    return folder;
}

bool ExtractExtension(const char* path, char (&extension)[kExtensionSize]) {
    memset(extension, 0, sizeof extension);
    const char* dot = path ? strrchr(path, '.') : nullptr;
    if (!dot) return false;
    std::string text = dot;
    size_t cut = text.find(' ');
    if (cut == std::string::npos) cut = text.find('\t');
    if (cut != std::string::npos) text.resize(cut);
    // The closing "." makes the match cover a whole entry: ".c" becomes ".c.", which does not
    // occur in ".cpp.".
    text += '.';
    // A longer extension (one that starts at a dot in a folder name, say)
    // cannot be held; it is taken as unlisted rather than cut into another.
    return CopyIfFits(text, extension, sizeof extension);
}

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// strstr, with ASCII letters of either case taken as the same.
bool ContainsIgnoringAsciiCase(const char* text, const char* part) {
    size_t length = strlen(part);
    for (const char* at = text; *at; ++at) {
        // Testing at[i] keeps the comparison from running past the end of text.
        size_t i = 0;
        while (i < length && at[i] && AsciiLower(at[i]) == AsciiLower(part[i])) ++i;
        if (i == length) return true;
    }
    return length == 0;
}

}  // namespace

bool OpensInEditor(const char* path, const char* extensionList) {
    char extension[kExtensionSize];
    if (!ExtractExtension(path, extension)) return false;
    return extensionList && ContainsIgnoringAsciiCase(extensionList, extension);
}
