// "打开光标处的链接" (Alt+Enter) does what a double-click at the caret does:
// the same file opened, the same boxes, the same place landed on, the same
// positions in the history.
#include "history/position_history.h"
#include "navigation/pending_jump.h"
#include "navigation/recording_state.h"
#include "plugin/command_table.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Outcome {
    std::vector<std::wstring> opened;
    std::vector<std::wstring> boxes;
    std::wstring current;
    intptr_t anchor = -1, caret = -1;
    std::vector<std::string> history;
    size_t shellOpenings = 0;
};

struct KeyCase {
    const char* what;
    std::string text;
    std::string word;      // the caret stands at its end
    int answer;            // the answer to a box, 0: none comes
    bool lands;            // a jump is made: the place it lands on counts
};

}  // namespace

class OpenLinkKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = dbl::TempDir(L"open-key");
        dbl::WriteFileBytes(folder_ + L"\\plan.txt", "line 1\r\n\r\n&<budget> 1200\r\n");
        dbl::WriteFileBytes(folder_ + L"\\log.txt", "a\r\nb\r\nc\r\nd\r\n");
    }
    void TearDown() override { DeleteFileW(InProcessIniPath().c_str()); }

    // A fresh editor whose note holds the case's text, the caret at the end
    // of its word; then the double-click on that word, or the key.
    Outcome Follow(const KeyCase& c, bool byKey) {
        UseConfiguration("[cfg]\nopen_with_npp=.txt.\n");
        positionHistory = PositionHistory();
        recordingState = RecordingState{};
        PendingJump = PendingJumpRecord{};
        std::unique_ptr<dbl::EditorDouble> editor(new dbl::EditorDouble());
        editor->attach(LinkedPluginApi());
        std::wstring notes = folder_ + L"\\notes.txt";
        dbl::WriteFileBytes(notes, c.text);
        editor->openFile(notes, 0);
        const intptr_t end = static_cast<intptr_t>(c.text.find(c.word) + c.word.size());
        editor->setCaret(end);
        editor->clearRecords();
        if (c.answer) editor->queueAnswer(c.answer);
        if (byKey) {
            EXPECT_TRUE(editor->pressKey(false, true, false, VK_RETURN));
        } else {
            editor->doubleClick(end - 1);
        }
        editor->pumpUntil([] { return !JumpIsPending(); }, 5000);
        editor->pump(50);
        Outcome outcome;
        outcome.opened = editor->doOpenRequests();
        for (const dbl::MessageBoxSeen& box : editor->messageBoxes()) outcome.boxes.push_back(box.text);
        const dbl::Document& shown = editor->document(editor->currentDocument());
        outcome.current = shown.path;
        if (c.lands) {
            outcome.anchor = shown.anchor;
            outcome.caret = shown.caret;
        }
        outcome.history = HistoryRows();
        outcome.shellOpenings = editor->shellOpenings().size();
        return outcome;
    }
    std::wstring folder_;
};

TEST_F(OpenLinkKeyTest, AltEnterDoesWhatADoubleClickDoes) {
    const KeyCase cases[] = {
        {"a file link to a bookmark", "see file://plan.txt@budget now\r\n", "budget", 0, true},
        {"a line", "see file://log.txt:3\r\n", "log", 0, true},
        {"a missing file, not made", "see file://missing.txt\r\n", "missing", IDNO, false},
        {"a bookmark link", "&<intro>\r\nsee @intro here\r\n", "@intro", 0, true},
        {"a word", "plain words\r\n", "plain", 0, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome clicked = Follow(c, false);
        Outcome keyed = Follow(c, true);
        EXPECT_EQ(clicked.opened, keyed.opened);
        EXPECT_EQ(clicked.boxes, keyed.boxes);
        EXPECT_EQ(clicked.current, keyed.current);
        EXPECT_EQ(clicked.anchor, keyed.anchor);
        EXPECT_EQ(clicked.caret, keyed.caret);
        EXPECT_EQ(clicked.history, keyed.history);
        EXPECT_EQ(0u, clicked.shellOpenings + keyed.shellOpenings);
        EXPECT_EQ(c.answer ? 1u : 0u, keyed.boxes.size());
    }
    // And the first case did land where the link says.
    Outcome keyed = Follow(cases[0], true);
    EXPECT_EQ(folder_ + L"\\plan.txt", keyed.current);
    EXPECT_EQ(10, keyed.anchor);
    EXPECT_EQ(26, keyed.caret);
}
