/*
 * Drives a PositionHistory through recordings, steps, renames and deletions, and checks where the
 * steps jump and how far the cursor has moved. Jumps and diagnostic lines arrive through two
 * callbacks, RecordJump and CaptureTrace, that append to namespace-level vectors; the fixture
 * empties both and installs both callbacks before each test. Entries run from oldest to newest,
 * and the cursor counts the entries stepped over from the newest end. A step back lands on the
 * entry just before those counted and adds it to them; a step forward lands on the oldest one
 * counted and takes it out.
 */
#include "history/position_history.h"

#include "text/debug_trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct JumpCall {
    std::string file;
    int32_t position;
};

// Both callbacks are free functions with no object to write to, so what they receive is kept at
// namespace scope and outlives a test until SetUp clears it.
std::vector<JumpCall> jumps;
std::vector<std::string> traceLines;

// The path is copied into a std::string, so a recorded jump stays valid whatever becomes of the
// pointer after the call.
void RecordJump(const char* file, int32_t position) { jumps.push_back({file, position}); }

void CaptureTrace(const char* line) { traceLines.push_back(line); }

// GoogleTest builds a new fixture for each test, so the history starts empty and "seen" starts at
// 0, in step with the cleared jumps.
class PositionHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        jumps.clear();
        traceLines.clear();
        SetDebugSink(CaptureTrace);
        history.SetJumpCallback(RecordJump);
    }
    // The sink is shared by the whole process; without this reset, later tests would go on writing
    // into traceLines.
    void TearDown() override { SetDebugSink(nullptr); }

    // Steps once and returns where the jump went, as file##position, or "none".
    std::string Back() {
        history.StepBackward();
        return Landed();
    }
    std::string Forward() {
        history.StepForward();
        return Landed();
    }

    // Tells a jump by the growth of the list since the last call, so each step needs its own call:
    // after two steps without one between them, only the later jump is reported.
    std::string Landed() {
        if (jumps.size() == seen) return "none";
        seen = jumps.size();
        return jumps.back().file + "##" + std::to_string(jumps.back().position);
    }

    // Lists the entries as name#position, oldest first. The single "#" sets them apart from the
    // "##" of a landing.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (uint32_t i = 0; i < history.Count(); ++i) {
            bool missing = true;
            NamedEntry entry = history.entries().EntryAt(static_cast<int32_t>(i), &missing);
            names.push_back(std::string(entry.name) + "#" + std::to_string(entry.value));
        }
        return names;
    }

    PositionHistory history;
    // The number of jumps already reported by Landed.
    size_t seen = 0;
};

TEST_F(PositionHistoryTest, WalksBackFromTheNewestAndForwardAgain) {
    history.RecordPosition("C:\\a.txt", 10);
    history.RecordPosition("C:\\b.txt", 20);
    history.RecordPosition("C:\\c.txt", 30);

    // The three steps land on indexes 2, 1 and 0 and leave the cursor at 3, the number of entries;
    // the fourth finds nothing older and leaves it there.
    EXPECT_EQ("C:\\c.txt##30", Back());
    EXPECT_EQ("C:\\b.txt##20", Back());
    EXPECT_EQ("C:\\a.txt##10", Back());
    EXPECT_EQ("none", Back());
    EXPECT_EQ(3, history.cursor());

    EXPECT_EQ("C:\\a.txt##10", Forward());
    EXPECT_EQ("C:\\b.txt##20", Forward());
    EXPECT_EQ("C:\\c.txt##30", Forward());
    EXPECT_EQ("none", Forward());
    EXPECT_EQ(0, history.cursor());

    // Three landings each way; the two steps past the ends never reached the callback.
    ASSERT_EQ(6u, jumps.size());
}

