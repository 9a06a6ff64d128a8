// The history kept across restarts: the text of Quillstone-history.txt.
//   Quillstone history 1<CR LF>
//   <position: 1 to 10 digits, at most 2147483647><TAB><path><CR LF>   (one per entry, oldest first)
// The path is a drive path ("C:\" or "C:/" and more) in UTF-8, or WTF-8
// where a name holds a lone surrogate, shorter than the history's path bound,
// without control characters.
#pragma once

#include "text/path_text.h"

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

// The room for a path the history records, terminator included.
const size_t kRecordedFileSize = kPathTextSize;

// A file larger than this is not read at all: 100 entries never need it.
const size_t kHistoryFileLimit = 1048576;

extern const char kHistoryFileHeader[];   // "Quillstone history 1"

struct HistoryFileEntry {
    std::string path;
    int32_t position;
};

// Whether the writer writes, and the reader keeps, this entry.
bool IsStorableEntry(const std::string& path, int32_t position);

// The file's bytes for the entries, oldest first; entries that could not be
// read back as they are are left out.
std::string HistoryFileText(const std::vector<HistoryFileEntry>& entries);

// The entries of a file, oldest first. A text over the limit, or one whose
// first line is not exactly the header, holds none; any other line that
// breaks the format is passed over, and so is a last line without its CR LF.
std::vector<HistoryFileEntry> ReadHistoryFileText(const char* bytes, size_t size);
