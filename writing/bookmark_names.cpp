#include "writing/bookmark_names.h"

#include "bookmarks/bookmark_syntax.h"
#include "text/entry_list.h"
#include "text/line_split.h"

#include <stdint.h>

std::vector<std::string> BookmarkNamesInText(const char* bytes, size_t length, size_t unreadFrom) {
    std::vector<std::string> names;
    if (!bytes) return names;
    std::vector<size_t> starts;
    SplitLines(bytes, length, &starts);
    std::string line, name;
    for (size_t i = 0; i < starts.size(); ++i) {
        size_t end = LineEndPosition(starts, length, i);
        if (end - starts[i] >= unreadFrom) continue;
        line.assign(bytes + starts[i], end - starts[i]);
        if (ScanBookmarkDefinition(line.c_str(), &name)) names.push_back(name);
    }
    SortAsThePanelDoes(&names);
    return names;
}

void SortAsThePanelDoes(std::vector<std::string>* names) {
    if (!names || names->empty()) return;
    // The panel sorts the index's keys, name and path, of one document.
    EntryList keys(static_cast<uint32_t>(names->size()));
    for (const std::string& name : *names) keys.Add(BookmarkKey(name, std::string()).c_str(), 0);
    keys.SortByName();
    names->clear();
    std::string key;
    int32_t value = 0;
    keys.Rewind();
    while (keys.Next(&key, &value)) {
        std::string name = BookmarkKeyName(key);
        if (names->empty() || names->back() != name) names->push_back(name);
    }
}
