/*
 * Keeps the one shared record by which caret moves are judged the user's own or not. Each rule
 * here only raises skipNextUpdate; none lowers it. A rule that depends on the file compares paths
 * byte for byte with the remembered one.
 */
#include "navigation/recording_state.h"

#include "host/host_abi.h"
#include "text/document_path.h"

#include <stdint.h>
#include <string.h>

#include <string>

RecordingState recordingState = {};

namespace {

int32_t ClampToInt32(intptr_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(value);
}

}  // namespace

void RememberCurrentFilePath() {
    std::string path = CurrentFilePath();
    // An unchanged path leaves the flags and the last caret position alone, so saving under the
    // same name costs no history.
    if (strcmp(path.c_str(), recordingState.rememberedFilePath) == 0) return;
    recordingState.skipPreviousPosition = true;
    recordingState.lastCaretPosition = -1;
    memcpy(recordingState.rememberedFilePath, path.c_str(), path.size() + 1);
}

void FollowRenamedPath(const char* from, const char* to) {
    if (!from || !to || strcmp(from, recordingState.rememberedFilePath) != 0) return;
    const size_t length = strlen(to);
    // A path that does not fit with its terminator leaves the old one whole, not cut.
    if (length >= kRememberedPathSize) return;
    memcpy(recordingState.rememberedFilePath, to, length + 1);
}

void ApplyParkingRule() {
    recordingState.skipNextUpdate = true;
    recordingState.skipPreviousPosition = true;
}

// Runs after ApplyParkingRule and may undo its skipPreviousPosition: after an edit, the first jump
// lets the last position be recorded, and a second jump without another edit skips it.
void ApplyPositionJumpRule() {
    recordingState.skipNextUpdate = true;
    if (recordingState.editedSinceJump) {
        recordingState.editedSinceJump = false;
        recordingState.skipPreviousPosition = false;
    } else {
        recordingState.skipPreviousPosition = true;
    }
}

void ApplyModifiedRule(const SCNotification& n) {
    // The editor reports indicator changes (its smart highlighting after
    // every double-click and selection, the plugin's own link clearing) as
    // modifications too; only a change of the text moves the caret for
    // reasons of its own.
    if (!ChangesText(n)) return;
    recordingState.skipNextUpdate = true;
    recordingState.skipPreviousPosition = true;
    recordingState.editedSinceJump = true;
    if (n.position > 0 && n.text != nullptr) recordingState.lastCaretPosition = ClampToInt32(n.position);
}

void ApplyBufferActivatedRule() {
    recordingState.skipNextUpdate = true;
    RememberCurrentFilePath();
}
