// The caret recorder and the two history commands inside the plugin, driven
// through the editor double's notifications, menu commands and timers.
#include "navigation/pending_jump.h"
#include "history/history.h"
#include "history/position_history.h"
#include "navigation/recording_state.h"
#include "host/host.h"
#include "host/timer_window.h"
#include "tests/inproc/plugin_fixture.h"
#include "text/debug_channel.h"
#include "text/debug_trace.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

const UINT_PTR kPendingJumpTimer = 1200;
const int kStepBack = 0;
const int kStepForward = 1;
const char kHistoryConfiguration[] = "[cfg]\nopen_with_npp=.txt.py.\n";

std::vector<std::string> traced;
void CaptureTrace(const char* line) { traced.push_back(line); }

class HistoryTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        UseConfiguration(kHistoryConfiguration);
        positionHistory = PositionHistory();
        recordingState = RecordingState{};
        PendingJump = PendingJumpRecord{};
        dir_ = dbl::TempDir(L"inproc-history");
    }

    // A saved file of `size` bytes, opened in view 0.
    int OpenSaved(const std::wstring& name, size_t size = 200) {
        std::wstring path = dir_ + L"\\" + name;
        dbl::WriteFileBytes(path, std::string(size, 'x'));
        int doc = editor().openFile(path);
        EXPECT_GE(doc, 0);
        return doc;
    }

    std::string PathOf(int doc) { return dbl::WideToAnsi(editor().document(doc).path); }

    std::string At(int doc, int position) { return PathOf(doc) + "#" + std::to_string(position); }

    // Runs a history command and waits until its pending jump is applied.
    void StepAndLand(int command) {
        editor().runCommand(command);
        ASSERT_TRUE(JumpIsPending());
        ASSERT_TRUE(editor().pumpUntil([] { return !JumpIsPending(); }, 5000));
    }

    intptr_t Caret() { return editor().document(editor().currentDocument()).caret; }

    std::wstring dir_;
};

}  // namespace

TEST_F(HistoryTest, EachCaretMoveRecordsItsNewPositionOnce) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    editor().setCaret(9);
    editor().scroll();    // an update without a caret move
    editor().setCaret(9);

    EXPECT_EQ((std::vector<std::string>{At(a, 5), At(a, 9)}), HistoryRows());
    EXPECT_EQ(9, recordingState.lastCaretPosition);
}

TEST_F(HistoryTest, UntitledAndNetworkDocumentsRecordNothing) {
    int untitled = editor().newUntitled();
    editor().setText(untitled, std::string(50, 'u'));
    editor().setCaret(3);
    editor().setCaret(6);

    int network = editor().newUntitled();
    editor().document(network).path = L"\\\\server\\share\\n.txt";
    editor().document(network).untitled = false;
    editor().setText(network, std::string(50, 'n'));
    editor().activate(network);
    editor().setCaret(4);
    editor().setCaret(8);

    EXPECT_EQ(0u, positionHistory.Count());
    EXPECT_STREQ("\\\\server\\share\\n.txt", recordingState.rememberedFilePath);
}

TEST_F(HistoryTest, AnActivationIsNotRecordedNorTheOldPositionUnderTheNewPath) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    int b = OpenSaved(L"b.txt");   // its caret stands at 0
    editor().setCaret(3);
    editor().activate(a);          // a's caret still stands at 5
    editor().setCaret(7);

    EXPECT_EQ((std::vector<std::string>{At(a, 5), At(b, 3), At(a, 7)}), HistoryRows());
}

TEST_F(HistoryTest, TypingRecordsOnlyTheNextMovesOwnPosition) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    editor().insertText(5, "abc");
    editor().insertText(8, "d");
    EXPECT_EQ(8, recordingState.lastCaretPosition);   // the edit's position
    editor().setCaret(20);

    EXPECT_EQ((std::vector<std::string>{At(a, 5), At(a, 20)}), HistoryRows());
}

