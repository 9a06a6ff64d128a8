#include "plugin/dispatch.h"

#include "bookmarks/bookmarks.h"
#include "config/config.h"
#include "history/history.h"
#include "links/editor_link.h"
#include "links/file_link.h"
#include "plugin/host.h"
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

void OnFileOpened() {
    HideFoldLines();
    StartLanguageTimer();
    MarkLinkLines();
    TrackCurrentFilePath();
}

void OnBufferActivated() {
    ApplyBufferActivatedRule();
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
    case NPPN_FILEOPENED: OnFileOpened(); break;
    case NPPN_FILESAVED: TrackCurrentFilePath(); break;
    case NPPN_BUFFERACTIVATED: OnBufferActivated(); break;
    default: break;
    }
}