// A turn repeats the entry landed on last: after two steps back the cursor is 2, and the step
// forward lands on index 2 - 2 = 0, which is a.txt again.
TEST_F(PositionHistoryTest, ABackThenAForwardLandOnTheSameEntry) {
    history.RecordPosition("C:\\a.txt", 10);
    history.RecordPosition("C:\\b.txt", 20);

    EXPECT_EQ("C:\\b.txt##20", Back());
    EXPECT_EQ("C:\\a.txt##10", Back());
    EXPECT_EQ("C:\\a.txt##10", Forward());
    EXPECT_EQ("C:\\b.txt##20", Forward());
}

TEST_F(PositionHistoryTest, ARecordingAfterStepsBackDropsTheEntriesSteppedOver) {
    history.RecordPosition("C:\\a.txt", 10);
    history.RecordPosition("C:\\b.txt", 20);
    history.RecordPosition("C:\\c.txt", 30);
    Back();
    Back();

    // The cursor is 2 here, so the two newest entries, b and c, are cut off before d is appended;
    // the cursor then returns to 0 and nothing is left ahead.
    history.RecordPosition("C:\\d.txt", 40);

    EXPECT_EQ((std::vector<std::string>{"C:\\a.txt#10", "C:\\d.txt#40"}), Entries());
    EXPECT_EQ(0, history.cursor());
    EXPECT_EQ("none", Forward());
    EXPECT_EQ("C:\\d.txt##40", Back());
    EXPECT_EQ("C:\\a.txt##10", Back());
}

TEST_F(PositionHistoryTest, OfferingTheLastPairAgainAfterAStepKeepsTheWalk) {
    history.RecordPosition("C:\\a.txt", 10);
    history.RecordPosition("C:\\b.txt", 20);
    Back();

    // The recorder offers the pair it recorded last before the new position.
    history.RecordPosition("C:\\b.txt", 20);

    // Had the offer counted as a new recording, b would have been dropped and appended again with
    // the cursor at 0, and the next step back would land on b instead of a.
    EXPECT_EQ(1, history.cursor());
    EXPECT_EQ(2u, history.Count());
    EXPECT_EQ("C:\\a.txt##10", Back());
}

// --- stepping over the entries that name where the caret is

struct CaretAt {
    std::string file;
    int32_t position;
    // Compares the path byte for byte, with letter case; the callable answers whether an entry
    // names the caret's place.
    bool operator()(const char* f, int32_t p) const { return file == f && position == p; }
};

TEST_F(PositionHistoryTest, AStepGoesOnOverTheEntryWhereTheCaretIs) {
    history.RecordPosition("C:\\a.txt", 12);
    history.RecordPosition("C:\\a.txt", 40);
    history.RecordPosition("C:\\b.txt", 25);

    // The newest entry is the caret's own place, so the step passes it and lands on the one
    // before. Both count as stepped over, which makes the cursor 2.
    history.StepBackward(CaretAt{"C:\\b.txt", 25});
    EXPECT_EQ("C:\\a.txt##40", Landed());
    EXPECT_EQ(2, history.cursor());
    history.StepBackward(CaretAt{"C:\\a.txt", 40});
    EXPECT_EQ("C:\\a.txt##12", Landed());
    EXPECT_EQ(3, history.cursor());
    history.StepBackward(CaretAt{"C:\\a.txt", 12});
    EXPECT_EQ("none", Landed());

    // From cursor 3 the first candidate is index 0, the caret's place. It is passed, index 1 is
    // landed on, and the cursor becomes 3 - 2 = 1.
    history.StepForward(CaretAt{"C:\\a.txt", 12});
    EXPECT_EQ("C:\\a.txt##40", Landed());
    EXPECT_EQ(1, history.cursor());
    history.StepForward(CaretAt{"C:\\a.txt", 40});
    EXPECT_EQ("C:\\b.txt##25", Landed());
    EXPECT_EQ(0, history.cursor());
    history.StepForward(CaretAt{"C:\\b.txt", 25});
    EXPECT_EQ("none", Landed());

    // One line for each entry landed on.
    EXPECT_EQ((std::vector<std::string>{
                  "RecordPosition: filename=C:\\a.txt,pos=12\n",
                  "RecordPosition: filename=C:\\a.txt,pos=40\n",
                  "RecordPosition: filename=C:\\b.txt,pos=25\n",
                  "StepBackward: file=C:\\a.txt,pos=40\n",
                  "StepBackward: file=C:\\a.txt,pos=12\n",
                  "StepForward: file=C:\\a.txt,pos=40\n",
                  "StepForward: file=C:\\b.txt,pos=25\n",
              }),
              traceLines);
}

