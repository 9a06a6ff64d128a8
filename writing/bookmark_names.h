// The bookmark names a text defines, for the list after an "@".
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

// The name each line of `bytes` defines (its first valid definition), each
// name once, in the bookmark panel's order. A line of `unreadFrom` bytes or
// more, its line end included, is not read, as the bookmark lookups leave it.
std::vector<std::string> BookmarkNamesInText(const char* bytes, size_t length, size_t unreadFrom);

// Names in the panel's order, each once.
void SortAsThePanelDoes(std::vector<std::string>* names);
