// The state that tells the user's own caret movements from those the plugin
// or the editor caused, and the rules that keep it up to date.
#pragma once

#include "text/path_text.h"

#include <stddef.h>

struct SCNotification;

const size_t kRememberedPathSize = kPathTextSize;

struct RecordingState {
    char rememberedFilePath[kRememberedPathSize];   // WTF-8
    int lastCaretPosition;
    bool skipNextUpdate;        // the next SCN_UPDATEUI is not the user's own move
    bool skipPreviousPosition;  // the next recording skips lastCaretPosition
    bool editedSinceJump;       // a modification since the last position jump
    // From NPPN_BEFORESHUTDOWN until NPPN_CANCELSHUTDOWN: the editor activates
    // and closes every document, and none of that is the user's navigation.
    bool paused;
};

extern RecordingState recordingState;

// A current path other than the remembered one becomes the remembered path,
// sets skipPreviousPosition, and sets lastCaretPosition to -1: the last
// position seen belongs to the other file.
void RememberCurrentFilePath();       // NPPN_FILEOPENED, NPPN_FILESAVED
// The remembered document was renamed or saved under another name: the same
// document goes on under `to`, so nothing else changes.
void FollowRenamedPath(const char* from, const char* to);

void ApplyParkingRule();              // a non-empty target was parked
void ApplyPositionJumpRule();         // the pending jump applies a position target
void ApplyModifiedRule(const SCNotification& n);  // SCN_MODIFIED; text changes only
void ApplyBufferActivatedRule();      // NPPN_BUFFERACTIVATED, before the rebuild