// Repeated entries: the step passes every one that names the caret's place.
TEST_F(PositionHistoryTest, AStepGoesOnOverEveryEntryWhereTheCaretIs) {
    for (int32_t position : {7, 9, 5, 9, 5, 9}) history.RecordPosition("C:\\a.txt", position);
    // Builds a test that is true for either of two positions in a.txt, so one step has to pass a
    // run of alternating entries.
    auto at = [](int32_t x, int32_t y) {
        return [x, y](const char* f, int32_t p) { return std::string(f) == "C:\\a.txt" && (p == x || p == y); };
    };

    // Passes the five newest entries, 9, 5, 9, 5 and 9, and lands on the 7 at index 0; all six are
    // then counted.
    history.StepBackward(at(9, 5));
    EXPECT_EQ("C:\\a.txt##7", Landed());
    EXPECT_EQ(6, history.cursor());
    // Going forward from index 0, the 7 and the first 9 are passed and the 5 at index 2 is landed
    // on. Three of the six entries are left ahead, so the cursor is 3.
    history.StepForward(at(7, 9));
    EXPECT_EQ("C:\\a.txt##5", Landed());
    EXPECT_EQ(3, history.cursor());
}

TEST_F(PositionHistoryTest, WhenEveryEntryLeftNamesTheCaretPlaceAStepChangesNothing) {
    history.RecordPosition("C:\\a.txt", 9);
    history.RecordPosition("C:\\a.txt", 5);
    history.RecordPosition("C:\\a.txt", 9);
    // Drops the three recording lines, so that the comparison at the end holds the steps alone.
    traceLines.clear();
    auto everywhere = [](const char*, int32_t) { return true; };
    auto atFiveOrNine = [](const char*, int32_t p) { return p == 5 || p == 9; };

    // With every entry passed there is nowhere to land, so the cursor must not keep the count of
    // those tried: it stays 0, not 3.
    history.StepBackward(everywhere);
    EXPECT_EQ("none", Landed());
    EXPECT_EQ(0, history.cursor());
    history.StepBackward(CaretAt{"C:\\a.txt", 9});
    EXPECT_EQ("C:\\a.txt##5", Landed());
    EXPECT_EQ(2, history.cursor());
    history.StepBackward(CaretAt{"C:\\a.txt", 5});
    EXPECT_EQ("C:\\a.txt##9", Landed());
    EXPECT_EQ(3, history.cursor());
    // The same rule at the other end: the three entries ahead are 9, 5 and 9, all of them match,
    // and the cursor stays at 3.
    history.StepForward(atFiveOrNine);
    EXPECT_EQ("none", Landed());
    EXPECT_EQ(3, history.cursor());
    EXPECT_EQ((std::vector<std::string>{"StepBackward: file=C:\\a.txt,pos=5\n", "StepBackward: file=C:\\a.txt,pos=9\n"}),
              traceLines);
}

// The comparison is the test's own: the history hands it the entry as recorded.
TEST_F(PositionHistoryTest, TheCaretPlaceTestSeesTheEntryAsRecorded) {
    const std::string gbkPath = "C:\\\xB1\xCA\\a.txt";
    history.RecordPosition(gbkPath.c_str(), 3);
    history.RecordPosition("C:\\b.txt", 4);
    std::vector<std::string> asked;
    // Refuses nothing, so each step lands on the first entry it offers; the list then shows that
    // an entry is asked about once, with its bytes unchanged.
    auto never = [&](const char* f, int32_t p) {
        asked.push_back(std::string(f) + "#" + std::to_string(p));
        return false;
    };
    history.StepBackward(never);
    history.StepBackward(never);
    EXPECT_EQ((std::vector<std::string>{"C:\\b.txt#4", gbkPath + "#3"}), asked);
}

