#include "plugin/dispatch.h"

#include "bookmarks/bookmarks.h"
#include "config/config.h"
#include "history/history.h"
#include "links/editor_link.h"
#include "links/file_link.h"
#include "host/host.h"
#include "plugin/old_editor.h"
#include "plugin/toolbar.h"
#include "services/services.h"

namespace {

void OnDoubleClick(const SCNotification& n) {
    HWND view = static_cast<HWND>(n.nmhdr.hwndFrom);
    if (DetectFileLink()) {
        OpenFileLinkAtCaret();
        StartPendingJumpTimer(view);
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
    TrackCurrentFilePath();
}

void OnBufferActivated(const SCNotification& n) {
    ApplyBufferActivatedRule();
    MarkActivatedFileIfFirstShown(n.nmhdr.idFrom);
    if (pluginConfig.autoRefreshMarkView) RebuildBookmarkIndex();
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
    case SCN_MODIFIED: ApplyModifiedRule(n); break;
    case NPPN_FILEOPENED: OnFileOpened(n); break;
    case NPPN_FILECLOSED: ForgetClosedFile(n.nmhdr.idFrom); break;
    case NPPN_FILESAVED: TrackCurrentFilePath(); break;
    case NPPN_BUFFERACTIVATED: OnBufferActivated(n); break;
    default: break;
    }
}
