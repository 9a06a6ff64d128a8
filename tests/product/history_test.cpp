// The caret position history through the built DLL: caret moves in saved
// files, then the two history commands walk back and forward with the real
// pending-jump timer, and the diagnostic lines reach the debugger channel.
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const int kStepBack = 0;
const int kStepForward = 1;
const int kOpenLinkAtCaret = 11;
const int kGoToBookmark = 12;
const int kLandingTimeoutMs = 5000;
const UINT_PTR kPendingJumpTimer = 1200;

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + " of the history fixture\r\n";
    return text;
}

// Lines with one word, "hello", at 33 to 38 of the first line.
std::string OneWordLines() {
    std::string line = std::string(32, '-') + " hello " + std::string(60, '-') + "\r\n";
    std::string text;
    for (int i = 0; i < 20; ++i) text += line;
    return text;
}

class HistoryProductTest : public TextFilesProductTest {
protected:
    int OpenSaved(const std::wstring& name, const std::string& text = Lines(20)) {
        std::wstring path = work_ + L"\\" + name;
        dbl::WriteFileBytes(path, text);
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

    // A command that has nothing to step to: it opens nothing, writes no line
    // and starts no jump.
    void StepToNothing(int command) {
        size_t opened = editor_.doOpenRequests().size(), lines = HistoryLines().size();
        editor_.runCommand(command);
        EXPECT_EQ(opened, editor_.doOpenRequests().size());
        EXPECT_EQ(lines, HistoryLines().size());
        EXPECT_FALSE(StopPluginTimer(editor_, kPendingJumpTimer));
    }

    // Presses the commands in turn; each lands on its place ("document:position")
    // or, with an empty place, steps to nothing and leaves the caret where it is.
    struct Press {
        int command;
        std::string lands;
    };
    void Walk(const std::vector<Press>& presses) {
        for (size_t i = 0; i < presses.size(); ++i) {
            const std::string before = Place();
            if (presses[i].lands.empty()) {
                StepToNothing(presses[i].command);
                EXPECT_EQ(before, Place()) << "press " << i;
            } else {
                StepAndLand(presses[i].command);
                EXPECT_EQ(presses[i].lands, Place()) << "press " << i;
            }
        }
    }

    std::wstring PathOf(int doc) { return editor_.document(doc).path; }
    std::string AnsiPathOf(int doc) { return dbl::WideToAnsi(PathOf(doc)); }
    intptr_t Caret() { return editor_.document(editor_.currentDocument()).caret; }

    // Where the caret stands: "document:position".
    std::string Place() { return std::to_string(editor_.currentDocument()) + ":" + std::to_string(Caret()); }
    std::string Place(int doc, intptr_t position) { return std::to_string(doc) + ":" + std::to_string(position); }

    std::vector<std::string> HistoryLines() {
        std::vector<std::string> lines;
        for (const std::string& line : editor_.debugLines())
            if (line.rfind("RecordPosition:", 0) == 0 || line.rfind("Step", 0) == 0) lines.push_back(line);
        return lines;
    }
    std::string Recorded(int doc, int position) {
        return "RecordPosition: filename=" + AnsiPathOf(doc) + ",pos=" + std::to_string(position) + "\n";
    }
    std::string Back(int doc, int position) {
        return "StepBackward: file=" + AnsiPathOf(doc) + ",pos=" + std::to_string(position) + "\n";
    }
    std::string Forward(int doc, int position) {
        return "StepForward: file=" + AnsiPathOf(doc) + ",pos=" + std::to_string(position) + "\n";
    }
};

}  // namespace

// Measured in the editor with moves A:12, A:40, B:25: each direction's first
// press landed where the caret already stood.
TEST_F(HistoryProductTest, EveryPressMovesTheCaret) {
    int a = OpenSaved(L"a.txt");
    editor_.setCaret(12);
    editor_.setCaret(40);
    int b = OpenSaved(L"b.txt");
    editor_.setCaret(25);

    Walk({{kStepBack, Place(a, 40)}, {kStepBack, Place(a, 12)}, {kStepBack, ""},
          {kStepForward, Place(a, 40)}, {kStepForward, Place(b, 25)}, {kStepForward, ""}});

    // A line for each entry landed on, none for those stepped over.
    EXPECT_EQ((std::vector<std::string>{Recorded(a, 12), Recorded(a, 40), Recorded(b, 25), Back(a, 40), Back(a, 12),
                                        Forward(a, 40), Forward(b, 25)}),
              HistoryLines());

    // Every landing was put down in the current view by the timer.
    for (const dbl::SentMessage& sent : editor_.sentToViews()) {
        if (sent.message == SCI_SETSELECTIONEND) {
            EXPECT_EQ(editor_.view(0), sent.window);
        }
    }
}