TEST_F(PositionHistoryTest, KeepsTheNewestHundredEntries) {
    // One recording more than the limit of 100: the oldest, position 1, is pushed out and 2
    // becomes the first entry.
    for (int32_t position = 1; position <= 101; ++position) history.RecordPosition("C:\\a.txt", position);

    std::vector<std::string> entries = Entries();
    ASSERT_EQ(100u, entries.size());
    EXPECT_EQ("C:\\a.txt#2", entries.front());
    EXPECT_EQ("C:\\a.txt#101", entries.back());
}

TEST_F(PositionHistoryTest, StepsBackOverAFullHistoryToItsOldestEntry) {
    for (int32_t position = 1; position <= 101; ++position) history.RecordPosition("C:\\a.txt", position);
    // These 99 steps cover positions 101 down to 3, which leaves position 2 for the next one.
    for (int i = 0; i < 99; ++i) Back();

    EXPECT_EQ("C:\\a.txt##2", Back());
    EXPECT_EQ("none", Back());
    EXPECT_EQ(100, history.cursor());

    // The cursor is 100, so recording drops the whole history and the new entry stands alone.
    history.RecordPosition("C:\\b.txt", 7);
    EXPECT_EQ((std::vector<std::string>{"C:\\b.txt#7"}), Entries());
}

TEST_F(PositionHistoryTest, RecordsOnlyAbsolutePathsWithADriveLetter) {
    // "C:" is one byte short, and the others do not begin with a letter and a colon: network
    // paths, a rooted path without a drive, and the names of unsaved or relative files.
    const char* const refused[] = {
        nullptr, "", "C:", "new 1", "a.txt", "\\\\server\\share\\a.txt", "//server/share/a.txt", "/home/a.txt",
    };
    for (const char* file : refused) history.RecordPosition(file, 5);
    EXPECT_EQ(0u, history.Count());
    // A refused recording is silent too: the diagnostic line belongs to an accepted entry.
    EXPECT_TRUE(traceLines.empty());

    history.RecordPosition("C:x", 5);  // three bytes with a drive letter: the shortest accepted
    EXPECT_EQ((std::vector<std::string>{"C:x#5"}), Entries());
}

// Six offers leave five entries. A change of the position alone, of the file alone or of one
// letter's case makes a new pair.
TEST_F(PositionHistoryTest, ARepeatedPairIsRecordedOnce) {
    history.RecordPosition("C:\\a.txt", 5);
    history.RecordPosition("C:\\a.txt", 5);
    history.RecordPosition("C:\\a.txt", 6);
    history.RecordPosition("C:\\b.txt", 6);
    history.RecordPosition("c:\\b.txt", 6);  // the comparison keeps letter case
    history.RecordPosition("C:\\a.txt", 5);  // only the last pair counts as a repetition

    EXPECT_EQ((std::vector<std::string>{"C:\\a.txt#5", "C:\\a.txt#6", "C:\\b.txt#6", "c:\\b.txt#6", "C:\\a.txt#5"}),
              Entries());
}

TEST_F(PositionHistoryTest, AnEmptyHistoryMakesNoJump) {
    EXPECT_EQ("none", Back());
    EXPECT_EQ("none", Forward());
    EXPECT_EQ(0, history.cursor());
    EXPECT_TRUE(traceLines.empty());
}

// A recording leaves the cursor at 0, so no entry has been stepped over and there is nothing to
// return to.
TEST_F(PositionHistoryTest, ForwardRightAfterARecordingDoesNothing) {
    history.RecordPosition("C:\\a.txt", 5);
    EXPECT_EQ("none", Forward());
    EXPECT_EQ(0, history.cursor());
}

