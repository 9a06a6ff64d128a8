// The path from a document's folder to another file, for a link written in
// that document.
#pragma once

#include <string>

// The path that leads from `folder` to `target`: ".." for each folder to
// leave, then the target's own names, joined by "/"; "." when the two are
// the same. Both are absolute drive paths in their full form (UTF-8, "\" or
// "/" between names, a final separator allowed, no "." or ".." name, no
// empty one and none holding a character Windows refuses in names), as the
// editor reports paths. Names are compared as the editor
// compares paths, ASCII letters without case. False when the drives differ
// or either path is not of that form.
bool MakeRelativePath(const std::string& folder, const std::string& target, std::string* relative);

// Whether `path` is an absolute drive path of that form.
bool IsFullDrivePath(const std::string& path);
