// Completion while typing a link: after "file://" and after each separator
// of its path, the entries of the folder named so far; after "@", bookmark
// names. The list is the view's own autocompletion list.
#pragma once

#include "host/host_abi.h"

// SCN_CHARADDED: a separator or an "@" may ask for a list.
void OnCharacterTyped(const SCNotification& n);
// SCN_AUTOCCOMPLETED: a folder chosen from the plugin's list shows the next
// level at once.
void OnListItemChosen(const SCNotification& n);
// SCN_AUTOCCANCELLED, and SCN_UPDATEUI, after which a list that hid itself
// (it sends nothing then) is seen to have ended.
void OnListCancelled(const SCNotification& n);
void OnViewUpdated(const SCNotification& n);