TEST_F(PositionHistoryTest, WithoutAJumpCallbackAStepChangesNothing) {
    // SetUp gave the callback to the fixture's history only, so this one has nowhere to send a
    // jump.
    PositionHistory bare;
    bare.RecordPosition("C:\\a.txt", 5);
    traceLines.clear();

    // The entry is there, but the cursor must not move for a jump that nobody received; once a
    // callback is set, the same step lands on it.
    bare.StepBackward();
    EXPECT_EQ(0, bare.cursor());
    EXPECT_TRUE(jumps.empty());
    EXPECT_TRUE(traceLines.empty());

    bare.SetJumpCallback(RecordJump);
    bare.StepBackward();
    EXPECT_EQ(1u, jumps.size());
    EXPECT_EQ(1, bare.cursor());
}

// Eight lines are expected, two for the recordings and six for the landings. The largest int32_t
// goes through the entry, the jump and the formatted text unchanged.
TEST_F(PositionHistoryTest, WritesItsThreeDiagnosticLines) {
    history.RecordPosition("C:\\a.txt", 12);
    history.RecordPosition("C:\\b.txt", 2147483647);
    Back();
    Back();
    Forward();
    Back();
    Forward();
    Forward();
    Forward();  // at the newest end: no line

    EXPECT_EQ((std::vector<std::string>{
                  "RecordPosition: filename=C:\\a.txt,pos=12\n",
                  "RecordPosition: filename=C:\\b.txt,pos=2147483647\n",
                  "StepBackward: file=C:\\b.txt,pos=2147483647\n",
                  "StepBackward: file=C:\\a.txt,pos=12\n",
                  "StepForward: file=C:\\a.txt,pos=12\n",
                  "StepBackward: file=C:\\a.txt,pos=12\n",
                  "StepForward: file=C:\\a.txt,pos=12\n",
                  "StepForward: file=C:\\b.txt,pos=2147483647\n",
              }),
              traceLines);
    EXPECT_EQ(2147483647, jumps[0].position);
}

TEST_F(PositionHistoryTest, RefusedAndRepeatedRecordingsWriteNoLine) {
    history.RecordPosition("C:\\a.txt", 3);
    history.RecordPosition("C:\\a.txt", 3);
    history.RecordPosition("new 1", 4);
    // Only the first call is accepted; the second repeats it and the third has no drive letter.
    EXPECT_EQ(1u, traceLines.size());
}

TEST_F(PositionHistoryTest, KeepsDoubleByteBytesOfAPath) {
    // "C:\笔记\a.txt" in code page 936; 0x5C never stands alone in it here.
    const std::string gbkPath = "C:\\\xB1\xCA\xBC\xC7\\a.txt";
    history.RecordPosition(gbkPath.c_str(), 9);
    Back();

    ASSERT_EQ(1u, jumps.size());
    EXPECT_EQ(gbkPath, jumps[0].file);
    EXPECT_EQ("RecordPosition: filename=" + gbkPath + ",pos=9\n", traceLines[0]);
}

TEST_F(PositionHistoryTest, APathTooLongForAnEntryIsNotRecorded) {
    // Room for any path the editor reports: 511 units of three bytes each.
    std::string longest = "C:\\" + std::string(kRecordedFileSize - 1 - 3, 'x');
    // 511 * 3 = 1533 bytes, which with the terminator fill kRecordedFileSize exactly; one byte
    // more is refused as a whole, not cut short.
    ASSERT_EQ(1533u, longest.size());
    std::string tooLong = longest + "y";

    history.RecordPosition(tooLong.c_str(), 1);
    EXPECT_EQ(0u, history.Count());

    history.RecordPosition(longest.c_str(), 2);
    Back();
    ASSERT_EQ(1u, jumps.size());
    EXPECT_EQ(longest, jumps[0].file);
}

}  // namespace