TEST_F(HistoryTest, AStepWalksBackThroughTwoFilesAndForwardAgain) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    int b = OpenSaved(L"b.txt");
    editor().setCaret(7);
    ASSERT_EQ((std::vector<std::string>{At(a, 5), At(b, 7)}), HistoryRows());

    StepAndLand(kStepBack);        // over the newest entry, where the caret is
    EXPECT_EQ(a, editor().currentDocument());
    EXPECT_EQ(5, Caret());
    EXPECT_EQ(2, positionHistory.cursor());
    editor().runCommand(kStepBack);   // nothing older
    EXPECT_EQ(2, positionHistory.cursor());
    EXPECT_FALSE(JumpIsPending());

    StepAndLand(kStepForward);     // over a's entry, where the caret is
    EXPECT_EQ(b, editor().currentDocument());
    EXPECT_EQ(7, Caret());

    // The landings themselves recorded nothing.
    EXPECT_EQ((std::vector<std::string>{At(a, 5), At(b, 7)}), HistoryRows());
    EXPECT_EQ(0, positionHistory.cursor());
}

// Smart highlighting reports an indicator change after the double-click and
// after the next move; neither is an edit.
TEST_F(HistoryTest, ADoubleClickDoesNotCostTheNextCaretMove) {
    int a = OpenSaved(L"a.txt", 0);
    editor().setText(a, std::string(32, '-') + " hello " + std::string(60, '-'));
    editor().setCaret(5);
    editor().doubleClick(33);
    ASSERT_EQ(38, Caret());
    editor().setCaret(50);
    editor().setCaret(60);

    EXPECT_EQ((std::vector<std::string>{At(a, 5), At(a, 38), At(a, 50), At(a, 60)}), HistoryRows());
    EXPECT_FALSE(recordingState.editedSinceJump);
}

// An undo changes the text as typing does.
TEST_F(HistoryTest, AnUndoCountsAsAnEdit) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    editor().setCaret(20);
    editor().notify(editor().view(0), SCN_MODIFIED, 30, "abc", SC_MOD_DELETETEXT | SC_PERFORMED_UNDO);
    EXPECT_EQ(30, recordingState.lastCaretPosition);
    EXPECT_TRUE(recordingState.editedSinceJump);
    editor().setCaret(25);   // the update of the undo itself
    editor().setCaret(40);

    EXPECT_EQ((std::vector<std::string>{At(a, 5), At(a, 20), At(a, 40)}), HistoryRows());
}

TEST_F(HistoryTest, AJumpAfterAnEditRecordsTheEditPositionFirst) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    editor().setCaret(30);
    editor().setCaret(60);
    editor().insertText(70, "abc");   // the caret stays at 60
    StepAndLand(kStepBack);           // over a#60, onto a#30
    EXPECT_EQ(30, Caret());
    EXPECT_FALSE(recordingState.editedSinceJump);
    EXPECT_FALSE(recordingState.skipPreviousPosition);

    editor().setCaret(50);

    // The entries stepped over and onto give way to the edit position, then the move.
    EXPECT_EQ((std::vector<std::string>{At(a, 5), At(a, 70), At(a, 50)}), HistoryRows());
}

TEST_F(HistoryTest, AJumpWithoutAnEditRecordsOnlyTheNextPosition) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    editor().setCaret(30);
    editor().setCaret(60);
    StepAndLand(kStepBack);   // over a#60, onto a#30
    EXPECT_EQ(30, Caret());
    EXPECT_TRUE(recordingState.skipPreviousPosition);

    editor().setCaret(45);

    EXPECT_EQ((std::vector<std::string>{At(a, 5), At(a, 45)}), HistoryRows());
}

TEST_F(HistoryTest, TheCommandsStartTheJumpTimerOnThePluginsWindowNotOnAView) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    editor().setCaret(9);
    editor().activate(a, 1);   // a is now shown in the second view, which is current
    ASSERT_EQ(1, editor().currentView());

    editor().runCommand(kStepBack);   // over a#9, where the caret is

    EXPECT_EQ(5, PendingPosition());
    EXPECT_FALSE(KillTimer(editor().mainWindow(), kPendingJumpTimer));
    EXPECT_FALSE(KillTimer(editor().view(0), kPendingJumpTimer));
    EXPECT_FALSE(KillTimer(editor().view(1), kPendingJumpTimer));
    EXPECT_TRUE(KillTimer(TimerWindow(), kPendingJumpTimer));
}

