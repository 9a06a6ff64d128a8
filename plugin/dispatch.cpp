#include "plugin/dispatch.h"

#include "bookmarks/bookmarks.h"
#include "config/config.h"
#include "history/history.h"
#include "history/history_store.h"
#include "links/editor_link.h"
#include "links/file_link.h"
#include "host/host.h"
#include "navigation/pending_jump_tick.h"
#include "navigation/recording_state.h"
#include "plugin/old_editor.h"
#include "plugin/startup.h"
#include "plugin/toolbar.h"
#include "services/services.h"

namespace {

void OnDoubleClick(const SCNotification& n) {
    HWND view = static_cast<HWND>(n.nmhdr.hwndFrom);
    if (DetectFileLink()) {
        OpenFileLinkAtCaret();
        StartPendingJumpTimer();
        ClearEditorLinkAt(view, n.position);
    } else {
        FollowBookmarkLink();
    }
}

// The opened document may not be shown yet: fold lines are the view's, and
// the language timer reads the document later, but the link lines wait for
// the document to be shown.
void OnFileOpened(const SCNotification& n) {
    HideFoldLines();
    StartLanguageTimer();
    MarkOpenedFileWhenShown(n.nmhdr.idFrom);
    RememberCurrentFilePath();
}

void OnBufferActivated(const SCNotification& n) {
    // Nothing below changes the current view or document; the recording
    // rule, the markers and the panel all ask for them.
    CurrentAnswersKept answers;
    ApplyBufferActivatedRule();
    MarkActivatedFileIfFirstShown(n.nmhdr.idFrom);
    // The index is a cache that lookups can do without: a panel nobody sees
    // costs no pass over the document.
    if (pluginConfig.autoRefreshMarkView && BookmarkWindowShown()) UpdateBookmarkWindow(n.nmhdr.idFrom);
}

}  // namespace

void DispatchNotification(const SCNotification& n) {
    if (n.nmhdr.hwndFrom == hostHandles.main && n.nmhdr.code == NPPN_TBMODIFICATION) AddToolbarIcons();
    if (EditorTooOld()) {
        if (n.nmhdr.code == NPPN_READY) NoticeEditorTooOld();
        return;
    }
    switch (n.nmhdr.code) {
    case SCN_DOUBLECLICK: OnDoubleClick(n); break;
    case SCN_UPDATEUI: RecordCaretMove(); break;
    case SCN_MODIFIED:
        ApplyModifiedRule(n);
        NoteBookmarkSourceChange(n);
        break;
    case NPPN_GLOBALMODIFIED:
    case NPPN_FILERENAMED: NoteBookmarkSourceChange(n); break;
    case NPPN_FILEOPENED: OnFileOpened(n); break;
    case NPPN_FILECLOSED:
        ForgetClosedFile(n.nmhdr.idFrom);
        NoteBookmarkSourceChange(n);
        break;
    case NPPN_FILESAVED:
        RememberCurrentFilePath();
        NoteBookmarkSourceChange(n);
        break;
    case NPPN_BUFFERACTIVATED: OnBufferActivated(n); break;
    case NPPN_BEFORESHUTDOWN: PauseRecording(); break;
    case NPPN_CANCELSHUTDOWN: ResumeRecording(); break;
    case NPPN_SHUTDOWN:
        KeepHistory();
        StopPlugin();
        break;
    default: break;
    }
}
