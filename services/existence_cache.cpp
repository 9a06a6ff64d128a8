/*
 * Remembers each path's last test result in a list ordered by test time, with a map from path to
 * list position for lookup. A fresh hit returns without moving its entry; each new result goes
 * through Keep, which updates both containers together.
 */
#include "services/existence_cache.h"

// A capacity of 0 becomes 1, since Keep's eviction loop would otherwise pop from an empty list.
ExistenceCache::ExistenceCache(size_t capacity, uint64_t freshMs)
    : capacity_(capacity < 1 ? 1 : capacity), freshMs_(freshMs) {}

PathState ExistenceCache::StateOf(const std::wstring& path, uint64_t nowMs, const Test& test) {
    auto found = index_.find(path);
    // A clock that went back counts as stale: the path is tested again.
    if (found != index_.end() && nowMs >= found->second->testedAt && nowMs - found->second->testedAt < freshMs_)
        return found->second->state;
    PathState state = test(path);
    Keep(path, state, nowMs);
    return state;
}

void ExistenceCache::Note(const std::wstring& path, PathState state, uint64_t nowMs) { Keep(path, state, nowMs); }

void ExistenceCache::Clear() {
    index_.clear();
    entries_.clear();
}

void ExistenceCache::Keep(const std::wstring& path, PathState state, uint64_t nowMs) {
    auto found = index_.find(path);
    if (found != index_.end()) {
        entries_.erase(found->second);
        index_.erase(found);
    }
    while (entries_.size() >= capacity_) {
        // The index goes first: its key is read from the entry that pop_front destroys.
        index_.erase(entries_.front().path);
        entries_.pop_front();
    }
    entries_.push_back({path, state, nowMs});
    index_[path] = std::prev(entries_.end());
}
