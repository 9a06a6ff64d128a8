#include "services/existence_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A file system whose answers the test sets, counting its tests.
struct FakeFiles {
    std::map<std::wstring, PathState> states;
    std::map<std::wstring, int> tests;
    ExistenceCache::Test Test() {
        return [this](const std::wstring& path) {
            ++tests[path];
            auto found = states.find(path);
            return found == states.end() ? PathState::Missing : found->second;
        };
    }
};

}  // namespace

// Within two seconds of its test a path is answered from the cache, whatever
// the file system does meanwhile; from then on it is tested again.
TEST(ExistenceCacheTest, EachPathIsTestedAtMostOnceInTwoSeconds) {
    FakeFiles files;
    ExistenceCache cache;
    const std::wstring path = L"C:\\notes\\plan.txt";
    EXPECT_EQ(PathState::Missing, cache.StateOf(path, 1000, files.Test()));
    files.states[path] = PathState::Exists;
    struct Step {
        uint64_t now;
        PathState state;
        int tests;
    } steps[] = {
        {1000, PathState::Missing, 1},
        {2999, PathState::Missing, 1},
        {3000, PathState::Exists, 2},   // 2000 ms after the test
        {4999, PathState::Exists, 2},
        {5000, PathState::Exists, 3},
        {900, PathState::Exists, 4},    // a clock that went back: tested again
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.state, cache.StateOf(path, step.now, files.Test())) << step.now;
        EXPECT_EQ(step.tests, files.tests[path]) << step.now;
    }
    EXPECT_EQ(1u, cache.Size());
}

TEST(ExistenceCacheTest, UnreachablePathsAreKeptAsTheTestSaysAndNotedOnesAsTold) {
    FakeFiles files;
    ExistenceCache cache;
    files.states[L"\\\\server\\share\\a.txt"] = PathState::Unreachable;
    EXPECT_EQ(PathState::Unreachable, cache.StateOf(L"\\\\server\\share\\a.txt", 0, files.Test()));
    EXPECT_EQ(PathState::Unreachable, cache.StateOf(L"\\\\server\\share\\a.txt", 10, files.Test()));
    EXPECT_EQ(1, files.tests[L"\\\\server\\share\\a.txt"]);

    // A file created just now: known without a test, from that moment on.
    EXPECT_EQ(PathState::Missing, cache.StateOf(L"C:\\new.txt", 0, files.Test()));
    cache.Note(L"C:\\new.txt", PathState::Exists, 500);
    EXPECT_EQ(PathState::Exists, cache.StateOf(L"C:\\new.txt", 2499, files.Test()));
    EXPECT_EQ(1, files.tests[L"C:\\new.txt"]);
    EXPECT_EQ(PathState::Missing, cache.StateOf(L"C:\\new.txt", 2500, files.Test()));
}

// Full, the cache makes room by dropping the entry tested longest ago; a
// path tested again counts as tested last.
TEST(ExistenceCacheTest, TheBoundDropsTheOldestTest) {
    FakeFiles files;
    ExistenceCache cache(3);
    cache.StateOf(L"a", 0, files.Test());
    cache.StateOf(L"b", 1, files.Test());
    cache.StateOf(L"c", 2, files.Test());
    cache.StateOf(L"a", 2001, files.Test());   // stale: tested again, now the newest
    cache.StateOf(L"d", 2002, files.Test());
    EXPECT_EQ(3u, cache.Size());
    EXPECT_TRUE(cache.Holds(L"a"));
    EXPECT_FALSE(cache.Holds(L"b"));
    EXPECT_TRUE(cache.Holds(L"c"));
    EXPECT_TRUE(cache.Holds(L"d"));

    ExistenceCache bounded;
    for (int i = 0; i < 10050; ++i) bounded.StateOf(std::to_wstring(i), 100, files.Test());
    EXPECT_EQ(kExistenceCacheCapacity, bounded.Size());
    EXPECT_FALSE(bounded.Holds(L"49"));
    EXPECT_TRUE(bounded.Holds(L"50"));
    EXPECT_TRUE(bounded.Holds(L"10049"));
    bounded.Clear();
    EXPECT_EQ(0u, bounded.Size());
}
