// Jumps asked for by a double-click on a bookmark link.
#pragma once

#include <string>

// The bookmark link ("@" and a name) before the caret of the current view.
bool ExtractBookmarkLink(std::string* name);

// Also declared in bookmarks/bookmarks.h for the dispatcher.
void FollowBookmarkLink();
