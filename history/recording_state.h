// The state that tells the user's own caret movements from those the plugin
// or the editor caused, and the query of the current document's path that
// keeps it up to date.
#pragma once

#include <stddef.h>

#include <string>

struct SCNotification;

const size_t kRememberedPathSize = 520;

struct RecordingState {
    char rememberedFilePath[kRememberedPathSize];   // ANSI
    int lastCaretPosition;
    bool skipNextUpdate;        // the next SCN_UPDATEUI is not the user's own move
    bool skipPreviousPosition;  // the next recording skips lastCaretPosition
    bool editedSinceJump;       // a modification since the last position jump
};

extern RecordingState recordingState;

// The current document's full path in the ANSI code page; empty without a
// current view, and also when its ANSI form does not fit in 519 bytes (a cut
// path would name another file). A result other than the remembered path
// becomes the remembered path and sets skipPreviousPosition.
std::string CurrentFilePath();

void ApplyParkingRule();        // a non-empty target was parked
void ApplyPositionJumpRule();   // the pending jump applies a position target
