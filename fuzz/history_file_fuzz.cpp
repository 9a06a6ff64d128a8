// The history file's reader on any bytes: no crash, and every entry it keeps
// is one the writer would write and the reader read back the same.
#include "history/history_file.h"

#include <stdint.h>
#include <stdlib.h>

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string header = std::string(kHistoryFileHeader) + "\r\n";
    // Half the inputs start with the header, so the lines are reached.
    std::string text(reinterpret_cast<const char*>(data), size);
    if (size > 0 && (data[0] & 1)) text = header + text.substr(1);

    std::vector<HistoryFileEntry> entries = ReadHistoryFileText(text.data(), text.size());
    for (const HistoryFileEntry& entry : entries)
        if (!IsStorableEntry(entry.path, entry.position)) abort();

    const std::string written = HistoryFileText(entries);
    std::vector<HistoryFileEntry> again = ReadHistoryFileText(written.data(), written.size());
    if (again.size() != entries.size()) abort();
    for (size_t i = 0; i < entries.size(); ++i)
        if (again[i].path != entries[i].path || again[i].position != entries[i].position) abort();
    return 0;
}
