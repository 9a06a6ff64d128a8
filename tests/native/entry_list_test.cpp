/*
 * Pins the behaviour of EntryList, a bounded list of names and values kept from oldest to newest,
 * which drops its oldest entry when an addition finds it full. ListOf builds a list through Add
 * and Contents reads it back through GetAt, so whole lists can be compared as vectors of pairs.
 * The iteration is state of the list itself: Rewind starts it and Next advances it until it
 * returns false. The closing tests check the same rules at scale, against a plain vector and on a
 * list of 100,000 entries.
 */
#include "text/entry_list.h"

#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

namespace {

typedef std::vector<std::pair<std::string, int32_t>> Entries;

// Reads by position instead of Rewind and Next, so looking at a list does not disturb its
// iteration.
Entries Contents(const EntryList& list) {
    Entries out;
    for (int32_t i = 0; i < static_cast<int32_t>(list.Count()); ++i) {
        std::string name;
        int32_t value = 0;
        EXPECT_TRUE(list.GetAt(i, &name, &value));
        out.emplace_back(name, value);
    }
    return out;
}

// Goes through Add, so giving more entries than the capacity leaves just the newest ones.
EntryList ListOf(const Entries& entries, uint32_t capacity = 100) {
    EntryList list(capacity);
    for (const auto& e : entries) list.Add(e.first.c_str(), e.second);
    return list;
}

}  // namespace

TEST(EntryListTest, TheHundredAndFirstAddDropsTheOldest) {
    EntryList list(100);
    // With A1 to A101 added to a list of 100, A1 is dropped: position 0 holds A2 and position 99
    // holds A101.
    for (int i = 1; i <= 101; ++i) list.Add(("A" + std::to_string(i)).c_str(), i);
    ASSERT_EQ(100u, list.Count());
    std::string name;
    int32_t value = 0;
    ASSERT_TRUE(list.GetAt(0, &name, &value));
    EXPECT_EQ("A2", name);
    EXPECT_EQ(2, value);
    ASSERT_TRUE(list.GetAt(99, &name, &value));
    EXPECT_EQ("A101", name);
    EXPECT_EQ(101, value);
    EXPECT_EQ(-1, list.Find("A1"));
}

TEST(EntryListTest, AddWithoutANameDoesNothing) {
    EntryList list(3);
    list.Add(nullptr, 5);
    EXPECT_EQ(0u, list.Count());
}

TEST(EntryListTest, FindAndSetTakeTheOlderOfTwoEqualNames) {
    EntryList list = ListOf({{"x", 1}, {"y", 2}, {"x", 3}});
    // Find returns the stored value, not the position: the older "x" is at position 0 but yields
    // 1. An absent name yields -1, which a stored -1 would look like too.
    EXPECT_EQ(1, list.Find("x"));
    EXPECT_EQ(-1, list.Find("z"));
    EXPECT_EQ(-1, list.Find(""));
    list.Set("x", 9);
    EXPECT_EQ((Entries{{"x", 9}, {"y", 2}, {"x", 3}}), Contents(list));
}

TEST(EntryListTest, SetOfAnAbsentNameOnAFullListDropsTheOldest) {
    EntryList list = ListOf({{"a", 1}, {"b", 2}, {"c", 3}}, 3);
    // Setting an absent name works like Add, including the drop: "a" goes and "d" becomes the
    // newest.
    list.Set("d", 4);
    EXPECT_EQ((Entries{{"b", 2}, {"c", 3}, {"d", 4}}), Contents(list));
}

TEST(EntryListTest, PositionsOutsideTheListAreNotFound) {
    EntryList empty(100);
    EntryList two = ListOf({{"a", 1}, {"b", 2}});
    struct Case { const EntryList* list; int32_t position; };
    // Covers one below the start, one past the end, far past it, and an empty list, where even
    // position 0 is outside.
    for (Case c : {Case{&two, -1}, Case{&two, 2}, Case{&two, 1000}, Case{&empty, 0}, Case{&empty, -1}}) {
        std::string name = "untouched";
        int32_t value = 77;
        EXPECT_FALSE(c.list->GetAt(c.position, &name, &value)) << c.position;
        EXPECT_EQ("untouched", name);
        EXPECT_EQ(77, value);
        // Starts as the opposite of the expected answer, so EntryAt has to write the flag; the
        // successful call below starts from true for the same reason.
        bool missing = false;
        c.list->EntryAt(c.position, &missing);
        EXPECT_TRUE(missing) << c.position;
    }
    bool missing = true;
    NamedEntry entry = two.EntryAt(1, &missing);
    EXPECT_FALSE(missing);
    EXPECT_STREQ("b", entry.name);
    EXPECT_EQ(2, entry.value);
}