TEST_F(HistoryTest, WithAnEmptyHistoryOnlyAnEarlierPendingJumpStartsTheTimer) {
    int a = OpenSaved(L"a.txt");

    editor().runCommand(kStepBack);
    editor().runCommand(kStepForward);
    EXPECT_FALSE(KillTimer(TimerWindow(), kPendingJumpTimer));
    EXPECT_TRUE(editor().doOpenRequests().empty());

    ParkPendingJump(PathOf(a).c_str(), {"", {0, 0}, 12});
    editor().runCommand(kStepBack);
    EXPECT_TRUE(editor().doOpenRequests().empty());
    ASSERT_TRUE(editor().pumpUntil([] { return !JumpIsPending(); }, 5000));
    EXPECT_EQ(12, Caret());
}

TEST_F(HistoryTest, ForwardRightAfterACaretMoveDoesNothing) {
    OpenSaved(L"a.txt");
    editor().setCaret(5);
    editor().clearRecords();

    editor().runCommand(kStepForward);

    EXPECT_TRUE(editor().doOpenRequests().empty());
    EXPECT_FALSE(JumpIsPending());
    EXPECT_EQ(0, positionHistory.cursor());
}

TEST_F(HistoryTest, WithoutACurrentViewNothingIsRecordedOrStepped) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    editor().setCaret(9);
    editor().setCurrentView(-1);

    editor().notify(editor().view(0), SCN_UPDATEUI);
    editor().runCommand(kStepBack);

    EXPECT_EQ((std::vector<std::string>{At(a, 5), At(a, 9)}), HistoryRows());
    EXPECT_EQ(0, positionHistory.cursor());
    EXPECT_TRUE(editor().doOpenRequests().empty());
    EXPECT_FALSE(KillTimer(TimerWindow(), kPendingJumpTimer));
}

TEST_F(HistoryTest, AStepOpensTheRecordedFileThroughTheEditor) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    OpenSaved(L"b.txt");
    editor().setCaret(7);
    editor().clearRecords();

    editor().runCommand(kStepBack);

    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(editor().document(a).path, editor().doOpenRequests()[0]);
    EXPECT_EQ(5, PendingPosition());
    EXPECT_TRUE(editor().messageBoxes().empty());
}

TEST_F(HistoryTest, WritesTheDiagnosticLinesThroughTheTraceSink) {
    traced.clear();
    SetDebugSink(CaptureTrace);
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    editor().setCaret(9);
    StepAndLand(kStepBack);
    editor().runCommand(kStepForward);
    editor().runCommand(kStepForward);   // nothing newer: no line
    InstallDebugChannel();

    std::string path = PathOf(a);
    EXPECT_EQ((std::vector<std::string>{
                  "RecordPosition: filename=" + path + ",pos=5\n",
                  "RecordPosition: filename=" + path + ",pos=9\n",
                  "StepBackward: file=" + path + ",pos=5\n",
                  "StepForward: file=" + path + ",pos=9\n",
              }),
              traced);
}

// The history keeps 32-bit positions. A caret beyond them, possible only in
// the 64-bit editor, would come back cut to another place (or a negative
// target that lands at the document's start), so it is not recorded.
TEST_F(HistoryTest, ACaretBeyondThirtyTwoBitsIsNotRecorded) {
    if (sizeof(LRESULT) < 8) GTEST_SKIP() << "a 32-bit view cannot report such a caret";
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    editor().document(a).caret = static_cast<intptr_t>(3000000000LL);
    editor().scroll();

    EXPECT_EQ((std::vector<std::string>{At(a, 5)}), HistoryRows());
    EXPECT_EQ(5, recordingState.lastCaretPosition);
}

namespace {

// Names that no single ANSI code page holds whole: 한글, an emoji, Łódź, 中文.
const std::wstring kForeignNames[] = {L"\xD55C\xAE00.txt", L"\xD83D\xDE00.txt", L"\x0141\x00F3" L"d\x017A.txt",
                                      L"\x4E2D\x6587.txt"};

using CodepageHistoryTest = HistoryTest;

}  // namespace

