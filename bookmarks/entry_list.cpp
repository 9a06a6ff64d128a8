#include "bookmarks/entry_list.h"

#include <string.h>

#include <algorithm>

namespace {

// Stored and looked-up names are cut at the same length, so an overlong name is still found, and
// names that differ only beyond the cut count as equal.
size_t StoredLength(const char* name) {
    size_t length = 0;
    while (length < kEntryNameMaxLength && name[length] != '\0') ++length;
    return length;
}

bool SameName(const NamedEntry& entry, const char* name) {
    size_t length = StoredLength(name);
    return memcmp(entry.name, name, length) == 0 && entry.name[length] == '\0';
}

NamedEntry MakeEntry(const char* name, int32_t value) {
    NamedEntry entry;
    memset(entry.name, 0, sizeof entry.name);
    memcpy(entry.name, name, StoredLength(name));
    entry.value = value;
    return entry;
}

}  // namespace

EntryList::EntryList(uint32_t capacity) : capacity_(capacity) {}

EntryList::~EntryList() { Clear(); }

void EntryList::Add(const char* name, int32_t value) {
    if (!name) return;
    entries_.push_back(MakeEntry(name, value));
    if (entries_.size() > capacity_) entries_.pop_front();
}

int32_t EntryList::Find(const char* name) const {
    if (!name) return -1;
    for (const NamedEntry& entry : entries_) {
        if (SameName(entry, name)) return entry.value;
    }
    return -1;
}

void EntryList::Set(const char* name, int32_t value) {
    if (!name) return;
    for (NamedEntry& entry : entries_) {
        if (SameName(entry, name)) {
            entry.value = value;
            return;
        }
    }
    Add(name, value);
}

bool EntryList::GetAt(int32_t position, std::string* name, int32_t* value) const {
    bool missing = true;
    NamedEntry entry = EntryAt(position, &missing);
    if (missing) return false;
    if (name) *name = entry.name;
    if (value) *value = entry.value;
    return true;
}

NamedEntry EntryList::EntryAt(int32_t position, bool* missing) const {
    NamedEntry entry = {};
    bool absent = true;
    if (position >= 0 && static_cast<uint32_t>(position) < entries_.size()) {
        auto it = entries_.begin();
        std::advance(it, position);
        entry = *it;
        absent = false;
    }
    if (missing) *missing = absent;
    return entry;
}

void EntryList::RemoveNewest(uint32_t n) {
    for (uint32_t i = 0; i < n && !entries_.empty(); ++i) entries_.pop_back();
}

uint32_t EntryList::Count() const { return static_cast<uint32_t>(entries_.size()); }

void EntryList::Clear() { entries_.clear(); }

void EntryList::CopyFrom(const EntryList& other) {
    if (&other == this) return;
    Clear();
    for (const NamedEntry& entry : other.entries_) entries_.push_back(entry);
    capacity_ = other.capacity_;
}

void EntryList::SortByName() {
    if (entries_.size() < 2) return;
    // Reversing first and then sorting stably puts equal names in the reverse
    // of their former order: the one nearer the newest end comes first.
    entries_.reverse();
    entries_.sort([](const NamedEntry& a, const NamedEntry& b) { return strcmp(a.name, b.name) < 0; });
}

void EntryList::Rewind() {
    iterationPosition_ = 0;
    iterating_ = true;
}

bool EntryList::Next(std::string* name, int32_t* value) {
    if (!iterating_) return false;
    if (iterationPosition_ >= entries_.size()) {
        iterating_ = false;
        return false;
    }
    bool found = GetAt(static_cast<int32_t>(iterationPosition_), name, value);
    ++iterationPosition_;
    return found;
}
