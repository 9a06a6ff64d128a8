#include "text/document_path.h"

#include "host/host.h"
#include "text/encoding.h"
#include "text/path_text.h"

namespace {

// The editor's answer has at most 511 units, whose UTF-8 form always fits;
// were it ever longer, no cut path may stand for the document.
std::string InRecordForm(const std::wstring& wide) {
    std::string path = Utf16ToUtf8(wide);
    if (path.size() >= kPathTextSize) path.clear();
    return path;
}

}  // namespace

std::string CurrentFilePath() { return InRecordForm(CurrentDocumentPath()); }

std::string FilePathOfBuffer(uintptr_t buffer) { return InRecordForm(DocumentPathOfBuffer(buffer)); }
