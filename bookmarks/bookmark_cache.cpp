/*
 * Decides whether a document's lists can be reused by comparing change counts, and moves lists in
 * and out of use by swapping. Built stamps an entry with its buffer's count. Edits arrive by
 * Scintilla document, are mapped to a buffer and raise that count, so a later TakeOut sees the
 * difference and refuses. A rebuild must call Park before it overwrites the lists in use and Built
 * afterwards.
 */
#include "bookmarks/bookmark_cache.h"

#include <utility>

void BookmarkCache::NoteEdit(uintptr_t document) {
    // A document no build has registered is ignored: it has no entry that could go stale.
    auto found = bufferOf_.find(document);
    if (found != bufferOf_.end()) ++changes_[found->second];
}

void BookmarkCache::NoteBufferChanged(uintptr_t buffer) { ++changes_[buffer]; }

void BookmarkCache::NotePathMayHaveChanged(uintptr_t buffer) {
    Place entry = EntryOf(buffer);
    if (entry != entries_.end()) entry->pathToCheck = true;
}

void BookmarkCache::Forget(uintptr_t buffer) {
    Place entry = EntryOf(buffer);
    if (entry != entries_.end()) {
        // The mapping goes first, since its key is read from the entry.
        bufferOf_.erase(entry->source.document);
        entries_.erase(entry);
    }
    changes_.erase(buffer);
    // The lists in use stay as they are; they belong to no document now.
    if (owner_ == buffer) owner_ = 0;
}

uint64_t BookmarkCache::ChangeCount(uintptr_t buffer) const {
    auto found = changes_.find(buffer);
    return found == changes_.end() ? 0 : found->second;
}

bool BookmarkCache::PathToCheck(uintptr_t buffer) const {
    for (const Entry& entry : entries_)
        if (entry.source.buffer == buffer) return entry.pathToCheck;
    return false;
}

BookmarkCache::Place BookmarkCache::EntryOf(uintptr_t buffer) {
    for (Place entry = entries_.begin(); entry != entries_.end(); ++entry)
        if (entry->source.buffer == buffer) return entry;
    return entries_.end();
}

bool BookmarkCache::Fresh(const Entry& entry, const BookmarkSource& source) const {
    // The path counts only while flagged; otherwise the caller may leave it empty.
    return entry.changes == ChangeCount(source.buffer) && entry.source.document == source.document &&
           entry.source.codePage == source.codePage && (!entry.pathToCheck || entry.source.path == source.path);
}

// BookmarkLists holds references, so the swap reaches the caller's lists although the struct is
// passed by value.
void BookmarkCache::Trade(Entry& entry, BookmarkLists lists) {
    entry.index.Swap(lists.index);
    entry.sorted.Swap(lists.sorted);
    std::swap(entry.cut, lists.cut);
}

void BookmarkCache::Park(uintptr_t buffer, BookmarkLists lists) {
    if (owner_ == 0 || owner_ == buffer) return;
    Place entry = EntryOf(owner_);
    if (entry != entries_.end()) Trade(*entry, lists);
    owner_ = 0;
}

bool BookmarkCache::TakeOut(const BookmarkSource& source, BookmarkLists lists) {
    Place entry = EntryOf(source.buffer);
    // Checked before anything moves, so a refusal leaves lists and owner untouched.
    if (entry == entries_.end() || !Fresh(*entry, source)) return false;
    // With A in use and B wanted, this puts A's lists into A's entry and leaves empty ones in use;
    // the trade below then brings in B's and leaves B's entry empty.
    Park(source.buffer, lists);
    if (owner_ != source.buffer) {
        // Lists that belong to no document (never built, or closed) go.
        lists.index.Clear();
        lists.sorted.Clear();
        lists.cut = false;
        Trade(*entry, lists);
    }
    owner_ = source.buffer;
    entry->pathToCheck = false;
    entries_.splice(entries_.begin(), entries_, entry);
    return true;
}

void BookmarkCache::Built(const BookmarkSource& source) {
    Place entry = EntryOf(source.buffer);
    if (entry == entries_.end()) {
        entries_.emplace_front(listCapacity_);
        entry = entries_.begin();
    } else {
        entries_.splice(entries_.begin(), entries_, entry);
        // The buffer may show another Scintilla document now, so the old mapping is dropped before
        // the source is replaced.
        bufferOf_.erase(entry->source.document);
        // The lists in use hold the new build; the old ones go.
        entry->index.Clear();
        entry->sorted.Clear();
    }
    entry->source = source;
    entry->changes = ChangeCount(source.buffer);
    entry->pathToCheck = false;
    bufferOf_[source.document] = source.buffer;
    owner_ = source.buffer;
    DropBeyondCapacity();
}

void BookmarkCache::DropBeyondCapacity() {
    while (entries_.size() > documents_) {
        Entry& oldest = entries_.back();
        if (oldest.source.buffer == owner_) break;
        bufferOf_.erase(oldest.source.document);
        // The count can restart at 0, because no entry is left to compare with it.
        changes_.erase(oldest.source.buffer);
        entries_.pop_back();
    }
}

void BookmarkCache::Clear() {
    entries_.clear();
    changes_.clear();
    bufferOf_.clear();
    // With no owner, a later Park won't file the lists still in use under a document.
    owner_ = 0;
}