TEST_F(HistoryProductTest, AMoveAfterAStepBackDiscardsTheEntriesSteppedOver) {
    int a = OpenSaved(L"a.txt");
    editor_.setCaret(10);
    editor_.setCaret(20);
    editor_.setCaret(30);

    Walk({{kStepBack, Place(a, 20)}});
    editor_.setCaret(40);   // the history is now 10, 40
    Walk({{kStepBack, Place(a, 10)}, {kStepBack, ""}, {kStepForward, Place(a, 40)}, {kStepForward, ""}});

    EXPECT_EQ((std::vector<std::string>{Recorded(a, 10), Recorded(a, 20), Recorded(a, 30), Back(a, 20),
                                        Recorded(a, 40), Back(a, 10), Forward(a, 40)}),
              HistoryLines());
}

// The second press comes before the timer applied the first one's position:
// the caret is then where the pending jump will put it, and the walk is the
// same as with slow presses.
TEST_F(HistoryProductTest, TwoQuickPressesOverRepeatedEntriesWalkAsTwoSlowOnes) {
    int a = OpenSaved(L"a.txt");
    for (int position : {10, 20, 10, 20}) editor_.setCaret(position);

    size_t landings = editor_.countSent(SCI_SETSELECTIONEND);
    editor_.runCommand(kStepBack);
    editor_.runCommand(kStepBack);   // no message was dispatched in between: the timer has not run
    ASSERT_TRUE(editor_.pumpUntil([&] { return editor_.countSent(SCI_SETSELECTIONEND) > landings; },
                                  kLandingTimeoutMs));
    EXPECT_EQ(Place(a, 20), Place());
    Walk({{kStepBack, Place(a, 10)}, {kStepBack, ""}});

    EXPECT_EQ((std::vector<std::string>{Recorded(a, 10), Recorded(a, 20), Recorded(a, 10), Recorded(a, 20),
                                        Back(a, 10), Back(a, 20), Back(a, 10)}),
              HistoryLines());
}

// Measured: smart highlighting's indicator change after the double-click
// counted as an edit, and the move to 50 was never recorded.
TEST_F(HistoryProductTest, ADoubleClickDoesNotCostTheNextCaretMove) {
    int a = OpenSaved(L"a.txt", OneWordLines());
    editor_.setCaret(5);
    editor_.doubleClick(33);
    ASSERT_EQ(38, Caret());
    editor_.setCaret(50);

    Walk({{kStepBack, Place(a, 38)}, {kStepBack, Place(a, 5)}, {kStepBack, ""}});
    EXPECT_EQ((std::vector<std::string>{Recorded(a, 5), Recorded(a, 38), Recorded(a, 50), Back(a, 38), Back(a, 5)}),
              HistoryLines());
}

// Measured in a document of 3,000 lines: a step from line 2,903 to line 10
// left the caret out of sight.
TEST_F(HistoryProductTest, AStepScrollsTheCaretIntoView) {
    int a = OpenSaved(L"a.txt", Lines(3000));
    const intptr_t line10 = SendMessageW(editor_.view(0), SCI_POSITIONFROMLINE, 10, 0);
    const intptr_t line2903 = SendMessageW(editor_.view(0), SCI_POSITIONFROMLINE, 2903, 0);
    editor_.setCaret(line10);
    editor_.setCaret(line2903);
    ASSERT_EQ(2866, editor_.document(a).firstVisibleLine);
    editor_.clearRecords();

    StepAndLand(kStepBack);
    EXPECT_EQ(Place(a, line10), Place());
    EXPECT_LE(editor_.document(a).firstVisibleLine, 10);
    EXPECT_GT(editor_.document(a).firstVisibleLine + dbl::kLinesOnScreen, 10);

    // The caret is put down, then its line made visible and scrolled to.
    std::vector<UINT> landing;
    for (const dbl::SentMessage& sent : editor_.sentToViews()) {
        if (sent.message == SCI_SETSELECTIONSTART) landing.clear();
        if (sent.message == SCI_SETSELECTIONSTART || sent.message == SCI_SETSELECTIONEND ||
            sent.message == SCI_ENSUREVISIBLE || sent.message == SCI_SCROLLCARET)
            landing.push_back(sent.message);
        if (sent.message == SCI_ENSUREVISIBLE) {
            EXPECT_EQ(10u, sent.wParam);
        }
    }
    EXPECT_EQ((std::vector<UINT>{SCI_SETSELECTIONSTART, SCI_SETSELECTIONEND, SCI_ENSUREVISIBLE, SCI_SCROLLCARET}),
              landing);
}

