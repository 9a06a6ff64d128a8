/*
 * Decides from the editor's version whether the plugin must stay out of documents.
 */
#include "plugin/old_editor.h"

#include "host/editor_version.h"
#include "host/host.h"
#include "text/notice.h"

namespace {

const int kWidePositionsMajor = 8;
const int kWidePositionsMinor = 300;   // 8.3, padded

bool noticeShown = false;

}  // namespace

bool EditorTooOld() {
#ifdef _WIN64
    if (editorVersion.major == 0) return false;
    return !EditorAtLeast(kWidePositionsMajor, kWidePositionsMinor);
#else
    return false;
#endif
}

void NoticeEditorTooOld() {
    if (noticeShown) return;
    // Set before the notice, so a call arriving while it shows returns at once.
    noticeShown = true;
    ShowNotice(hostHandles.main, TextId::EditorTooOld);
}
