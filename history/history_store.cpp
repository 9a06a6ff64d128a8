#include "history/history_store.h"

#include "config/config.h"
#include "history/history_file.h"
#include "history/position_history.h"
#include "text/files.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

const wchar_t kHistoryFileName[] = L"Quillstone-history.txt";

// Two editors may close at once: each writes a file of its own, then moves it.
std::wstring TemporaryPath(const std::wstring& path) {
    return path + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
}

}  // namespace

std::wstring HistoryFilePath() {
    const std::wstring folder = ConfigurationFolder();
    if (folder.empty()) return std::wstring();
    return folder + kHistoryFileName;
}

void LoadKeptHistory() {
    if (!pluginConfig.rememberHistory) return;
    const std::wstring path = HistoryFilePath();
    std::string bytes;
    if (path.empty() || !ReadSmallFile(path.c_str(), kHistoryFileLimit, &bytes)) return;
    // Oldest first, so the last entry restored ends up as the newest.
    for (const HistoryFileEntry& entry : ReadHistoryFileText(bytes.data(), bytes.size()))
        positionHistory.RestorePosition(entry.path.c_str(), entry.position);
}

void KeepHistory() {
    if (!pluginConfig.rememberHistory) return;
    const std::wstring path = HistoryFilePath();
    if (path.empty()) return;
    const std::wstring temporary = TemporaryPath(path);
    const std::string text = HistoryFileText(positionHistory.EntryCopies());
    // The name is this process's own: a file of that name was left by an
    // earlier process with the same id that ended before it could move it
    // (a folder stays, and the write gives up). CREATE_NEW then makes sure
    // that what is moved is this write's file.
    DeleteFileW(temporary.c_str());
    if (!CreateNewFile(temporary.c_str(), text.data(), text.size(), Durability::Flushed)) return;
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        DeleteFileW(temporary.c_str());
}
