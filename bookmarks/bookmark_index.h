// The bookmarks of the current document: key (name, one space, path) -> line
// of the definition. A cache: every answer is checked against the line's text
// before it is used.
#pragma once

#include "bookmarks/entry_list.h"

#include <stdint.h>

#include <string>

const uint32_t kBookmarkListCapacity = 100;

extern EntryList BookmarkIndex;
extern EntryList SortedBookmarks;   // the sorted copy the bookmark window shows

// Also declared in bookmarks/bookmarks.h for the dispatcher.
void RebuildBookmarkIndex();
// The line defining `name` in the current document, or -1. Checks the index's
// answer against the line and rescans the document when it does not hold.
int32_t FindBookmarkLine(const char* name);
// Selects `line` if it still holds the definition of the key's name. False
// when the line could not be examined at all.
bool SelectBookmarkLine(int32_t line, const std::string& key);