// A renamed document keeps its entries, where they stand, under its new name;
// the editor's spelling of paths decides what is the same document.
TEST_F(PositionHistoryTest, ARenamedFileKeepsItsEntriesUnderItsNewName) {
    history.RecordPosition("C:\\w\\draft.txt", 10);
    history.RecordPosition("C:\\w\\other.txt", 3);
    history.RecordPosition("C:/W/DRAFT.TXT", 20);
    history.RecordPosition("C:\\w\\draft.txt", 30);
    // Puts the cursor at 1 before the renaming, to show that changing names in place does not move
    // it.
    EXPECT_EQ("C:\\w\\draft.txt##30", Back());
    history.RenameFile("C:\\w\\draft.txt", "C:\\w\\final.txt");
    EXPECT_EQ((std::vector<std::string>{"C:\\w\\final.txt#10", "C:\\w\\other.txt#3", "C:\\w\\final.txt#20",
                                        "C:\\w\\final.txt#30"}),
              Entries());
    EXPECT_EQ(1, history.cursor());
    EXPECT_EQ("C:\\w\\final.txt##20", Back());
    // The last pair accepted was renamed too: it is still a repetition.
    history.RecordPosition("C:\\w\\final.txt", 30);
    // Taken as new, this pair would have cut off the two entries stepped over and set the cursor
    // to 0.
    EXPECT_EQ(2, history.cursor());
    // A name the history cannot hold changes nothing.
    history.RenameFile("C:\\w\\final.txt", "\\\\server\\share\\final.txt");
    // The first name has no drive letter, the second is longer than an entry can hold; both calls
    // leave the old name in place.
    history.RenameFile("C:\\w\\final.txt", ("C:\\" + std::string(kRecordedFileSize, 'n')).c_str());
    EXPECT_EQ("C:\\w\\final.txt#10", Entries()[0]);
}

// A deleted file's entries go; the cursor keeps its place among the others.
TEST_F(PositionHistoryTest, ADeletedFilesEntriesGoAndTheCursorKeepsItsPlace) {
    history.RecordPosition("C:\\w\\a.txt", 1);
    history.RecordPosition("C:\\w\\gone.txt", 2);
    history.RecordPosition("C:\\w\\b.txt", 3);
    history.RecordPosition("C:\\w\\gone.txt", 4);
    history.RecordPosition("C:\\w\\c.txt", 5);
    EXPECT_EQ("C:\\w\\c.txt##5", Back());
    EXPECT_EQ("C:\\w\\gone.txt##4", Back());
    EXPECT_EQ("C:\\w\\b.txt##3", Back());   // three stepped over
    history.ForgetFile("C:\\W\\GONE.TXT");
    EXPECT_EQ((std::vector<std::string>{"C:\\w\\a.txt#1", "C:\\w\\b.txt#3", "C:\\w\\c.txt#5"}), Entries());
    // Of the three entries stepped over, c, gone and b, one is removed, so the cursor goes from 3
    // to 2. The older gone entry at index 1 was not counted and does not lower it.
    EXPECT_EQ(2, history.cursor());
    EXPECT_EQ("C:\\w\\a.txt##1", Back());
    EXPECT_EQ("C:\\w\\a.txt##1", Forward());
    EXPECT_EQ("C:\\w\\b.txt##3", Forward());

    // The last accepted pair went too: the same place is recorded again.
    PositionHistory fresh;
    fresh.RecordPosition("C:\\w\\a.txt", 1);
    fresh.RecordPosition("C:\\w\\c.txt", 5);
    fresh.ForgetFile("C:\\w\\c.txt");
    fresh.RecordPosition("C:\\w\\c.txt", 5);
    // Were c.txt at 5 still remembered as the last pair, the second offer would pass for a
    // repetition and the count would be 1.
    EXPECT_EQ(2u, fresh.Count());
}
