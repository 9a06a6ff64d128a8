// The cache of built bookmark lists: the change counts, the trade of the
// lists in use, and the bound of documents.
#include "bookmarks/bookmark_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BookmarkSource Source(uintptr_t buffer, uintptr_t document, int32_t codePage = 65001, const char* path = "p") {
    BookmarkSource source;
    source.buffer = buffer;
    source.document = document;
    source.codePage = codePage;
    source.path = path;
    return source;
}

class BookmarkCacheTest : public ::testing::Test {
protected:
    BookmarkCacheTest() : cache_(3, 100) {}
    BookmarkLists Lists() { return BookmarkLists{index_, sorted_, cut_}; }
    // A rebuild of `buffer` into the lists in use: one entry named after it.
    void Build(uintptr_t buffer, uintptr_t document, int32_t codePage = 65001) {
        cache_.Park(buffer, Lists());
        index_.Clear();
        sorted_.Clear();
        index_.Add(("b" + std::to_string(buffer)).c_str(), static_cast<int32_t>(buffer));
        sorted_.CopyFrom(index_);
        cut_ = buffer % 2 == 0;
        cache_.Built(Source(buffer, document, codePage));
    }
    std::string InUse() {
        std::string name;
        int32_t value = 0;
        return index_.GetAt(0, &name, &value) ? name + (cut_ ? " cut" : "") : "none";
    }

    BookmarkCache cache_;
    EntryList index_{100}, sorted_{100};
    bool cut_ = false;
};

}  // namespace

TEST_F(BookmarkCacheTest, AnUnchangedDocumentGetsItsListsBack) {
    Build(1, 11);
    Build(2, 12);
    EXPECT_EQ("b2 cut", InUse());
    EXPECT_TRUE(cache_.TakeOut(Source(1, 11), Lists()));
    EXPECT_EQ("b1", InUse());
    EXPECT_EQ(1u, cache_.owner());
    EXPECT_TRUE(cache_.TakeOut(Source(2, 12), Lists()));
    EXPECT_EQ("b2 cut", InUse());
    EXPECT_TRUE(cache_.TakeOut(Source(2, 12), Lists()));   // already in use
    EXPECT_EQ("b2 cut", InUse());
    EXPECT_EQ(100u, index_.capacity());
}

// Each insertion or deletion in a Scintilla document counts for the buffer
// built from it, and the editor's report of a whole-buffer change counts too.
TEST_F(BookmarkCacheTest, ChangesMakeAListStale) {
    struct Case {
        const char* what;
        void (*change)(BookmarkCache&);
        bool fresh;
    } cases[] = {
        {"nothing", [](BookmarkCache&) {}, true},
        {"an edit of its document", [](BookmarkCache& c) { c.NoteEdit(11); }, false},
        {"an edit of another document", [](BookmarkCache& c) { c.NoteEdit(12); }, true},
        {"an edit of an unknown document", [](BookmarkCache& c) { c.NoteEdit(99); }, true},
        {"a whole-buffer change", [](BookmarkCache& c) { c.NoteBufferChanged(1); }, false},
        {"another buffer's change", [](BookmarkCache& c) { c.NoteBufferChanged(2); }, true},
        {"a save (same path)", [](BookmarkCache& c) { c.NotePathMayHaveChanged(1); }, true},
        {"closing it", [](BookmarkCache& c) { c.Forget(1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cache_.Clear();
        Build(1, 11);
        Build(2, 12);
        const uint64_t before = cache_.ChangeCount(1);
        c.change(cache_);
        EXPECT_EQ(c.fresh, cache_.TakeOut(Source(1, 11), Lists()));
        EXPECT_EQ(c.fresh ? "b1" : "b2 cut", InUse());
        if (!c.fresh && std::string(c.what) != "closing it") {
            EXPECT_EQ(before + 1, cache_.ChangeCount(1));
        }
    }
}

TEST_F(BookmarkCacheTest, AnotherDocumentCodePageOrPathIsNoMatch) {
    Build(1, 11, 936);
    Build(2, 12);
    EXPECT_FALSE(cache_.TakeOut(Source(1, 13, 936), Lists()));   // the view shows another document
    EXPECT_FALSE(cache_.TakeOut(Source(1, 11, 65001), Lists()));
    EXPECT_EQ("b2 cut", InUse());
    cache_.NotePathMayHaveChanged(1);
    EXPECT_TRUE(cache_.PathToCheck(1));
    EXPECT_FALSE(cache_.TakeOut(Source(1, 11, 936, "renamed"), Lists()));
    EXPECT_TRUE(cache_.TakeOut(Source(1, 11, 936, "p"), Lists()));
    EXPECT_FALSE(cache_.PathToCheck(1));
}

// A rebuild of a document never costs another its lists; beyond the bound
// the least recently shown document goes.
TEST_F(BookmarkCacheTest, KeepsTheLastShownDocuments) {
    Build(1, 11);
    Build(2, 12);
    Build(3, 13);
    EXPECT_TRUE(cache_.TakeOut(Source(1, 11), Lists()));   // 1 shown again: 2 is now the oldest
    Build(4, 14);
    EXPECT_EQ(3u, cache_.DocumentCount());
    EXPECT_FALSE(cache_.TakeOut(Source(2, 12), Lists()));
    EXPECT_TRUE(cache_.TakeOut(Source(3, 13), Lists()));
    EXPECT_EQ("b3", InUse());
    EXPECT_TRUE(cache_.TakeOut(Source(1, 11), Lists()));
    EXPECT_EQ("b1", InUse());
    EXPECT_TRUE(cache_.TakeOut(Source(4, 14), Lists()));
    EXPECT_EQ("b4 cut", InUse());
    EXPECT_TRUE(cache_.Watching());
    cache_.Clear();
    EXPECT_FALSE(cache_.Watching());
}

// Lists that belong to no document (never built, or its buffer closed) are
// not handed to one.
TEST_F(BookmarkCacheTest, ListsOfNoDocumentAreDropped) {
    Build(1, 11);
    Build(2, 12);
    cache_.Forget(2);
    EXPECT_EQ(0u, cache_.owner());
    EXPECT_TRUE(cache_.TakeOut(Source(1, 11), Lists()));
    EXPECT_EQ("b1", InUse());
    Build(3, 13);
    EXPECT_TRUE(cache_.TakeOut(Source(1, 11), Lists()));
    EXPECT_EQ(1u, index_.Count());
    EXPECT_FALSE(cache_.TakeOut(Source(2, 12), Lists()));
}
