// What the dispatcher and the command table need of the bookmarks subsystem.
#pragma once

#include <windows.h>

void RebuildBookmarkIndex();
void FollowBookmarkLink();
void StartPendingJumpTimer();
void ShowBookmarkWindow();
// The kit's start-up step: the module instance and the module's file name.
void InitBookmarkWindow(HINSTANCE instance);
