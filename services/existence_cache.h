// What the file system last said about the paths that links resolve to, so
// that the margin tests each path at most once in a while, with a bounded
// number of entries.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <list>
#include <string>
#include <unordered_map>

enum class PathState {
    Exists,     // a file, a folder, or a shortcut twin
    Missing,
    Unreachable // on a share or a remote drive: never tested on the editor's thread
};

const size_t kExistenceCacheCapacity = 10000;
const uint64_t kExistenceFreshMs = 2000;

class ExistenceCache {
public:
    typedef std::function<PathState(const std::wstring& path)> Test;

    explicit ExistenceCache(size_t capacity = kExistenceCacheCapacity, uint64_t freshMs = kExistenceFreshMs);

    // The state of `path` at `nowMs`: the cached one when it was tested less
    // than freshMs before, else what `test` says now, kept. When the cache is
    // full, the entry tested longest ago makes room.
    PathState StateOf(const std::wstring& path, uint64_t nowMs, const Test& test);
    // What is known now without a test (a file just created), kept as tested.
    void Note(const std::wstring& path, PathState state, uint64_t nowMs);
    void Clear();
    size_t Size() const { return entries_.size(); }
    bool Holds(const std::wstring& path) const { return index_.count(path) != 0; }

private:
    struct Entry {
        std::wstring path;
        PathState state;
        uint64_t testedAt;
    };
    void Keep(const std::wstring& path, PathState state, uint64_t nowMs);

    size_t capacity_;
    uint64_t freshMs_;
    std::list<Entry> entries_;   // the oldest test first
    std::unordered_map<std::wstring, std::list<Entry>::iterator> index_;
};
