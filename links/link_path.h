// The path side of opening a link: resolving it against the current
// document's folder, the folder a missing file would be created in, and the
// extension rule that decides between the editor and the shell. Paths are
// UTF-8 text.
#pragma once

#include "text/slashes.h"

#include <stddef.h>

#include <string>

// The longest path the file functions (and the shell) take is 259 UTF-16
// units; its UTF-8 form, at most three bytes a unit, fits with its
// terminator. The editor refuses 259 and more.
const size_t kLongestPathUnits = 259;
const size_t kLongestEditorPathUnits = 258;
const size_t kResolvedPathSize = kLongestPathUnits * 3 + 1;
const size_t kExtensionSize = 10;       // ".", at most 7 bytes, the appended ".", terminator

// A path is absolute when its second byte is ":" (C:/x, C:x).
bool IsAbsoluteLinkPath(const char* path);

enum class Resolution {
    Resolved,   // the field holds the path to open
    NotSaved,   // a relative path and no folder to resolve it against
    TooLong,    // the path does not fit its field; the field holds an empty text
};

// An absolute path is taken unchanged; any other path is joined to the
// directory (its backslashes turned into "/") as directory + "/" + path,
// with nothing normalised. `resolved` has `size` bytes.
Resolution ResolveLinkPath(const char* path, const char* directory, char* resolved, size_t size);

// Appends `tail` to the text in `path` (a field of `size` bytes); false, and
// the text unchanged, when the result would not fit.
bool AppendToPath(char* path, size_t size, const char* tail);

// The folder a missing file would be created in: the path with its
// backslashes turned into "/", cut at its last "/"; a path without "/" stays whole.
std::string FolderOfPath(const char* path);

// The extension as the list test uses it: from the last "." of the path to
// its end, cut at the first space (or, without a space, at the first tab),
// with "." appended. False, and `extension` empty, when the path has no "."
// or the extension does not fit its field.
bool ExtractExtension(const char* path, char (&extension)[kExtensionSize]);

// True when the file's extension occurs in the list (e.g. ".txt.py."), ASCII
// letters of either case taken as the same (NOTES.TXT matches ".txt."; other
// letters are compared as they are): such files open inside the editor.
bool OpensInEditor(const char* path, const char* extensionList);
