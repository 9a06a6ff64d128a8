// The bookmarks of the current document: key (name, one space, path) -> line
// of the definition. A cache: every answer is checked against the line's text
// before it is used.
#pragma once

#include "bookmarks/bookmark_cache.h"
#include "host/host_abi.h"
#include "text/entry_list.h"

#include <stdint.h>

#include <string>

// Room for every definition of a document as a table of contents has it; a
// rebuild keeps the first this many in line order.
const uint32_t kBookmarkListCapacity = 100000;

extern EntryList BookmarkIndex;
extern EntryList SortedBookmarks;   // the sorted copy the bookmark window shows
// The last rebuild met more definitions than the lists hold.
extern bool BookmarkIndexCut;

// Called after the lists in use were rebuilt or taken from the cache, with
// the code page of their names: the window shows them (set at start-up).
void UseBookmarkListsShower(void (*show)(int32_t codePage));

// The lists of the documents built before, with their change counts.
extern BookmarkCache bookmarkCache;

// Scans the current document into the index and its sorted copy, and has
// them shown. Without a view the lists stay as they were and the result is
// false; otherwise `codePage` (when given) receives the view's code page, in
// which the names are written.
bool RebuildBookmarkIndex(int32_t* codePage = nullptr);
// The same, but a document whose text has not changed since its lists were
// built gets them back from the cache without a pass. `bufferHint`, the
// buffer id the editor just activated (0: ask it), spares a message.
bool ShowDocumentBookmarks(uintptr_t bufferHint = 0);
// The line defining `name` in the current document, or -1. Checks the index's
// answer against the line and rescans the document when it does not hold.
int32_t FindBookmarkLine(const char* name);
// Selects `line` if it still holds the definition of the key's name. False
// when the line could not be examined at all.
bool SelectBookmarkLine(int32_t line, const std::string& key);
