// Bookmark definitions inside document text: "&<" + name + ">". All tests are
// on the document's own bytes; a line is a zero-terminated text (a zero byte
// inside the line ends it).
#pragma once

#include <stddef.h>

#include <string>

// A name is at most this long: "&<" and ">" must lie less than 256 bytes apart.
const size_t kBookmarkNameMaxLength = 253;

// The bookmark the line defines: the first valid candidate. False when the
// line defines none.
bool ScanBookmarkDefinition(const char* line, std::string* name);

// "&<" + name + ">".
std::string DefinitionText(const std::string& name);
// Whether the text holds "&<" + name + ">" anywhere (the looser test of the
// lookups, not the scan).
bool ContainsDefinition(const char* line, const std::string& definitionText);

// Index keys: the name, one space, the document's path. Names never hold a
// space, so the name is what stands before the first space.
std::string BookmarkKey(const std::string& name, const std::string& path);
// The same into `key`, whose storage serves again: a pass over a document
// makes one per definition.
void WriteBookmarkKey(const std::string& name, const std::string& path, std::string* key);
std::string BookmarkKeyName(const std::string& key);