TEST_F(CodepageHistoryTest, StepsReachFilesOfEveryName) {
    std::vector<int> docs;
    // One position a file: a caret at the position the last file had is no move.
    for (const std::wstring& name : kForeignNames) {
        docs.push_back(OpenSaved(name));
        editor().setCaret(5 + static_cast<intptr_t>(docs.size()));
    }
    std::vector<std::string> expected;
    for (size_t i = 0; i < docs.size(); ++i)
        expected.push_back(dbl::WideToUtf8(editor().document(docs[i]).path) + "#" + std::to_string(6 + i));
    EXPECT_EQ(expected, HistoryRows());

    // Back to the oldest entry; each step into another file lands there.
    editor().clearRecords();
    while (static_cast<uint32_t>(positionHistory.cursor()) < positionHistory.Count()) {
        StepAndLand(kStepBack);
        int doc = editor().currentDocument();
        EXPECT_EQ(editor().document(doc).path, editor().doOpenRequests().back());
    }
    const std::vector<std::wstring>& opened = editor().doOpenRequests();
    ASSERT_GE(opened.size(), docs.size() - 1);
    for (size_t i = 0; i + 1 < docs.size(); ++i)
        EXPECT_EQ(editor().document(docs[i]).path, opened[opened.size() - 1 - i]);
    EXPECT_EQ(docs[0], editor().currentDocument());
    EXPECT_EQ(6, Caret());
    EXPECT_TRUE(editor().messageBoxes().empty());
}

// The diagnostic line holds the ANSI form of the path, with the code page's
// default character for what it lacks; the history keeps the path whole.
TEST_F(CodepageHistoryTest, TheDiagnosticLineHoldsTheAnsiFormOnly) {
    traced.clear();
    SetDebugSink(CaptureTrace);
    int doc = OpenSaved(kForeignNames[0]);
    editor().setCaret(5);
    InstallDebugChannel();
    const std::string utf8 = dbl::WideToUtf8(editor().document(doc).path);
    const std::string ansi = GetACP() == CP_UTF8 ? utf8 : dbl::WideToAnsi(dir_) + "\\??.txt";
    EXPECT_EQ((std::vector<std::string>{"RecordPosition: filename=" + ansi + ",pos=5\n"}), traced);
    EXPECT_EQ((std::vector<std::string>{utf8 + "#5"}), HistoryRows());
}

// Measured before: the move onto B 100 compared with A's 100 and was lost.
TEST_F(HistoryTest, AMoveInANewlyShownFileOntoThePreviousFilesNumberIsRecorded) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(100);
    int b = OpenSaved(L"b.txt");
    EXPECT_EQ(-1, recordingState.lastCaretPosition);   // the new path forgets the old file's position
    editor().setCaret(100);
    editor().setCaret(150);

    EXPECT_EQ((std::vector<std::string>{At(a, 100), At(b, 100), At(b, 150)}), HistoryRows());
}

// With no position of the file seen yet, only the new one is recorded, also
// when the previous position is asked for.
TEST_F(HistoryTest, APreviousPositionBelowZeroIsNeverRecorded) {
    int a = OpenSaved(L"a.txt");
    ASSERT_EQ(-1, recordingState.lastCaretPosition);
    recordingState.skipPreviousPosition = false;
    editor().setCaret(40);

    EXPECT_EQ((std::vector<std::string>{At(a, 40)}), HistoryRows());
}

// Measured before: a step into a deleted file asked to create it.
TEST_F(HistoryTest, AStepPassesOverFilesThatNoLongerExist) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    int b = OpenSaved(L"b.txt");
    editor().setCaret(7);
    OpenSaved(L"c.txt");
    editor().setCaret(9);
    ASSERT_TRUE(DeleteFileW(editor().document(b).path.c_str()));
    editor().clearRecords();

    StepAndLand(kStepBack);   // over c#9, the caret's place, and b#7, gone
    EXPECT_EQ(a, editor().currentDocument());
    EXPECT_EQ(5, Caret());
    EXPECT_EQ(3, positionHistory.cursor());
    EXPECT_TRUE(editor().messageBoxes().empty());
    EXPECT_EQ((std::vector<std::wstring>{editor().document(a).path}), editor().doOpenRequests());
    EXPECT_FALSE(dbl::FileExists(editor().document(b).path));

    editor().clearRecords();
    editor().runCommand(kStepForward);   // over b#7 again, onto c#9
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(dir_ + L"\\c.txt", editor().doOpenRequests()[0]);
    EXPECT_TRUE(editor().messageBoxes().empty());
}

