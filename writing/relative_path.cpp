/*
 * Compares two drive paths name by name and writes the way from one to the other. ParseDrivePath
 * checks the form and cuts a path into its drive letter and names; MakeRelativePath passes over
 * the names both share, climbs out of the rest of the folder and goes down to the target.
 * IsFullDrivePath runs the same check and drops the parts.
 */
#include "writing/relative_path.h"

#include "links/standard_form.h"
#include "text/same_path.h"

#include <vector>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char Folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Names hold no zero byte and no separator: the editor's path comparison
// compares two names.
bool SameName(const std::string& a, const std::string& b) { return IsSameDocumentPath(a.c_str(), b.c_str()); }

// The names after "X:\"; false for an empty, "." or ".." name (a
// separator doubled), or one holding a character no name holds.
bool SplitNames(const std::string& path, std::vector<std::string>* names) {
    names->clear();
    std::string name;
    // Starts past "X:\" and runs one step beyond the end, so that the last name is closed like
    // those before it.
    for (size_t at = 3; at <= path.size(); ++at) {
        if (at < path.size() && !IsSeparator(path[at])) {
            if (IsRefusedInName(static_cast<unsigned char>(path[at]))) return false;
            name += path[at];
            continue;
        }
        bool last = at + 1 >= path.size();
        // "C:\" alone gives no names, while "C:\a\\b" is refused at its second separator.
        if (name.empty()) {
            if (at == path.size() || last) break;   // a final separator
            return false;
        }
        if (name == "." || name == "..") return false;
        names->push_back(name);
        name.clear();
    }
    return true;
}

bool ParseDrivePath(const std::string& path, char* drive, std::vector<std::string>* names) {
    if (path.size() < 3 || !IsLetter(path[0]) || path[1] != ':' || !IsSeparator(path[2])) return false;
    *drive = Folded(path[0]);
    return SplitNames(path, names);
}

}  // namespace

bool IsFullDrivePath(const std::string& path) {
    char drive = 0;
    std::vector<std::string> names;
    return ParseDrivePath(path, &drive, &names);
}

bool MakeRelativePath(const std::string& folder, const std::string& target, std::string* relative) {
    char folderDrive = 0, targetDrive = 0;
    std::vector<std::string> from, to;
    if (!ParseDrivePath(folder, &folderDrive, &from) || !ParseDrivePath(target, &targetDrive, &to)) return false;
    if (folderDrive != targetDrive) return false;
    size_t common = 0;
    while (common < from.size() && common < to.size() && SameName(from[common], to[common])) ++common;
    // From C:\docs\a to C:\docs\b\x.txt, "docs" is shared, leaving "a" writes "..", and the result
    // is "../b/x.txt".
    std::string path;
    for (size_t i = common; i < from.size(); ++i) path += path.empty() ? ".." : "/..";
    for (size_t i = common; i < to.size(); ++i) path += (path.empty() ? "" : "/") + to[i];
    if (relative) *relative = path.empty() ? "." : path;
    return true;
}