// Measured before: a step into a deleted file asked to create it. It is
// passed over now, as the caret's own place is.
TEST_F(HistoryProductTest, AStepPassesOverADeletedFile) {
    int a = OpenSaved(L"a.txt");
    editor_.setCaret(12);
    int one = OpenSaved(L"one.txt");
    editor_.setCaret(30);
    OpenSaved(L"b.txt");
    editor_.setCaret(40);
    const std::wstring path = PathOf(one);
    ASSERT_TRUE(DeleteFileW(path.c_str()));
    editor_.clearRecords();

    StepAndLand(kStepBack);
    EXPECT_EQ(Place(a, 12), Place());
    EXPECT_TRUE(editor_.messageBoxes().empty());
    EXPECT_FALSE(dbl::FileExists(path));
    EXPECT_EQ((std::vector<std::wstring>{PathOf(a)}), editor_.doOpenRequests());
}

// Alt+Left and Alt+Right as the editor's keymap has them from the command table.
TEST_F(HistoryProductTest, AltLeftStepsBackAndAltRightForward) {
    int a = OpenSaved(L"a.txt");
    editor_.setCaret(12);
    editor_.setCaret(40);
    EXPECT_EQ(L"上一跳转位置\tAlt+Left", editor_.menuText(kStepBack));
    EXPECT_EQ(L"下一跳转位置\tAlt+Right", editor_.menuText(kStepForward));
    // The other commands have none, but for "打开光标处的链接" (Alt+Enter) and
    // "转到书签…" (Ctrl+Shift+O).
    for (int i = 2; i < editor_.funcCount(); ++i) {
        if (i == kOpenLinkAtCaret || i == kGoToBookmark) continue;
        EXPECT_FALSE(editor_.shortcut(i, nullptr)) << i;
        EXPECT_EQ(nullptr, editor_.funcItems()[i]._pShKey) << i;
    }
    EXPECT_EQ(L"转到书签…\tCtrl+Shift+O", editor_.menuText(editor_.funcCount() - 1));

    size_t landings = editor_.countSent(SCI_SETSELECTIONEND);
    ASSERT_TRUE(editor_.pressKey(false, true, false, VK_LEFT));
    ASSERT_TRUE(editor_.pumpUntil([&] { return editor_.countSent(SCI_SETSELECTIONEND) > landings; },
                                  kLandingTimeoutMs));
    EXPECT_EQ(Place(a, 12), Place());
    landings = editor_.countSent(SCI_SETSELECTIONEND);
    ASSERT_TRUE(editor_.pressKey(false, true, false, VK_RIGHT));
    ASSERT_TRUE(editor_.pumpUntil([&] { return editor_.countSent(SCI_SETSELECTIONEND) > landings; },
                                  kLandingTimeoutMs));
    EXPECT_EQ(Place(a, 40), Place());

    // A key the user chose in the Shortcut Mapper is the one that works.
    ShortcutKey ctrlB = {true, false, false, 'B'};
    editor_.setUserShortcut(kStepBack, &ctrlB);
    EXPECT_EQ(L"上一跳转位置\tCtrl+B", editor_.menuText(kStepBack));
    EXPECT_FALSE(editor_.pressKey(false, true, false, VK_LEFT));
    EXPECT_TRUE(editor_.pressKey(true, false, false, 'B'));
}

// A name NTFS allows but Wine cannot make: the editor reports it, and the
// history keeps it whole, down to the file written at shutdown. A step
// passes over it as over any file that is not there.
TEST_F(HistoryProductTest, AStepKeepsANameWithALoneSurrogate) {
    int lone = OpenSaved(L"plain.txt");
    const std::wstring path = work_ + L"\\a\xD800.txt";
    editor_.document(lone).path = path;
    editor_.activate(lone);
    editor_.setCaret(12);
    OpenSaved(L"other.txt");
    editor_.setCaret(30);
    editor_.clearRecords();

    editor_.runCommand(kStepBack);
    EXPECT_TRUE(editor_.messageBoxes().empty());
    EXPECT_TRUE(editor_.doOpenRequests().empty());

    editor_.shutDown();
    const std::string kept = dbl::ReadFileBytes(root_ + L"\\plugins\\Quillstone\\Quillstone-history.txt");
    const std::string wtf8 = dbl::WideToUtf8(work_) + "\\a\xED\xA0\x80.txt";
    EXPECT_NE(std::string::npos, kept.find("\r\n12\t" + wtf8 + "\r\n")) << kept;
}