// Measured before: a shortcut left in place of the file counted as the file,
// and the step handed it to the shell, which starts whatever it points to. A
// step only returns to a place in a document: a file that is gone, whatever
// twin stands beside it, and a folder now standing at its path, are passed
// over.
TEST_F(HistoryTest, AStepPassesOverADeletedFileWhateverStandsBesideOrInPlaceOfIt) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    int b = OpenSaved(L"b.qsnone");
    editor().setCaret(7);
    int c = OpenSaved(L"c.txt");
    editor().setCaret(9);
    OpenSaved(L"d.txt");
    editor().setCaret(11);
    const std::wstring path = editor().document(b).path;
    ASSERT_TRUE(DeleteFileW(path.c_str()));
    dbl::WriteFileBytes(path + L".lnk", "not a real shortcut");
    ASSERT_TRUE(DeleteFileW(editor().document(c).path.c_str()));
    ASSERT_TRUE(CreateDirectoryW(editor().document(c).path.c_str(), nullptr));
    editor().clearRecords();

    StepAndLand(kStepBack);   // over d#11, the caret's place, c#9, a folder, and b#7, gone
    EXPECT_EQ(a, editor().currentDocument());
    EXPECT_EQ(5, Caret());
    EXPECT_EQ(4, positionHistory.cursor());
    EXPECT_TRUE(editor().messageBoxes().empty());
    EXPECT_EQ((std::vector<std::wstring>{editor().document(a).path}), editor().doOpenRequests());
    RemoveDirectoryW(editor().document(c).path.c_str());
}

// Measured before: Rename sends NPPN_FILERENAMED and neither activates nor
// saves the document, so every later move was recorded under the old name,
// and a step passed over those positions as deleted.
TEST_F(HistoryTest, ARenamedDocumentIsSteppedBackIntoUnderItsNewName) {
    int draft = OpenSaved(L"draft.txt");
    editor().setCaret(10);
    editor().renameCurrent(dir_ + L"\\final.txt");
    editor().setCaret(40);
    editor().setCaret(80);
    const std::string final = dbl::WideToAnsi(dir_ + L"\\final.txt");
    EXPECT_EQ(final, std::string(recordingState.rememberedFilePath));
    OpenSaved(L"other.txt");
    EXPECT_EQ((std::vector<std::string>{final + "#10", final + "#40", final + "#80"}), HistoryRows());

    editor().clearRecords();
    StepAndLand(kStepBack);
    EXPECT_EQ(draft, editor().currentDocument());
    EXPECT_EQ(80, Caret());
    StepAndLand(kStepBack);
    EXPECT_EQ(40, Caret());
    StepAndLand(kStepBack);
    EXPECT_EQ(10, Caret());
    EXPECT_EQ((std::vector<std::wstring>{dir_ + L"\\final.txt", dir_ + L"\\final.txt", dir_ + L"\\final.txt"}),
              editor().doOpenRequests());
    EXPECT_TRUE(editor().messageBoxes().empty());
}

// Save As under a new name: the document goes on under it (the old file
// stays as it was saved last); a save under its own name changes nothing.
TEST_F(HistoryTest, ADocumentSavedUnderANewNameIsSteppedBackIntoUnderIt) {
    int draft = OpenSaved(L"draft.txt");
    editor().setCaret(10);
    editor().insertText(10, "x");
    editor().saveCurrent();
    editor().setCaret(40);
    editor().saveCurrentAs(dir_ + L"\\copy.txt");
    editor().setCaret(80);
    OpenSaved(L"other.txt");
    const std::string copy = dbl::WideToAnsi(dir_ + L"\\copy.txt");
    EXPECT_EQ((std::vector<std::string>{copy + "#10", copy + "#40", copy + "#80"}), HistoryRows());
    editor().clearRecords();
    StepAndLand(kStepBack);
    EXPECT_EQ(draft, editor().currentDocument());
    EXPECT_EQ(80, Caret());
    EXPECT_EQ(std::vector<std::wstring>{dir_ + L"\\copy.txt"}, editor().doOpenRequests());
}

// A file deleted through the editor leaves no entries behind.
TEST_F(HistoryTest, AFileDeletedThroughTheEditorLeavesTheHistory) {
    int a = OpenSaved(L"a.txt");
    editor().setCaret(5);
    OpenSaved(L"gone.txt");
    editor().setCaret(7);
    editor().setCaret(9);
    editor().deleteCurrent();   // a.txt is shown again
    EXPECT_EQ(a, editor().currentDocument());
    EXPECT_EQ((std::vector<std::string>{At(a, 5)}), HistoryRows());
    editor().setCaret(12);
    EXPECT_EQ((std::vector<std::string>{At(a, 5), At(a, 12)}), HistoryRows());
}
