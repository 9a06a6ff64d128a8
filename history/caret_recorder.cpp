// Feeds the user's caret movements into the position history and walks it
// with the two history commands.
#include "history/history.h"

#include "history/position_history.h"
#include "host/host.h"
#include "links/link_opener.h"
#include "navigation/pending_jump.h"
#include "navigation/pending_jump_tick.h"
#include "navigation/recording_state.h"
#include "text/encoding.h"
#include "text/files.h"
#include "text/remote_path.h"
#include "text/same_path.h"

#include <stdint.h>
#include <string.h>

#include <string>

namespace {

// Every recorded file was a document of the editor.
void OpenRecordedPosition(const char* file, int32_t position) {
    JumpPlace place;
    place.position = position;
    OpenLinkTarget(file, place, OpenRule::InsideEditor);
}

// While the position of an earlier step waits for its file, the caret is as
// good as there: a quick second press must walk on from it, as a slow one would.
CaretPlaceTest CaretPlaceIn(HWND view) {
    const int32_t pending = PendingPosition();
    if (pending >= 0) {
        const std::string file(PendingJump.pendingFile, strnlen(PendingJump.pendingFile, kPendingFileSize));
        return [file, pending](const char* entryFile, int32_t position) {
            return position == pending && IsSameDocumentPath(entryFile, file.c_str());
        };
    }
    const LRESULT caret = SendToView(view, SCI_GETCURRENTPOS);
    const std::string file(recordingState.rememberedFilePath,
                           strnlen(recordingState.rememberedFilePath, kRememberedPathSize));
    return [file, caret](const char* entryFile, int32_t position) {
        return position == caret && IsSameDocumentPath(entryFile, file.c_str());
    };
}

// A file deleted since it was recorded is passed over like the caret's own
// place, rather than offered for creation; so is one that a shortcut twin or
// a folder stands in for: a step never hands anything to the shell.
// A file on a remote drive is never tested here: a disconnected drive holds
// the editor for seconds. The step goes to it, and the editor finds out.
bool FileIsGone(const char* file) {
    const std::wstring path = Utf8ToUtf16(file);
    return !IsRemotePath(path) && !PathExists(path.c_str(), PathKind::FileOnly);
}

CaretPlaceTest PassedOverIn(HWND view) {
    CaretPlaceTest isCaretPlace = CaretPlaceIn(view);
    return [isCaretPlace](const char* file, int32_t position) {
        return isCaretPlace(file, position) || FileIsGone(file);
    };
}

typedef void (PositionHistory::*HistoryStep)(const CaretPlaceTest& isCaretPlace);

void RunHistoryStep(HistoryStep step) {
    HWND view = CurrentView();
    if (!view) return;
    positionHistory.SetJumpCallback(OpenRecordedPosition);
    (positionHistory.*step)(PassedOverIn(view));
    StartPendingJumpTimer();
}

}  // namespace

void RecordCaretMove() {
    RecordingState& state = recordingState;
    if (state.paused) return;
    if (state.skipNextUpdate) {
        state.skipNextUpdate = false;
        return;
    }
    HWND view = CurrentView();
    if (!view) return;

    LRESULT caret = SendToView(view, SCI_GETCURRENTPOS);
    // The history keeps 32-bit positions; a caret beyond them (a document
    // over 2 GB) would come back as another place, so it is not recorded.
    if (caret < 0 || caret > INT32_MAX) return;
    int32_t position = static_cast<int32_t>(caret);

    if (position == 0 && state.rememberedFilePath[0] == '\0') return;
    if (position == state.lastCaretPosition) return;

    // Below 0 no position of this file has been seen yet.
    if (state.skipPreviousPosition) {
        state.skipPreviousPosition = false;
    } else if (state.lastCaretPosition >= 0) {
        positionHistory.RecordPosition(state.rememberedFilePath, state.lastCaretPosition);
    }
    positionHistory.RecordPosition(state.rememberedFilePath, position);
    state.lastCaretPosition = position;
}

void PauseRecording() { recordingState.paused = true; }

void ResumeRecording() { recordingState.paused = false; }

void StepBackCommand() { RunHistoryStep(&PositionHistory::StepBackward); }

void StepForwardCommand() { RunHistoryStep(&PositionHistory::StepForward); }
