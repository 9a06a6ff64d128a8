// The bookmark lists of the last documents built, so that a switch back to a
// document whose text has not changed shows its list without a pass over the
// text. Each document is known by its buffer id and a change count: every
// insertion or deletion in its Scintilla document, from either view, and
// every change the editor reports for the buffer as a whole, adds one. A
// cached list is used only while the count, the Scintilla document and the
// code page are those it was built with (and, after a save or a rename, the
// path too).
//
// The lists in use (the index, its sorted copy, the cut flag) belong to one
// document at a time; the others wait in the cache.
#pragma once

#include "text/entry_list.h"

#include <stddef.h>
#include <stdint.h>

#include <list>
#include <map>
#include <string>

// What a list was built from.
struct BookmarkSource {
    uintptr_t buffer = 0;     // the editor's buffer id
    uintptr_t document = 0;   // the view's Scintilla document (SCI_GETDOCPOINTER)
    int32_t codePage = 0;
    std::string path;         // only looked at after a save or a rename
};

// The lists in use, which the cache trades with its own.
struct BookmarkLists {
    EntryList& index;
    EntryList& sorted;
    bool& cut;
};

const size_t kCachedBookmarkDocuments = 8;

class BookmarkCache {
public:
    // `listCapacity`: that of the lists in use, which every parked list keeps.
    BookmarkCache(size_t documents, uint32_t listCapacity) : documents_(documents), listCapacity_(listCapacity) {}

    // Change counts.
    void NoteEdit(uintptr_t document);           // an insertion or deletion in that Scintilla document
    void NoteBufferChanged(uintptr_t buffer);    // the editor's report of a change to the whole buffer
    void NotePathMayHaveChanged(uintptr_t buffer);
    void Forget(uintptr_t buffer);               // the buffer was closed
    uint64_t ChangeCount(uintptr_t buffer) const;
    // Whether any document is cached: with none, edits need not be followed.
    bool Watching() const { return !entries_.empty(); }
    bool PathToCheck(uintptr_t buffer) const;

    // Puts the lists of `source` in use when they were built from the same
    // text, parking the lists in use with their own document: true. False
    // otherwise; the lists in use then still belong to the document they
    // belonged to, until Built.
    bool TakeOut(const BookmarkSource& source, BookmarkLists lists);
    // Before a rebuild of `buffer` into the lists in use: lists of another
    // document are parked first, so the rebuild does not lose them.
    void Park(uintptr_t buffer, BookmarkLists lists);
    // After a rebuild of `source` into the lists in use.
    void Built(const BookmarkSource& source);

    uintptr_t owner() const { return owner_; }
    size_t DocumentCount() const { return entries_.size(); }
    void Clear();

private:
    struct Entry {
        explicit Entry(uint32_t capacity) : index(capacity), sorted(capacity) {}
        BookmarkSource source;
        uint64_t changes = 0;        // the buffer's count when built
        bool pathToCheck = false;
        EntryList index, sorted;
        bool cut = false;
    };
    typedef std::list<Entry>::iterator Place;

    Place EntryOf(uintptr_t buffer);
    bool Fresh(const Entry& entry, const BookmarkSource& source) const;
    void Trade(Entry& entry, BookmarkLists lists);
    void DropBeyondCapacity();

    size_t documents_;
    uint32_t listCapacity_;
    std::list<Entry> entries_;                   // the most recently used first
    std::map<uintptr_t, uint64_t> changes_;      // buffer -> change count
    std::map<uintptr_t, uintptr_t> bufferOf_;    // Scintilla document -> buffer, learned at builds
    // The document whose lists are in use, 0 for none. Its entry's own lists
    // are empty.
    uintptr_t owner_ = 0;
};
