// A list of (name, integer) pairs in the order they were added, with a
// capacity beyond which the oldest pair is dropped. Serves the history (100
// entries) and a document's bookmarks (up to 100,000): the names are kept
// back to back in one store, and an entry is reached by its place at once.
#pragma once

#include "text/path_text.h"

#include <stddef.h>
#include <stdint.h>

#include <deque>
#include <string>

// Room for a bookmark index key: a name of up to 255 bytes, a space and any
// path the editor reports.
const size_t kEntryNameSize = 256 + kPathTextSize;

struct NamedEntry {
    char name[kEntryNameSize];  // zero-terminated, at most kEntryNameMaxLength bytes of text
    int32_t value;
};

// A name as the list stores it: its first kEntryNameMaxLength bytes at most, so that every
// stored name keeps its terminator. Find and Set compare against this form, so
// a longer name still finds the entry that Add made for it.
const size_t kEntryNameMaxLength = kEntryNameSize - 1;

class EntryList {
public:
    explicit EntryList(uint32_t capacity);
    ~EntryList();

    void Add(const char* name, int32_t value);
    int32_t Find(const char* name) const;
    void Set(const char* name, int32_t value);
    bool GetAt(int32_t position, std::string* name, int32_t* value) const;
    NamedEntry EntryAt(int32_t position, bool* missing) const;
    void RemoveNewest(uint32_t n);
    uint32_t Count() const;
    void Clear();
    void CopyFrom(const EntryList& other);
    void SortByName();
    // The two lists trade their entries, capacities and iterations.
    void Swap(EntryList& other);
    // The stored name at `position` without a copy, valid until the list
    // changes; null (and `*length` 0) when there is no entry there.
    const char* NameAt(int32_t position, size_t* length) const;
    void Rewind();
    bool Next(std::string* name, int32_t* value);

    uint32_t capacity() const { return capacity_; }
    bool iterating() const { return iterating_; }

private:
    // An entry: where its name stands in names_, and its value.
    struct Slot {
        size_t offset;
        uint32_t length;
        int32_t value;
    };
    bool SameName(const Slot& slot, const char* name, size_t length) const;
    void Forget(const Slot& slot);
    void CompactIfMostlyDropped();

    std::deque<Slot> slots_;     // oldest first
    // The names' bytes, without terminators. Dropped entries leave their
    // bytes behind until they outweigh the live ones.
    std::string names_;
    size_t liveBytes_ = 0;
    uint32_t capacity_;
    bool iterating_ = false;
    // Counted from the oldest entry, so that a change of the list during an
    // iteration can make Next yield a wrong entry but never a freed one.
    uint32_t iterationPosition_ = 0;
};
