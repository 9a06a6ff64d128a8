#include "writing/bookmark_names.h"

#include "bookmarks/bookmark_syntax.h"
#include "text/entry_list.h"
#include "text/line_split.h"

#include <stdint.h>

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The line around `at`: where it starts, and where the next one does (its
// line end included), as the view cuts lines.
void LineAround(const char* bytes, size_t length, size_t at, size_t* start, size_t* end) {
    size_t from = at;
    while (from > 0 && !IsLineEnd(bytes[from - 1])) --from;
    size_t to = at;
    while (to < length && !IsLineEnd(bytes[to])) ++to;
    if (to < length) to += bytes[to] == '\r' && to + 1 < length && bytes[to + 1] == '\n' ? 2 : 1;
    *start = from;
    *end = to;
}

}  // namespace

std::vector<std::string> BookmarkNamesInText(const char* bytes, size_t length, size_t unreadFrom) {
    static const char kOpening[] = "&<";
    std::vector<std::string> names;
    if (!bytes) return names;
    // Only the lines that hold an opening can define a bookmark: one search
    // passes over the rest of a large document.
    std::string line, name;
    for (size_t at = FindBytes(bytes, length, 0, kOpening, 2); at != kNoBytePosition;) {
        size_t start = 0, end = 0;
        LineAround(bytes, length, at, &start, &end);
        if (end - start < unreadFrom) {
            line.assign(bytes + start, end - start);
            if (ScanBookmarkDefinition(line.c_str(), &name)) names.push_back(name);
        }
        at = end < length ? FindBytes(bytes, length, end, kOpening, 2) : kNoBytePosition;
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
