#include "bookmarks/bookmark_index.h"

#include "bookmarks/bookmark_syntax.h"
#include "bookmarks/bookmarks.h"
#include "navigation/jump_primitives.h"
#include "host/host.h"
#include "text/document_path.h"
#include "text/line_reader.h"

#include <string.h>

EntryList BookmarkIndex(kBookmarkListCapacity);
EntryList SortedBookmarks(kBookmarkListCapacity);
bool BookmarkIndexCut = false;
BookmarkCache bookmarkCache(kCachedBookmarkDocuments, kBookmarkListCapacity);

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
    // A true result settles the search: a line still at -1 or above INT32_MAX gives -1. Only a
    // false one leads to the reading line by line below.
    if (reader.FindLineHolding(definition.c_str(), &found)) {
        return found >= 0 && found <= INT32_MAX ? static_cast<int32_t>(found) : -1;
    }
    intptr_t count = reader.LineCount();
    for (intptr_t line = 0; line < count && line <= INT32_MAX; ++line) {
        if (LineHoldsDefinition(reader, line, definition)) return static_cast<int32_t>(line);
    }
    return -1;
}

BookmarkLists ListsInUse() { return BookmarkLists{BookmarkIndex, SortedBookmarks, BookmarkIndexCut}; }

uintptr_t DocumentOf(HWND view) { return static_cast<uintptr_t>(SendToView(view, SCI_GETDOCPOINTER)); }

uintptr_t CurrentBuffer() { return static_cast<uintptr_t>(SendToEditor(NPPM_GETCURRENTBUFFERID)); }

}  // namespace

namespace {

void (*showLists)(int32_t codePage) = nullptr;

// What the current view shows, as the cache knows documents; the path only
// when it has to be compared.
BookmarkSource SourceIn(HWND view, uintptr_t buffer) {
    BookmarkSource source;
    source.buffer = buffer;
    source.document = DocumentOf(view);
    source.codePage = static_cast<int32_t>(SendToView(view, SCI_GETCODEPAGE));
    return source;
}

bool Rebuild(HWND view, BookmarkSource source, int32_t* codePage) {
    // The lists in use may be another document's: they wait in the cache.
    bookmarkCache.Park(source.buffer, ListsInUse());
    BookmarkIndex.Clear();
    if (codePage) *codePage = source.codePage;
    std::string path = CurrentFilePath();
    source.path = path;
    LineReader reader(view, kBookmarkLineClasses);
    intptr_t count = reader.LineCount();
    std::string name, key;
    BookmarkIndexCut = false;
    for (intptr_t line = reader.NextLineToRead(0); line < count && line <= INT32_MAX;
         line = reader.NextLineToRead(line + 1)) {
        if (!ScanBookmarkDefinition(reader.Read(line), &name)) continue;
        // The first ones in line order stay; a full index would drop them.
        if (BookmarkIndex.Count() >= kBookmarkListCapacity) {
            BookmarkIndexCut = true;
            break;
        }
        WriteBookmarkKey(name, path, &key);
        BookmarkIndex.Add(key.c_str(), static_cast<int32_t>(line));
    }
    SortedBookmarks.CopyFrom(BookmarkIndex);
    SortedBookmarks.SortByName();
    bookmarkCache.Built(source);
    if (showLists) showLists(source.codePage);
    return true;
}

}  // namespace

void UseBookmarkListsShower(void (*show)(int32_t codePage)) { showLists = show; }

bool RebuildBookmarkIndex(int32_t* codePage) {
    HWND view = CurrentView();
    if (!view) return false;
    return Rebuild(view, SourceIn(view, CurrentBuffer()), codePage);
}

bool ShowDocumentBookmarks(uintptr_t bufferHint) {
    HWND view = CurrentView();
    if (!view) return false;
    BookmarkSource source = SourceIn(view, bufferHint ? bufferHint : CurrentBuffer());
    if (bookmarkCache.PathToCheck(source.buffer)) source.path = CurrentFilePath();
    if (bookmarkCache.TakeOut(source, ListsInUse())) {
        if (showLists) showLists(source.codePage);
        return true;
    }
    // A wrong hint names a document the view does not show: it matches no
    // cached list, and the rebuild files the list under the editor's answer.
    if (bufferHint) source.buffer = CurrentBuffer();
    return Rebuild(view, source, nullptr);
}

void NoteBookmarkSourceChange(const SCNotification& n) {
    switch (n.nmhdr.code) {
    case SCN_MODIFIED: {
        // Indicator changes (the editor's smart highlighting among them) are no edits.
        HWND from = static_cast<HWND>(n.nmhdr.hwndFrom);
        if (bookmarkCache.Watching() && ChangesText(n) && IsWindow(from)) bookmarkCache.NoteEdit(DocumentOf(from));
        break;
    }
    case NPPN_GLOBALMODIFIED:
        bookmarkCache.NoteBufferChanged(reinterpret_cast<uintptr_t>(n.nmhdr.hwndFrom));
        break;
    case NPPN_FILECLOSED: bookmarkCache.Forget(n.nmhdr.idFrom); break;
    case NPPN_FILESAVED:
    case NPPN_FILERENAMED: bookmarkCache.NotePathMayHaveChanged(n.nmhdr.idFrom); break;
    default: break;
    }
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
    // The lists in use may be another document's (the panel did not follow
    // a switch): they take no name of this one.
    const uintptr_t owner = bookmarkCache.owner();
    if (owner != 0 && owner != CurrentBuffer()) return found;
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
    // A line that lost the definition leaves the selection alone, yet the result is still true.
    if (ContainsDefinition(text, DefinitionText(BookmarkKeyName(key)))) SelectLine(line);
    return true;
}
