// The caret moves of every jump, and the pending jump a link opener parks.
#include "navigation/jump_primitives.h"
#include "navigation/pending_jump.h"
#include "navigation/recording_state.h"
#include "host/host.h"
#include "tests/inproc/plugin_fixture.h"

#include <string.h>

#include <string>
#include <vector>

namespace {

// Other ways of moving the caret, which the primitives must not use.
const UINT SCI_GOTOPOS = 2025;
const UINT SCI_SETSEL = 2160;

struct Sent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

}  // namespace

class JumpPrimitivesTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        PendingJump = PendingJumpRecord{};
        recordingState = RecordingState{};
    }
    void TearDown() override {
        PendingJump = PendingJumpRecord{};
        recordingState = RecordingState{};
        PluginTest::TearDown();
    }
    int Show(const std::string& text, int view = 0) {
        int doc = editor().newUntitled(view);
        editor().setText(doc, text);
        editor().setCurrentView(view);
        editor().clearRecords();
        return doc;
    }
    // The messages that move the caret or ask for a line, in order. (Each
    // selection change makes the view notify a caret update, on which the
    // recorder asks the view questions of its own.)
    void ExpectSentToView(HWND view, const std::vector<Sent>& expected) {
        std::vector<dbl::SentMessage> sent;
        for (const dbl::SentMessage& m : editor().sentToViews()) {
            if (m.message == SCI_GOTOLINE || m.message == SCI_LINELENGTH || m.message == SCI_SETSELECTIONSTART ||
                m.message == SCI_SETSELECTIONEND || m.message == SCI_SETSEL || m.message == SCI_GOTOPOS ||
                m.message == SCI_ENSUREVISIBLE || m.message == SCI_SCROLLCARET)
                sent.push_back(m);
        }
        ASSERT_EQ(expected.size(), sent.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(view, sent[i].window) << i;
            EXPECT_EQ(expected[i].message, sent[i].message) << i;
            EXPECT_EQ(expected[i].wParam, sent[i].wParam) << i;
            EXPECT_EQ(expected[i].lParam, sent[i].lParam) << i;
        }
    }
};

TEST_F(JumpPrimitivesTest, GoToPositionPutsTheCaretThereWithNothingSelected) {
    int doc = Show("one\ntwo\nthree\n");
    GoToPosition(6);
    ExpectSentToView(editor().view(0), {{SCI_SETSELECTIONSTART, 6, 0},
                                        {SCI_SETSELECTIONEND, 6, 0},
                                        {SCI_ENSUREVISIBLE, 1, 0},
                                        {SCI_SCROLLCARET, 0, 0}});
    EXPECT_EQ(6, editor().document(doc).caret);
    EXPECT_EQ(6, editor().document(doc).anchor);
}

TEST_F(JumpPrimitivesTest, APositionBeyondTheEndIsHandedOnUnchanged) {
    Show("short");
    GoToPosition(1000);
    ExpectSentToView(editor().view(0), {{SCI_SETSELECTIONSTART, 1000, 0},
                                        {SCI_SETSELECTIONEND, 1000, 0},
                                        {SCI_ENSUREVISIBLE, 0, 0},
                                        {SCI_SCROLLCARET, 0, 0}});
}

// The selection messages alone leave the view where it was, with the caret
// out of sight.
TEST_F(JumpPrimitivesTest, APositionFarFromTheViewIsScrolledIntoSight) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i) + "\r\n";
    int doc = Show(text);
    const intptr_t line10 = SendMessageW(editor().view(0), SCI_POSITIONFROMLINE, 10, 0);
    editor().setCaret(SendMessageW(editor().view(0), SCI_POSITIONFROMLINE, 2903, 0));
    ASSERT_EQ(2866, editor().document(doc).firstVisibleLine);

    GoToPosition(static_cast<int32_t>(line10) + 2);
    EXPECT_EQ(line10 + 2, editor().document(doc).caret);
    EXPECT_EQ(10, editor().document(doc).firstVisibleLine);

    GoToPosition(static_cast<int32_t>(SendMessageW(editor().view(0), SCI_POSITIONFROMLINE, 2000, 0)));
    EXPECT_EQ(2000 - dbl::kLinesOnScreen + 1, editor().document(doc).firstVisibleLine);
}

TEST_F(JumpPrimitivesTest, SelectLineSelectsTheLineWithItsLineEnd) {
    const struct {
        int line;
        intptr_t start, end;
    } cases[] = {
        {0, 0, 5},      // "one\r\n"
        {1, 5, 9},      // "two\n"
        {2, 9, 14},     // the last line, without a line end
    };
    for (const auto& c : cases) {
        int doc = Show("one\r\ntwo\nthree");
        SelectLine(c.line);
        ExpectSentToView(editor().view(0), {{SCI_ENSUREVISIBLE, static_cast<WPARAM>(c.line), 0},
                                            {SCI_GOTOLINE, static_cast<WPARAM>(c.line), 1},
                                            {SCI_LINELENGTH, static_cast<WPARAM>(c.line), 0},
                                            {SCI_SETSELECTIONSTART, static_cast<WPARAM>(c.start), 0},
                                            {SCI_SETSELECTIONEND, static_cast<WPARAM>(c.end), 0}});
        EXPECT_EQ(c.start, editor().document(doc).anchor) << c.line;
        EXPECT_EQ(c.end, editor().document(doc).caret) << c.line;
    }
}

