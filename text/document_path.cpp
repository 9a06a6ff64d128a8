#include "text/document_path.h"

#include "host/host.h"
#include "text/encoding.h"
#include "text/path_text.h"

std::string CurrentFilePath() {
    std::string path = Utf16ToUtf8(CurrentDocumentPath());
    // The editor's answer has at most 511 units, whose UTF-8 form always
    // fits; were it ever longer, no cut path may stand for the document.
    if (path.size() >= kPathTextSize) path.clear();
    return path;
}
