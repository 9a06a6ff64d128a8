#include "plugin/dispatch.h"

#include "bookmarks/bookmarks.h"
#include "config/config.h"
#include "history/history.h"
#include "history/history_store.h"
#include "links/editor_link.h"
#include "host/host.h"
#include "navigation/recording_state.h"
#include "plugin/language.h"
#include "plugin/link_at_caret.h"
#include "plugin/old_editor.h"
#include "plugin/startup.h"
#include "plugin/toolbar.h"
#include "services/services.h"
#include "writing/writing.h"

namespace {

// A word after a link's end is no part of it, and may be a bookmark link.
// Either way the editor does not open the file:// run under the click as
// well: its run goes on to the next space (in Chinese prose, over whole
// sentences) and it would take all of it for a network path.
void OnDoubleClick(const SCNotification& n) {
    if (FollowLinkAtCaret(n.position)) ClearEditorLinkAt(static_cast<HWND>(n.nmhdr.hwndFrom), n.position);
}

// The opened document may not be shown yet: fold lines are the view's, and
// the language timer reads the document later, but the link lines wait for
// the document to be shown.
void OnFileOpened() {
    HideFoldLines();
    StartLanguageTimer();
    RememberCurrentFilePath();
}

void OnBufferActivated(const SCNotification& n) {
    // Nothing below changes the current view or document; the recording
    // rule, the markers and the panel all ask for them.
    CurrentAnswersKept answers;
    ApplyBufferActivatedRule();
    MarkShownScreen();
    // The index is a cache that lookups can do without: a panel nobody sees
    // costs no pass over the document.
    if (pluginConfig.autoRefreshMarkView && BookmarkWindowShown()) UpdateBookmarkWindow(n.nmhdr.idFrom);
}

void OnUpdateUI(const SCNotification& n) {
    RecordCaretMove();
    MarkScreenOnUpdate(n.nmhdr.hwndFrom, n.updated);
    OnViewUpdated(n);
}

// The editor's own notifications lie between its first code and the views'
// first; a switch to another document changes no document's folder, nor
// does anything a view reports (a keystroke among them).
bool MayMoveDocuments(unsigned code) {
    return code > NPPN_FIRST && code < SCN_STYLENEEDED && code != NPPN_BUFFERACTIVATED;
}

}  // namespace

void DispatchNotification(const SCNotification& n) {
    if (n.nmhdr.hwndFrom == hostHandles.main && n.nmhdr.code == NPPN_TBMODIFICATION) AddToolbarIcons();
    if (EditorTooOld()) {
        if (n.nmhdr.code == NPPN_READY) NoticeEditorTooOld();
        return;
    }
    if (MayMoveDocuments(n.nmhdr.code)) ForgetDocumentFolders();
    switch (n.nmhdr.code) {
    case SCN_DOUBLECLICK: OnDoubleClick(n); break;
    case SCN_UPDATEUI: OnUpdateUI(n); break;
    case SCN_PAINTED: MarkScreenIfChanged(n.nmhdr.hwndFrom); break;
    case SCN_CHARADDED: OnCharacterTyped(n); break;
    case SCN_AUTOCCOMPLETED: OnListItemChosen(n); break;
    case SCN_AUTOCCANCELLED: OnListCancelled(n); break;
    case SCN_MODIFIED:
        ApplyModifiedRule(n);
        NoteModification(n);
        NoteBookmarkSourceChange(n);
        break;
    case NPPN_GLOBALMODIFIED: NoteBookmarkSourceChange(n); break;
    case NPPN_FILEOPENED: OnFileOpened(); break;
    case NPPN_FILECLOSED: NoteBookmarkSourceChange(n); break;
    case NPPN_FILEBEFORESAVE:
    case NPPN_FILEBEFORERENAME:
    case NPPN_FILEBEFOREDELETE: NoteDocumentPath(n.nmhdr.idFrom); break;
    case NPPN_FILESAVED:
        FollowRenamedDocument(n.nmhdr.idFrom);
        RememberCurrentFilePath();
        NoteBookmarkSourceChange(n);
        break;
    case NPPN_FILERENAMED:
        FollowRenamedDocument(n.nmhdr.idFrom);
        NoteBookmarkSourceChange(n);
        break;
    case NPPN_FILEDELETED: ForgetDeletedDocument(n.nmhdr.idFrom); break;
    case NPPN_BUFFERACTIVATED: OnBufferActivated(n); break;
    case NPPN_BEFORESHUTDOWN: PauseRecording(); break;
    case NPPN_CANCELSHUTDOWN: ResumeRecording(); break;
    case NPPN_NATIVELANGCHANGED: FollowEditorLanguage(); break;
    case NPPN_SHUTDOWN:
        KeepHistory();
        StopPlugin();
        break;
    default: break;
    }
}
