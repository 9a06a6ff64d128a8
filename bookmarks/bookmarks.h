// What the dispatcher and the command table need of the bookmarks subsystem.
#pragma once

#include <windows.h>

void FollowBookmarkLink();
void ShowBookmarkWindow();
// Rebuilds the index of the current document and fills the window from it.
void RefreshBookmarkWindow();
// The index is only worth rebuilding for a panel someone can see.
bool BookmarkWindowShown();
// The window's texts in the plugin's language now.
void RelabelBookmarkWindow();
// The kit's start-up step: the module instance and the module's file name.
void InitBookmarkWindow(HINSTANCE instance);
