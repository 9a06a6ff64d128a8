#include "bookmarks/bookmark_index.h"

#include "bookmarks/bookmark_syntax.h"
#include "navigation/jump_primitives.h"
#include "host/host.h"
#include "text/document_path.h"
#include "text/line_reader.h"

#include <string.h>

EntryList BookmarkIndex(kBookmarkListCapacity);
EntryList SortedBookmarks(kBookmarkListCapacity);
bool BookmarkIndexCut = false;

namespace {

// Longer names cannot be written after "@" within the 256 bytes a link read
// looks at.
const size_t kLookupNameMaxLength = 255;

bool LineHoldsDefinition(LineReader& reader, intptr_t line, const std::string& definition) {
    return ContainsDefinition(reader.Read(line), definition);
}

// The lowest line holding the definition text, or -1.
int32_t ScanForDefinition(LineReader& reader, const std::string& definition) {
    intptr_t found = -1;
    if (reader.FindLineHolding(definition.c_str(), &found)) {
        return found >= 0 && found <= INT32_MAX ? static_cast<int32_t>(found) : -1;
    }
    intptr_t count = reader.LineCount();
    for (intptr_t line = 0; line < count && line <= INT32_MAX; ++line) {
        if (LineHoldsDefinition(reader, line, definition)) return static_cast<int32_t>(line);
    }
    return -1;
}

}  // namespace

bool RebuildBookmarkIndex(int32_t* codePage) {
    BookmarkIndex.Clear();
    HWND view = CurrentView();
    if (!view) return false;
    if (codePage) *codePage = static_cast<int32_t>(SendToView(view, SCI_GETCODEPAGE));
    std::string path = CurrentFilePath();
    LineReader reader(view, kBookmarkLineClasses);
    intptr_t count = reader.LineCount();
    std::string name;
    BookmarkIndexCut = false;
    for (intptr_t line = reader.NextLineToRead(0); line < count && line <= INT32_MAX;
         line = reader.NextLineToRead(line + 1)) {
        if (!ScanBookmarkDefinition(reader.Read(line), &name)) continue;
        // The first ones in line order stay; a full index would drop them.
        if (BookmarkIndex.Count() >= kBookmarkListCapacity) {
            BookmarkIndexCut = true;
            break;
        }
        BookmarkIndex.Add(BookmarkKey(name, path).c_str(), static_cast<int32_t>(line));
    }
    SortedBookmarks.CopyFrom(BookmarkIndex);
    SortedBookmarks.SortByName();
    return true;
}

int32_t FindBookmarkLine(const char* name) {
    if (!name || !*name || strlen(name) > kLookupNameMaxLength) return -1;
    std::string path = CurrentFilePath();
    std::string definition = DefinitionText(name);
    HWND view = CurrentView();
    if (!view) return -1;
    std::string key = BookmarkKey(name, path);
    int32_t indexed = BookmarkIndex.Find(key.c_str());
    LineReader reader(view, kBookmarkLineClasses);
    if (indexed >= 0 && LineHoldsDefinition(reader, indexed, definition)) return indexed;

    int32_t found = ScanForDefinition(reader, definition);
    if (found < 0) return -1;
    if (indexed >= 0) {
        BookmarkIndex.Set(key.c_str(), found);
    } else {
        BookmarkIndex.Add(key.c_str(), found);
    }
    return found;
}

bool SelectBookmarkLine(int32_t line, const std::string& key) {
    if (line < 0) return false;
    HWND view = CurrentView();
    if (!view) return false;
    LineReader reader(view, kBookmarkLineClasses);
    if (line > reader.LineCount()) return false;
    const char* text = reader.Read(line);
    if (!text) return false;
    if (ContainsDefinition(text, DefinitionText(BookmarkKeyName(key)))) SelectLine(line);
    return true;
}
