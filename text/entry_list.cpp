/*
 * Keeps each entry as a slot in a deque that points by offset and length into one shared string of
 * names. Adding appends to both; dropping removes the slot and lowers the live byte count, and the
 * name's bytes stay until compaction rewrites the string. Sorting moves slots alone, so their
 * offsets stay good. An iteration starts with Rewind and runs through Next until the end.
 */
#include "text/entry_list.h"

#include <string.h>

#include <algorithm>
#include <utility>

namespace {

// Below this the store is never compacted: a short history's few hundred
// dropped bytes are not worth a copy.
const size_t kCompactFrom = 4096;

// Stops at the limit even without a terminator, so an overlong name is cut the same way when
// stored and when looked up.
size_t StoredLength(const char* name) {
    size_t length = 0;
    while (length < kEntryNameMaxLength && name[length] != '\0') ++length;
    return length;
}

}  // namespace

EntryList::EntryList(uint32_t capacity) : capacity_(capacity) {}

EntryList::~EntryList() { Clear(); }

bool EntryList::SameName(const Slot& slot, const char* name, size_t length) const {
    // Equal lengths are settled first, so memcmp stays within both names.
    return slot.length == length && memcmp(names_.data() + slot.offset, name, length) == 0;
}

// Only the count changes here; callers do this before the pop, while the slot still exists.
void EntryList::Forget(const Slot& slot) { liveBytes_ -= slot.length; }

void EntryList::CompactIfMostlyDropped() {
    // With 5000 bytes stored, 2400 live ones lead to a copy (5000 > 4800) and 2500 do not. Waiting
    // until more than half is dropped keeps copies rare.
    if (names_.size() < kCompactFrom || names_.size() <= 2 * liveBytes_) return;
    std::string kept;
    kept.reserve(liveBytes_);
    for (Slot& slot : slots_) {
        size_t offset = kept.size();
        // Reads at the slot's old offset, so the new one may be set only afterwards.
        kept.append(names_, slot.offset, slot.length);
        slot.offset = offset;
    }
    names_.swap(kept);
}

// Does not look for an equal name, so duplicates can stand side by side; Set is the way to replace
// a value.
void EntryList::Add(const char* name, int32_t value) {
    if (!name) return;
    const size_t length = StoredLength(name);
    slots_.push_back(Slot{names_.size(), static_cast<uint32_t>(length), value});
    names_.append(name, length);
    liveBytes_ += length;
    // The count never exceeds the capacity before an Add, so one drop from the front is enough.
    // With a capacity of 0 the new entry itself goes.
    if (slots_.size() > capacity_) {
        Forget(slots_.front());
        slots_.pop_front();
        CompactIfMostlyDropped();
    }
}

// Searches from the front, so among equal names the oldest wins, or the newest once SortByName has
// run. A stored -1 reads the same as no entry.
int32_t EntryList::Find(const char* name) const {
    if (!name) return -1;
    const size_t length = StoredLength(name);
    for (const Slot& slot : slots_) {
        if (SameName(slot, name, length)) return slot.value;
    }
    return -1;
}

void EntryList::Set(const char* name, int32_t value) {
    if (!name) return;
    const size_t length = StoredLength(name);
    for (Slot& slot : slots_) {
        if (SameName(slot, name, length)) {
            slot.value = value;
            return;
        }
    }
    // A name not found becomes the newest entry, which in a full list pushes out the front one.
    Add(name, value);
}

bool EntryList::GetAt(int32_t position, std::string* name, int32_t* value) const {
    if (position < 0 || static_cast<size_t>(position) >= slots_.size()) return false;
    const Slot& slot = slots_[static_cast<size_t>(position)];
    if (name) name->assign(names_, slot.offset, slot.length);
    if (value) *value = slot.value;
    return true;
}

NamedEntry EntryList::EntryAt(int32_t position, bool* missing) const {
    // Zeroing supplies the terminator, as a stored name is at least one byte shorter than the
    // array. A position without an entry returns this zeroed value.
    NamedEntry entry = {};
    bool absent = true;
    if (position >= 0 && static_cast<size_t>(position) < slots_.size()) {
        const Slot& slot = slots_[static_cast<size_t>(position)];
        memcpy(entry.name, names_.data() + slot.offset, slot.length);
        entry.value = slot.value;
        absent = false;
    }
    if (missing) *missing = absent;
    return entry;
}

void EntryList::RemoveNewest(uint32_t n) {
    // An `n` above the count just empties the list.
    for (uint32_t i = 0; i < n && !slots_.empty(); ++i) {
        Forget(slots_.back());
        slots_.pop_back();
    }
    CompactIfMostlyDropped();
}

uint32_t EntryList::Count() const { return static_cast<uint32_t>(slots_.size()); }

void EntryList::Clear() {
    slots_.clear();
    names_.clear();
    liveBytes_ = 0;
}

void EntryList::CopyFrom(const EntryList& other) {
    if (&other == this) return;
    // Offsets are copied as they are, so names_ must come along whole, dropped bytes included.
    // This list's own iteration state stays.
    slots_ = other.slots_;
    names_ = other.names_;
    liveBytes_ = other.liveBytes_;
    capacity_ = other.capacity_;
}

// For example (a,1), (x,2), (a,3) is reversed to (a,3), (x,2), (a,1) and sorted to (a,3), (a,1),
// (x,2).
void EntryList::SortByName() {
    if (slots_.size() < 2) return;
    // Reversing first and then sorting stably puts equal names in the reverse
    // of their former order: the one nearer the newest end comes first. Names
    // hold no zero byte, so comparing their bytes unsigned, the shorter first
    // on a tie, is the C string comparison.
    std::reverse(slots_.begin(), slots_.end());
    // Stays valid throughout the sort, which never touches names_.
    const char* bytes = names_.data();
    std::stable_sort(slots_.begin(), slots_.end(), [bytes](const Slot& a, const Slot& b) {
        int order = memcmp(bytes + a.offset, bytes + b.offset, std::min(a.length, b.length));
        return order != 0 ? order < 0 : a.length < b.length;
    });
}

void EntryList::Swap(EntryList& other) {
    slots_.swap(other.slots_);
    names_.swap(other.names_);
    std::swap(liveBytes_, other.liveBytes_);
    std::swap(capacity_, other.capacity_);
    std::swap(iterating_, other.iterating_);
    std::swap(iterationPosition_, other.iterationPosition_);
}

const char* EntryList::NameAt(int32_t position, size_t* length) const {
    *length = 0;
    if (position < 0 || static_cast<size_t>(position) >= slots_.size()) return nullptr;
    const Slot& slot = slots_[static_cast<size_t>(position)];
    *length = slot.length;
    // No terminator follows: the next stored name may begin right after, so callers must go by
    // `*length`.
    return names_.data() + slot.offset;
}

void EntryList::Rewind() {
    iterationPosition_ = 0;
    iterating_ = true;
}

bool EntryList::Next(std::string* name, int32_t* value) {
    if (!iterating_) return false;
    if (iterationPosition_ >= slots_.size()) {
        // Once the end is reached, entries added later are not handed out until Rewind is called.
        iterating_ = false;
        return false;
    }
    bool found = GetAt(static_cast<int32_t>(iterationPosition_), name, value);
    ++iterationPosition_;
    return found;
}
