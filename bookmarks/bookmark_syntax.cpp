#include "bookmarks/bookmark_syntax.h"

#include <string.h>

namespace {

const char kOpening[] = "&<";
const size_t kOpeningLength = 2;
// The ">" must stand less than this many bytes after the "&".
const ptrdiff_t kClosingLimit = 256;

bool IsNameBreaker(char byte) {
    return byte == '\t' || byte == '\v' || byte == '\r' || byte == '\n' || byte == ' ';
}

bool IsValidName(const char* start, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (IsNameBreaker(start[i])) return false;
        if (start[i] == '&' && i + 1 < length && start[i + 1] == '<') return false;
    }
    return true;
}

}  // namespace

bool ScanBookmarkDefinition(const char* line, std::string* name) {
    if (!line) return false;
    const char* opening = strstr(line, kOpening);
    while (opening) {
        const char* closing = strchr(opening, '>');
        if (!closing) return false;
        ptrdiff_t distance = closing - opening;
        // An unusable first candidate ends the scan of the line, even when a
        // later "&<" would be valid.
        if (distance <= 2 || distance >= kClosingLimit) return false;
        const char* start = opening + kOpeningLength;
        size_t length = static_cast<size_t>(distance) - kOpeningLength;
        if (IsValidName(start, length)) {
            if (name) name->assign(start, length);
            return true;
        }
        // Two bytes on, so that "&<" right after "&<" is the next candidate.
        opening = strstr(opening + kOpeningLength, kOpening);
    }
    return false;
}

std::string DefinitionText(const std::string& name) { return kOpening + name + ">"; }

bool ContainsDefinition(const char* line, const std::string& definitionText) {
    return line && strstr(line, definitionText.c_str()) != nullptr;
}

std::string BookmarkKey(const std::string& name, const std::string& path) {
    std::string key;
    WriteBookmarkKey(name, path, &key);
    return key;
}

void WriteBookmarkKey(const std::string& name, const std::string& path, std::string* key) {
    key->assign(name);
    key->push_back(' ');
    key->append(path);
}

std::string BookmarkKeyName(const std::string& key) { return key.substr(0, key.find(' ')); }