TEST(EntryListTest, RemoveNewestTakesFromTheNewEnd) {
    EntryList list = ListOf({{"A", 1}, {"B", 2}, {"C", 3}});
    list.RemoveNewest(2);
    EXPECT_EQ((Entries{{"A", 1}}), Contents(list));
    list.RemoveNewest(5);  // more than it holds: empties it, nothing worse
    EXPECT_EQ(0u, list.Count());
}

// Among equal names the newest comes first: b=1, a=2, b=3 sorts to a=2, b=3, b=1. The run of three
// shows that the whole run is reversed, not just neighbours swapped.
TEST(EntryListTest, SortPutsEqualNamesInReverseOfTheirOrder) {
    EntryList list = ListOf({{"b", 1}, {"a", 2}, {"b", 3}});
    list.SortByName();
    EXPECT_EQ((Entries{{"a", 2}, {"b", 3}, {"b", 1}}), Contents(list));

    EntryList three = ListOf({{"k", 1}, {"k", 2}, {"k", 3}, {"j", 4}});
    three.SortByName();
    EXPECT_EQ((Entries{{"j", 4}, {"k", 3}, {"k", 2}, {"k", 1}}), Contents(three));
}

TEST(EntryListTest, SortComparesUnsignedBytes) {
    // 0xB0 is 176 as an unsigned byte and sorts behind "z" (122); as a signed char it would be
    // negative and come first. Upper case sorts before lower case because "A" is 65 and "a" is 97.
    EntryList list = ListOf({{"\xB0\xA1", 1}, {"zeta", 2}, {"Alpha", 3}, {"alpha", 4}});
    list.SortByName();
    EXPECT_EQ((Entries{{"Alpha", 3}, {"alpha", 4}, {"zeta", 2}, {"\xB0\xA1", 1}}), Contents(list));
}

TEST(EntryListTest, SortOfFewerThanTwoEntriesChangesNothing) {
    EntryList one = ListOf({{"q", 1}});
    one.SortByName();
    EXPECT_EQ((Entries{{"q", 1}}), Contents(one));
    EntryList none(4);
    none.SortByName();
    EXPECT_EQ(0u, none.Count());
}

TEST(EntryListTest, CopyFromCopiesEveryEntryAndTheCapacity) {
    EntryList source(100);
    for (int i = 0; i < 100; ++i) source.Add(("n" + std::to_string(i)).c_str(), i);
    EntryList copy(100);
    copy.Add("old", 1);
    // The copy replaces what the target held, so "old" must be gone.
    copy.CopyFrom(source);
    EXPECT_EQ(Contents(source), Contents(copy));
    EXPECT_EQ(100u, copy.capacity());

    EntryList small = ListOf({{"a", 1}, {"b", 2}, {"c", 3}}, 3);
    EntryList big(50);
    big.CopyFrom(small);
    EXPECT_EQ(3u, big.capacity());
    // The target was made for 50 entries but took over the capacity of 3, so this addition drops
    // "a".
    big.Add("d", 4);
    EXPECT_EQ((Entries{{"b", 2}, {"c", 3}, {"d", 4}}), Contents(big));
}

// The position of an iteration is not part of what is copied: the source goes on with its own, and
// the copy does not start one.
TEST(EntryListTest, CopyFromLeavesBothIterationsAlone) {
    EntryList source = ListOf({{"a", 1}});
    EntryList copy(10);
    EXPECT_FALSE(copy.iterating());
    copy.CopyFrom(source);
    EXPECT_FALSE(copy.iterating());
    source.Rewind();
    copy.CopyFrom(source);
    EXPECT_TRUE(source.iterating());
    EXPECT_FALSE(copy.iterating());
}

