// What the dispatcher and the command table need of the bookmarks subsystem.
#pragma once

#include "host/host_abi.h"

#include <stdint.h>

void FollowBookmarkLink();
void ShowBookmarkWindow();
// Command "转到书签…": the panel shown, the focus in its filter box.
void GoToBookmark();
// Rebuilds the index of the current document and fills the window from it.
void RefreshBookmarkWindow();
// After a document switch: the current document's list, from the cache when
// its text has not changed since it was built.
void UpdateBookmarkWindow(uintptr_t bufferHint);
// What the cache of built lists learns from the editor: SCN_MODIFIED,
// NPPN_GLOBALMODIFIED, NPPN_FILECLOSED, NPPN_FILESAVED, NPPN_FILERENAMED.
void NoteBookmarkSourceChange(const SCNotification& n);
// The index is only worth rebuilding for a panel someone can see.
bool BookmarkWindowShown();
// The window's texts in the plugin's language now.
void RelabelBookmarkWindow();
// The kit's start-up step: the module instance and the module's file name.
void InitBookmarkWindow(HINSTANCE instance);
