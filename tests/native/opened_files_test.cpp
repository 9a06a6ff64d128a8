// The opened files waiting to be shown: kept once, forgotten on closing or
// when shown, the oldest forgotten beyond the capacity.
#include "services/opened_files.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the ids out in the order the container holds them, oldest first, so one comparison checks
// both content and order.
std::vector<uintptr_t> Kept(const OpenedFiles& files) { return {files.ids.begin(), files.ids.end()}; }

}  // namespace

// Id 0 stands for no file and is refused. Keeping 7 a second time leaves it in its old place: the
// result is 7, 9 and not 9, 7, so a repeat does not make an id any younger for the capacity limit.
TEST(OpenedFilesTest, KeepsEachIdOnceAndNeverNone) {
    OpenedFiles files;
    KeepOpenedFile(files, 7);
    KeepOpenedFile(files, 9);
    KeepOpenedFile(files, 7);
    KeepOpenedFile(files, 0);
    EXPECT_EQ((std::vector<uintptr_t>{7, 9}), Kept(files));
    EXPECT_TRUE(IsOpenedFileKept(files, 9));
    EXPECT_FALSE(IsOpenedFileKept(files, 0));
    EXPECT_FALSE(IsOpenedFileKept(files, 8));
}

// An id is taken, and thereby removed, only if it is kept and the reported and current ids are
// equal; otherwise the call returns false and the list stays as it was.
TEST(OpenedFilesTest, TakesAKeptIdOnlyWhenItIsCurrent) {
    struct Case {
        uintptr_t reported, current;
        bool taken;
        std::vector<uintptr_t> left;
    } cases[] = {
        {7, 7, true, {9}},
        {7, 9, false, {7, 9}},     // reported, but another document is shown
        {8, 8, false, {7, 9}},     // shown, but never kept (marked already)
        {0, 0, false, {7, 9}},
    };
    // Taking changes the list, so each case starts from a fresh 7, 9.
    for (const Case& c : cases) {
        OpenedFiles files;
        KeepOpenedFile(files, 7);
        KeepOpenedFile(files, 9);
        EXPECT_EQ(c.taken, TakeOpenedFileIfCurrent(files, c.reported, c.current)) << c.reported << "," << c.current;
        EXPECT_EQ(c.left, Kept(files)) << c.reported << "," << c.current;
    }
}

TEST(OpenedFilesTest, ForgetsAClosedFile) {
    OpenedFiles files;
    KeepOpenedFile(files, 3);
    KeepOpenedFile(files, 4);
    ForgetOpenedFile(files, 3);
    // Id 5 was never kept, so forgetting it does nothing.
    ForgetOpenedFile(files, 5);
    EXPECT_EQ((std::vector<uintptr_t>{4}), Kept(files));
    EXPECT_FALSE(TakeOpenedFileIfCurrent(files, 3, 3));
}

TEST(OpenedFilesTest, BeyondTheCapacityTheOldestIsForgotten) {
    OpenedFiles files;
    // Keeps ids 1 to 1002 with room for 1000: adding 1001 pushes out 1 and adding 1002 pushes out
    // 2, which leaves 3 at the front.
    for (uintptr_t id = 1; id <= kOpenedFilesCapacity + 2; ++id) KeepOpenedFile(files, id);
    EXPECT_EQ(kOpenedFilesCapacity, files.ids.size());
    EXPECT_FALSE(IsOpenedFileKept(files, 1));
    EXPECT_FALSE(IsOpenedFileKept(files, 2));
    EXPECT_TRUE(IsOpenedFileKept(files, 3));
    EXPECT_TRUE(IsOpenedFileKept(files, kOpenedFilesCapacity + 2));
    EXPECT_EQ(3u, files.ids.front());
    EXPECT_EQ(1000u, kOpenedFilesCapacity);
}
