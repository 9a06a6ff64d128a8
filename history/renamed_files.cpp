// The history follows a document the editor renames (Rename, or Save As
// under another name) or whose file it deletes. The editor names the buffer
// before and after; its path before is kept here until then.
#include "history/history.h"

#include "history/position_history.h"
#include "navigation/recording_state.h"
#include "text/document_path.h"

#include <map>
#include <string>

namespace {

std::map<uintptr_t, std::string> pathsBefore;

// The path noted for the buffer, forgotten as it is taken; empty when none.
std::string TakePathBefore(uintptr_t buffer) {
    auto found = pathsBefore.find(buffer);
    if (found == pathsBefore.end()) return std::string();
    std::string path = found->second;
    pathsBefore.erase(found);
    return path;
}

}  // namespace

void NoteDocumentPath(uintptr_t buffer) {
    std::string path = FilePathOfBuffer(buffer);
    if (path.empty())
        pathsBefore.erase(buffer);
    else
        pathsBefore[buffer] = path;
}

void FollowRenamedDocument(uintptr_t buffer) {
    const std::string before = TakePathBefore(buffer);
    if (before.empty()) return;
    const std::string now = FilePathOfBuffer(buffer);
    if (now.empty() || now == before) return;
    positionHistory.RenameFile(before.c_str(), now.c_str());
    FollowRenamedPath(before.c_str(), now.c_str());
}

void ForgetDeletedDocument(uintptr_t buffer) {
    const std::string before = TakePathBefore(buffer);
    if (!before.empty()) positionHistory.ForgetFile(before.c_str());
}