// Measured: with a list that does not name the file's extension, each step
// handed the file to the shell and the caret stayed where it was.
TEST_F(HistoryProductTest, AStepOpensAnUnlistedExtensionInTheEditor) {
    int notes = OpenSaved(L"notes.qsdoc");
    editor_.setCaret(12);
    int two = OpenSaved(L"two.txt");
    editor_.setCaret(34);
    editor_.clearRecords();

    StepAndLand(kStepBack);
    EXPECT_EQ(Place(notes, 12), Place());
    EXPECT_TRUE(editor_.messageBoxes().empty());
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(PathOf(notes), editor_.doOpenRequests()[0]);

    StepAndLand(kStepForward);
    EXPECT_EQ(Place(two, 34), Place());
    EXPECT_TRUE(editor_.messageBoxes().empty());
}

// A step within the current document also asks the editor to open it.
TEST_F(HistoryProductTest, AStepInTheCurrentDocumentGoesThroughTheEditor) {
    int a = OpenSaved(L"a.txt");
    editor_.setCaret(12);
    editor_.setCaret(34);
    editor_.clearRecords();

    StepAndLand(kStepBack);
    EXPECT_EQ(Place(a, 12), Place());
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(PathOf(a), editor_.doOpenRequests()[0]);
}

namespace {

// Two sessions of the built DLL, one after the other in the same plugin
// folder: the first is unloaded before the second loads it afresh.
class KeptHistoryProductTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = dbl::TempDir(L"product-kept-history");
        dll_ = InstallPluginCopy(root_, "[cfg]\r\nopen_with_npp=\".txt.py.\"\r\n");
        work_ = root_ + L"\\work";
        CreateDirectoryW(work_.c_str(), nullptr);
    }
    dbl::EditorDouble& NewSession() {
        editor_.reset();
        editor_.reset(new dbl::EditorDouble());
        EXPECT_TRUE(editor_->loadDll(dll_));
        return *editor_;
    }
    std::wstring File(const std::wstring& name) {
        std::wstring path = work_ + L"\\" + name;
        if (!dbl::FileExists(path)) dbl::WriteFileBytes(path, Lines(20));
        return path;
    }
    std::wstring HistoryFile() { return dll_.substr(0, dll_.rfind(L'\\') + 1) + L"Quillstone-history.txt"; }
    std::string Place() {
        dbl::Document& d = editor_->document(editor_->currentDocument());
        return dbl::WideToUtf8(d.path) + "#" + std::to_string(d.caret);
    }
    void StepAndLand(int command) {
        size_t landings = editor_->countSent(SCI_SETSELECTIONEND);
        editor_->runCommand(command);
        ASSERT_TRUE(editor_->pumpUntil([&] { return editor_->countSent(SCI_SETSELECTIONEND) > landings; },
                                       kLandingTimeoutMs));
    }

    std::unique_ptr<dbl::EditorDouble> editor_;
    std::wstring root_, dll_, work_;
};

}  // namespace

TEST_F(KeptHistoryProductTest, TheSecondSessionStepsBackIntoTheFirstOnesPositions) {
    dbl::EditorDouble& first = NewSession();
    const std::wstring a = File(L"a.txt"), b = File(L"\x0141\x00F3" L"d\x017A.txt");
    first.openFile(a);
    first.setCaret(12);
    first.setCaret(40);
    first.openFile(b);
    first.setCaret(25);
    first.shutDown();
    const std::string kept = "Quillstone history 1\r\n12\t" + dbl::WideToUtf8(a) + "\r\n40\t" + dbl::WideToUtf8(a) +
                             "\r\n25\t" + dbl::WideToUtf8(b) + "\r\n";
    EXPECT_EQ(kept, dbl::ReadFileBytes(HistoryFile()));

    dbl::EditorDouble& second = NewSession();
    second.newUntitled();
    StepAndLand(kStepBack);
    EXPECT_EQ(dbl::WideToUtf8(b) + "#25", Place());
    StepAndLand(kStepBack);
    EXPECT_EQ(dbl::WideToUtf8(a) + "#40", Place());
    StepAndLand(kStepBack);
    EXPECT_EQ(dbl::WideToUtf8(a) + "#12", Place());
    StepAndLand(kStepForward);
    EXPECT_EQ(dbl::WideToUtf8(a) + "#40", Place());
    EXPECT_TRUE(second.messageBoxes().empty());
    // The kept entries wrote no diagnostic line; the steps did.
    for (const std::string& line : second.debugLines()) {
        EXPECT_NE(0u, line.rfind("RecordPosition:", 0)) << line;
    }

    // The second session's own history replaces the file at its shutdown;
    // the move drops the entry stepped back over.
    second.setCaret(60);
    second.shutDown();
    EXPECT_EQ("Quillstone history 1\r\n12\t" + dbl::WideToUtf8(a) + "\r\n40\t" + dbl::WideToUtf8(a) + "\r\n60\t" +
                  dbl::WideToUtf8(a) + "\r\n",
              dbl::ReadFileBytes(HistoryFile()));
}
