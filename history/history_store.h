// The caret history kept across restarts, in Quillstone-history.txt beside
// the configuration file (remember_history, on by default).
#pragma once

#include <string>

// The history file's path; empty without a configuration folder.
std::wstring HistoryFilePath();

// At setInfo, once the configuration file's place is chosen: the kept
// entries become the history. Shows nothing, whatever the file holds.
void LoadKeptHistory();

// At NPPN_SHUTDOWN: the history's entries replace the kept file in one step,
// through a temporary file of this process, so that the file on disk is
// always an old or a new one, whole. A failure leaves the old file as it was.
void KeepHistory();
