// The plugin's own autocompletion list in a view. The list's settings
// belong to the view and serve the editor's lists too: those the plugin
// changes are put back right after the list is shown, or, for those the
// list needs while it is open, once it has ended.
#pragma once

#include <windows.h>

#include <stddef.h>

#include <string>
#include <vector>

// A list holds at most this many items: the view fills its list box an item
// at a time (measured in the editor under Wine: about 0.2 ms an item, 0.85 s
// for 5,000).
const size_t kLinkListLimit = 5000;

// Shows `items` in `view` (the first kLinkListLimit of them), `typed` bytes before the caret already typed, in
// the order given (never sorted: folders come before files). Names are
// matched without letter case when `ignoreCase`. No items: a list of the
// plugin's still open is closed.
void ShowLinkList(HWND view, size_t typed, const std::vector<std::string>& items, bool ignoreCase);

// The list in `view` has ended (an item was chosen, or it was cancelled):
// true when it was the plugin's, whose settings are then put back.
bool EndLinkList(HWND view);

// After a notification a list may have ended before without a word (it
// hides itself when nothing matches what is typed): puts the settings back
// when the plugin's list is no longer open.
void NoteLinkListMayHaveEnded(HWND view);
