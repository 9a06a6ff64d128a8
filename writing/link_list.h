// The plugin's own autocompletion list in a view. The list's settings
// belong to the view and serve the editor's lists too: those the plugin
// changes are put back right after the list is shown, or, for those the
// list needs while it is open, once it has ended.
#pragma once

#include <windows.h>

#include <stddef.h>

#include <string>
#include <vector>

// Shows `items` in `view`, `typed` bytes before the caret already typed, in
// the order given (never sorted: folders come before files). Names are
// matched without letter case when `ignoreCase`.
void ShowLinkList(HWND view, size_t typed, const std::vector<std::string>& items, bool ignoreCase);

// The list in `view` has ended (an item was chosen, or it was cancelled):
// true when it was the plugin's, whose settings are then put back.
bool EndLinkList(HWND view);

// After a notification a list may have ended before without a word (it
// hides itself when nothing matches what is typed): puts the settings back
// when the plugin's list is no longer open.
void NoteLinkListMayHaveEnded(HWND view);
