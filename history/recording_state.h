// The state that tells the user's own caret movements from those the plugin
// or the editor caused, and the query of the current document's path that
// keeps it up to date.
#pragma once

#include "text/path_text.h"

#include <stddef.h>

#include <string>

struct SCNotification;

const size_t kRememberedPathSize = kPathTextSize;

struct RecordingState {
    char rememberedFilePath[kRememberedPathSize];   // UTF-8
    int lastCaretPosition;
    bool skipNextUpdate;        // the next SCN_UPDATEUI is not the user's own move
    bool skipPreviousPosition;  // the next recording skips lastCaretPosition
    bool editedSinceJump;       // a modification since the last position jump
    // From NPPN_BEFORESHUTDOWN until NPPN_CANCELSHUTDOWN: the editor activates
    // and closes every document, and none of that is the user's navigation.
    bool paused;
};

extern RecordingState recordingState;

// The current document's full path in UTF-8; empty without a current view.
// Every path the editor can report fits. A result other than the remembered path
// becomes the remembered path, sets skipPreviousPosition, and sets
// lastCaretPosition to -1: the last position seen belongs to the other file.
std::string CurrentFilePath();

void ApplyParkingRule();        // a non-empty target was parked
void ApplyPositionJumpRule();   // the pending jump applies a position target