TEST_F(JumpPrimitivesTest, TheSecondViewIsUsedWhenItIsCurrent) {
    Show("main view text\n", 0);
    int doc = Show("second\nview\n", 1);
    SelectLine(1);
    EXPECT_EQ(7, editor().document(doc).anchor);
    EXPECT_EQ(12, editor().document(doc).caret);
    GoToPosition(3);
    EXPECT_EQ(3, editor().document(doc).caret);
    for (const dbl::SentMessage& m : editor().sentToViews()) EXPECT_EQ(editor().view(1), m.window);
}

TEST_F(JumpPrimitivesTest, WithoutAViewNothingMoves) {
    Show("text\n");
    editor().setCurrentView(-1);
    editor().clearRecords();
    GoToPosition(2);
    SelectLine(0);
    EXPECT_TRUE(editor().sentToViews().empty());
}

// A new jump gets its whole time: the count starts again.
TEST_F(JumpPrimitivesTest, ParkingStoresTheTargetAndTheSlashedFileAndStartsTheCountAgain) {
    PendingJump.pendingTicks = 7;
    EXPECT_TRUE(ParkPendingJump("C:\\notes\\a.txt", {"budget"}));
    EXPECT_STREQ("budget", PendingJump.pendingTarget);
    EXPECT_STREQ("C:/notes/a.txt", PendingJump.pendingFile);
    EXPECT_EQ(0, PendingJump.pendingTicks);
    EXPECT_TRUE(recordingState.skipNextUpdate);
    EXPECT_TRUE(recordingState.skipPreviousPosition);
    EXPECT_FALSE(recordingState.editedSinceJump);
}

TEST_F(JumpPrimitivesTest, AnEmptyTargetCancelsAndLeavesTheFlags) {
    ParkPendingJump("C:\\old.txt", {"old"});
    recordingState = RecordingState{};
    PendingJump.pendingTicks = 7;
    EXPECT_TRUE(ParkPendingJump("C:\\notes\\b.txt", {""}));
    EXPECT_EQ(7, PendingJump.pendingTicks);   // a timer still running counts on until it stops itself
    EXPECT_STREQ("", PendingJump.pendingTarget);
    EXPECT_STREQ("C:/notes/b.txt", PendingJump.pendingFile);
    EXPECT_FALSE(recordingState.skipNextUpdate);
    EXPECT_FALSE(recordingState.skipPreviousPosition);
    // The fields are zero-filled: nothing of the longer old text is left behind.
    EXPECT_EQ(0, PendingJump.pendingTarget[3]);
}

// A line is kept apart from the target text and parked as a non-empty
// target is; a target and a line never combine, and any park replaces both.
TEST_F(JumpPrimitivesTest, ALineIsParkedBesideAnEmptyTarget) {
    EXPECT_TRUE(ParkPendingJump("C:\\notes\\a.txt", {"", {120, 7}}));
    EXPECT_STREQ("", PendingJump.pendingTarget);
    EXPECT_EQ(120, PendingJump.pendingLine.line);
    EXPECT_EQ(7, PendingJump.pendingLine.column);
    EXPECT_TRUE(JumpIsPending());
    EXPECT_TRUE(recordingState.skipNextUpdate);
    EXPECT_TRUE(recordingState.skipPreviousPosition);

    EXPECT_TRUE(ParkPendingJump("C:\\notes\\a.txt", {"12", {3, 0}}));
    EXPECT_STREQ("12", PendingJump.pendingTarget);
    EXPECT_EQ(0, PendingJump.pendingLine.line);

    ParkPendingJump("C:\\notes\\a.txt", {"", {5, 0}});
    recordingState = RecordingState{};
    EXPECT_TRUE(ParkPendingJump("C:\\notes\\b.txt", {""}));
    EXPECT_FALSE(JumpIsPending());
    EXPECT_EQ(0, PendingJump.pendingLine.line);
    EXPECT_FALSE(recordingState.skipNextUpdate);
}

// The file is UTF-8: every 0x5C is a backslash, even after bytes that would
// begin a double-byte character in code page 936 (北 is E5 8C 97).
TEST_F(JumpPrimitivesTest, EveryBackslashOfTheUtf8FileIsTurned) {
    EXPECT_TRUE(ParkPendingJump("C:\\\xE5\x8C\x97\\\xE6\xB7\xBA\\a.txt", {"x"}));   // C:\北\淺\a.txt
    EXPECT_STREQ("C:/\xE5\x8C\x97/\xE6\xB7\xBA/a.txt", PendingJump.pendingFile);
}

// A file beyond its field (room for any path the editor reports) or a target
// of 260 bytes does not fit: it is not cut into another, and no older jump is
// left pending for it.
TEST_F(JumpPrimitivesTest, AFileOrTargetTooLongForItsFieldIsNotParked) {
    const std::string longestFile = "C:/" + std::string(kPendingFileSize - 4, 'f');
    ASSERT_EQ(1533u, longestFile.size());
    const std::string target259(259, 't');
    EXPECT_TRUE(ParkPendingJump(longestFile.c_str(), {target259.c_str()}));
    EXPECT_EQ(longestFile, PendingJump.pendingFile);
    EXPECT_EQ(target259, PendingJump.pendingTarget);

    const struct {
        std::string file, target;
    } cases[] = {{longestFile + "f", "t"}, {"C:/a.txt", target259 + "t"}};
    for (const auto& c : cases) {
        ParkPendingJump("C:/old.txt", {"old"});
        recordingState = RecordingState{};
        EXPECT_FALSE(ParkPendingJump(c.file.c_str(), {c.target.c_str()}));
        EXPECT_STREQ("", PendingJump.pendingTarget);
        EXPECT_STREQ("", PendingJump.pendingFile);
        EXPECT_FALSE(recordingState.skipNextUpdate);
        EXPECT_FALSE(recordingState.skipPreviousPosition);
    }
}