TEST(EntryListTest, IterationYieldsOldestFirstThenStops) {
    EntryList list = ListOf({{"a", 1}, {"b", 2}});
    std::string name;
    int32_t value = 0;
    EXPECT_FALSE(list.Next(&name, &value));  // no Rewind yet
    list.Rewind();
    EXPECT_TRUE(list.iterating());
    ASSERT_TRUE(list.Next(&name, &value));
    EXPECT_EQ("a", name);
    EXPECT_EQ(1, value);
    ASSERT_TRUE(list.Next(&name, &value));
    EXPECT_EQ("b", name);
    EXPECT_EQ(2, value);
    // The iteration ends with the call that finds nothing more, and a further call still returns
    // false until the next Rewind.
    EXPECT_FALSE(list.Next(&name, &value));
    EXPECT_FALSE(list.iterating());
    EXPECT_FALSE(list.Next(&name, &value));
}

TEST(EntryListTest, IterationOverAnEmptyListYieldsNothing) {
    EntryList list(100);
    list.Rewind();
    std::string name;
    int32_t value = 0;
    EXPECT_FALSE(list.Next(&name, &value));
    EXPECT_FALSE(list.iterating());
    EXPECT_FALSE(list.Next(&name, &value));
}

TEST(EntryListTest, ClearingDuringAnIterationEndsItSafely) {
    EntryList list = ListOf({{"a", 1}, {"b", 2}, {"c", 3}}, 3);
    list.Rewind();
    std::string name;
    int32_t value = 0;
    ASSERT_TRUE(list.Next(&name, &value));
    // Two entries were still to come when the list was emptied; Next must not hand them out.
    list.Clear();
    EXPECT_FALSE(list.Next(&name, &value));
    EXPECT_FALSE(list.iterating());
}

TEST(EntryListTest, ClearKeepsTheCapacity) {
    EntryList list = ListOf({{"a", 1}, {"b", 2}}, 2);
    list.Clear();
    EXPECT_EQ(0u, list.Count());
    EXPECT_EQ(2u, list.capacity());
    list.Add("c", 3);
    list.Add("d", 4);
    list.Add("e", 5);
    EXPECT_EQ((Entries{{"d", 4}, {"e", 5}}), Contents(list));
}

TEST(EntryListTest, NamesAreStoredZeroFilled) {
    EntryList list(2);
    list.Add("ab", 1);
    bool missing = true;
    NamedEntry entry = list.EntryAt(0, &missing);
    ASSERT_FALSE(missing);
    // The whole rest of the field is zero, not just the byte behind the name.
    for (size_t i = 2; i < kEntryNameSize; ++i) ASSERT_EQ('\0', entry.name[i]) << i;
}

// The name field holds a key of a 255-byte name, a space and a path of 1533
// bytes, and a terminator. A longer name is stored cut to that length; Find
// and Set still reach that entry with the full name.
TEST(EntryListTest, ANameLongerThanTheFieldIsCutToIt) {
    // 255 + 1 + 1533 = 1789; the terminator comes on top of that.
    ASSERT_EQ(1789u, kEntryNameMaxLength);
    std::string exact(kEntryNameMaxLength, 'p');
    std::string longer = std::string(kEntryNameMaxLength, 'q') + "tail";
    EntryList list(10);
    list.Add(exact.c_str(), 1);
    list.Add(longer.c_str(), 2);
    bool missing = true;
    NamedEntry entry = list.EntryAt(1, &missing);
    ASSERT_FALSE(missing);
    EXPECT_EQ('\0', entry.name[kEntryNameMaxLength]);
    EXPECT_EQ(std::string(kEntryNameMaxLength, 'q'), std::string(entry.name));
    EXPECT_EQ(1, list.Find(exact.c_str()));
    EXPECT_EQ(2, list.Find(longer.c_str()));
    list.Set(longer.c_str(), 7);
    // Had Set compared the full name with the cut one, it would have found nothing and added a
    // third entry.
    EXPECT_EQ(2u, list.Count());
    EXPECT_EQ(7, list.Find(longer.c_str()));
    // One byte fewer is a different name: the lookup does not match by prefix.
    EXPECT_EQ(-1, list.Find(std::string(kEntryNameMaxLength - 1, 'q').c_str()));
}

