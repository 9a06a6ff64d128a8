// The caret position history through the built DLL: caret moves in two saved
// files, then the two history commands walk back and forward with the real
// pending-jump timer, and the diagnostic lines reach the debugger channel.
#include "tests/host/editor_double.h"
#include "tests/product/product_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

const int kStepBack = 0;
const int kStepForward = 1;
const int kLandingTimeoutMs = 5000;
const UINT_PTR kPendingJumpTimer = 1200;

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + " of the history fixture\r\n";
    return text;
}

class HistoryProductTest : public TextFilesProductTest {
protected:
    int OpenSaved(const std::wstring& name) {
        std::wstring path = work_ + L"\\" + name;
        dbl::WriteFileBytes(path, Lines(20));
        int doc = editor_.openFile(path);
        EXPECT_GE(doc, 0);
        return doc;
    }

    // Runs a history command and waits for the pending-jump timer to put the
    // caret down (each landing ends with one SCI_SETSELECTIONEND).
    void StepAndLand(int command) {
        size_t landings = editor_.countSent(SCI_SETSELECTIONEND);
        editor_.runCommand(command);
        ASSERT_TRUE(editor_.pumpUntil([&] { return editor_.countSent(SCI_SETSELECTIONEND) > landings; },
                                      kLandingTimeoutMs));
    }

    std::wstring PathOf(int doc) { return editor_.document(doc).path; }
    intptr_t Caret() { return editor_.document(editor_.currentDocument()).caret; }

    std::vector<std::string> HistoryLines() {
        std::vector<std::string> lines;
        for (const std::string& line : editor_.debugLines())
            if (line.rfind("RecordPosition:", 0) == 0 || line.rfind("Step", 0) == 0) lines.push_back(line);
        return lines;
    }
};

}  // namespace

TEST_F(HistoryProductTest, WalksBackIntoTheFirstFileAndForwardAgain) {
    int one = OpenSaved(L"one.txt");
    editor_.setCaret(12);
    int two = OpenSaved(L"two.txt");
    editor_.setCaret(34);
    editor_.clearRecords();

    StepAndLand(kStepBack);   // the newest entry is where the caret stands
    EXPECT_EQ(two, editor_.currentDocument());
    EXPECT_EQ(34, Caret());

    StepAndLand(kStepBack);
    EXPECT_EQ(one, editor_.currentDocument());
    EXPECT_EQ(12, Caret());
    ASSERT_EQ(2u, editor_.doOpenRequests().size());
    EXPECT_EQ(PathOf(two), editor_.doOpenRequests()[0]);
    EXPECT_EQ(PathOf(one), editor_.doOpenRequests()[1]);

    StepAndLand(kStepForward);   // the cursor sits between entries: file 1's entry once more
    EXPECT_EQ(one, editor_.currentDocument());
    EXPECT_EQ(12, Caret());

    StepAndLand(kStepForward);
    EXPECT_EQ(two, editor_.currentDocument());
    EXPECT_EQ(34, Caret());

    // Nothing newer is left: a further step forward opens nothing.
    editor_.runCommand(kStepForward);
    EXPECT_EQ(4u, editor_.doOpenRequests().size());
    EXPECT_TRUE(editor_.messageBoxes().empty());

    // Every landing was put down in the current view by the timer.
    for (const dbl::SentMessage& sent : editor_.sentToViews()) {
        if (sent.message == SCI_SETSELECTIONEND) {
            EXPECT_EQ(editor_.view(0), sent.window);
        }
    }
}

TEST_F(HistoryProductTest, WritesItsDiagnosticLinesToTheDebuggerChannel) {
    int one = OpenSaved(L"one.txt");
    editor_.setCaret(12);
    int two = OpenSaved(L"two.txt");
    editor_.setCaret(34);
    StepAndLand(kStepBack);
    StepAndLand(kStepBack);
    StepAndLand(kStepForward);
    StepAndLand(kStepForward);

    const std::string first = dbl::WideToAnsi(PathOf(one)), second = dbl::WideToAnsi(PathOf(two));
    EXPECT_EQ((std::vector<std::string>{
                  "RecordPosition: filename=" + first + ",pos=12\n",
                  "RecordPosition: filename=" + second + ",pos=34\n",
                  "StepBackward: file=" + second + ",pos=34\n",
                  "StepBackward: file=" + first + ",pos=12\n",
                  "StepForward: file=" + first + ",pos=12\n",
                  "StepForward: file=" + second + ",pos=34\n",
              }),
              HistoryLines());
}

TEST_F(HistoryProductTest, AStepIntoADeletedFileAsksToCreateIt) {
    int one = OpenSaved(L"one.txt");
    editor_.setCaret(12);
    const std::wstring path = PathOf(one);
    ASSERT_TRUE(DeleteFileW(path.c_str()));
    editor_.clearRecords();

    editor_.queueAnswer(IDNO);
    editor_.runCommand(kStepBack);

    ExpectOneBox(L"文件 \"" + path + L"\" 不存在，是否创建？", MB_YESNO);
    EXPECT_FALSE(dbl::FileExists(path));
    EXPECT_TRUE(editor_.doOpenRequests().empty());
}

TEST_F(HistoryProductTest, AStepIntoAnUnlistedExtensionGoesToTheShellAndParksNothing) {
    int notes = OpenSaved(L"notes.qsdoc");
    editor_.setCaret(12);
    int two = OpenSaved(L"two.txt");
    editor_.setCaret(34);
    StepAndLand(kStepBack);   // two.txt, which opens in the editor
    editor_.clearRecords();

    editor_.queueAnswer(IDOK);
    editor_.runCommand(kStepBack);

    // Wine's shell has no program for the type and answers 31 (no association).
    ExpectOneBox(L"打开文件 \"" + PathOf(notes) + L"\" 失败，返回值=31", MB_OK);
    EXPECT_TRUE(editor_.doOpenRequests().empty());
    // No jump is pending, so no timer runs on any window.
    EXPECT_FALSE(KillTimer(editor_.view(0), kPendingJumpTimer));
    EXPECT_FALSE(KillTimer(editor_.view(1), kPendingJumpTimer));
    EXPECT_FALSE(KillTimer(editor_.mainWindow(), kPendingJumpTimer));
    EXPECT_EQ(two, editor_.currentDocument());
    EXPECT_EQ(34, Caret());
}