// Against a plain model, through many drops from both ends, so that the
// store of names is compacted again and again: every name, value, lookup and
// sort comes out as the model has it. Names share prefixes and hold bytes
// from 0x80, so the sort's byte order and its shorter-first tie are at work.
TEST(EntryListTest, ManyDropsAndSortsAgreeWithAPlainModel) {
    const uint32_t capacity = 40;
    EntryList list(capacity);
    Entries model;
    // A fixed seed gives the same steps in every run, so a reported step can be reproduced.
    unsigned seed = 12345;
    // The comma first advances the seed, whose unsigned product wraps by definition, then returns
    // its bits 16 to 30, a number from 0 to 32767.
    auto next = [&seed]() { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int step = 0; step < 20000; ++step) {
        const unsigned pick = next();
        // A pick of 100 gives 100 % 90 = 10, so eleven letters, and 100 % 3 = 1, so "b". As 3
        // divides 90, the length settles the letter; there are few distinct names and equal ones
        // keep recurring.
        std::string name(1 + pick % 90, static_cast<char>('a' + pick % 3));
        if (pick % 7 == 0) name += "\xC3\xA9";
        if (pick % 11 == 0) {
            // Removes 0 to 4 entries. The cap protects the model, where a larger number would make
            // the unsigned size wrap; the list itself accepts more than it holds.
            const uint32_t n = std::min<uint32_t>(pick % 5, static_cast<uint32_t>(model.size()));
            list.RemoveNewest(n);
            model.resize(model.size() - n);
        } else if (pick % 13 == 0) {
            list.Set(name.c_str(), step);
            // Searches from the oldest end, as Set does, so the older of two equal names gets the
            // new value.
            auto found = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == name; });
            if (found != model.end()) {
                found->second = step;
            } else {
                model.emplace_back(name, step);
                if (model.size() > capacity) model.erase(model.begin());
            }
        } else {
            list.Add(name.c_str(), step);
            model.emplace_back(name, step);
            if (model.size() > capacity) model.erase(model.begin());
        }
        if (step % 997 == 0) {
            ASSERT_EQ(model, Contents(list)) << step;
            EntryList sorted(1);
            // Sorting a copy keeps the order of the list in step with the model. CopyFrom also
            // replaces the capacity of 1.
            sorted.CopyFrom(list);
            sorted.SortByName();
            // Reversing first and then sorting stably leaves equal names newest first, which is
            // the order SortByName gives; strcmp compares bytes as unsigned.
            Entries expected(model.rbegin(), model.rend());
            std::stable_sort(expected.begin(), expected.end(),
                             [](const auto& a, const auto& b) { return strcmp(a.first.c_str(), b.first.c_str()) < 0; });
            ASSERT_EQ(expected, Contents(sorted)) << step;
        }
    }
    ASSERT_EQ(model, Contents(list));
    for (const auto& e : model) {
        // A name may occur more than once in the model, so the expected value is that of its
        // oldest entry.
        auto first = std::find_if(model.begin(), model.end(), [&](const auto& m) { return m.first == e.first; });
        EXPECT_EQ(first->second, list.Find(e.first.c_str()));
    }
}

// The bookmark index's size: 100,000 entries reached by place and walked in
// order as they were added.
TEST(EntryListTest, AHundredThousandEntriesInOrder) {
    EntryList list(100000);
    // Adds one more than fits, so b0 is dropped and position 99999 holds b100000.
    for (int32_t i = 0; i < 100001; ++i) list.Add(("b" + std::to_string(i) + " C:\\notes.txt").c_str(), i);
    ASSERT_EQ(100000u, list.Count());
    std::string name;
    int32_t value = -1;
    ASSERT_TRUE(list.GetAt(99999, &name, &value));
    EXPECT_EQ("b100000 C:\\notes.txt", name);
    EXPECT_EQ(100000, value);
    list.Rewind();
    int32_t expected = 1;
    while (list.Next(&name, &value)) {
        ASSERT_EQ(expected, value);
        ASSERT_EQ("b" + std::to_string(expected) + " C:\\notes.txt", name);
        ++expected;
    }
    // The count began at 1, the oldest value left, and stands one past the last value, 100000,
    // only if no entry was skipped.
    EXPECT_EQ(100001, expected);
}
