// Double-clicked bookmark links and the pending-jump timer.
#include "tests/inproc/bookmark_fixture.h"

#include <string.h>

#include <string>

namespace {

void Park(const std::string& file, const char* target) {
    memset(&PendingJump.pendingTarget, 0, sizeof PendingJump.pendingTarget);
    memset(&PendingJump.pendingFile, 0, sizeof PendingJump.pendingFile);
    strncpy(PendingJump.pendingTarget, target, sizeof PendingJump.pendingTarget - 1);
    strncpy(PendingJump.pendingFile, file.c_str(), sizeof PendingJump.pendingFile - 1);
}

std::string Slashed(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

void Tick(HWND view, int times = 1) {
    for (int i = 0; i < times; ++i) PendingJumpTimerProc(view, WM_TIMER, kPendingJumpTimerId, 0);
}

// Whether timer 1200 still runs on the view (stopping it answers that).
bool StopTimerIfRunning(HWND view) { return KillTimer(view, kPendingJumpTimerId) != FALSE; }

intptr_t After(const std::string& text, const std::string& mark) {
    size_t at = text.find(mark);
    EXPECT_NE(std::string::npos, at) << mark;
    return static_cast<intptr_t>(at + mark.size());
}

}  // namespace

using BookmarkJumpTest = BookmarkTest;

struct DoubleClickCase {
    std::string text;
    std::string clickInside;        // the double-click lands inside the first occurrence of this
    int selectedLine;               // the line selected; -1: none
    intptr_t caretPosition;         // a position jump's caret; -1: the caret is not moved
};

TEST_F(BookmarkJumpTest, DoubleClickedLinks) {
    const std::string longName = std::string(255, 'x');
    const std::string before300 = std::string(300, 'y');
    const DoubleClickCase cases[] = {
        {"see @intro here\nmore\n&<intro>\nend\n", "intro here", 2, -1},
        {"@chapter-2, next\n&<chapter-2,>\n", "chapter", 1, -1},
        {"@##120 and some text" + std::string(150, '.'), "##120", -1, 120},
        {"@ intro\n&<intro>\n", "intro\n", -1, -1},           // a space between "@" and the caret
        {"@" + longName + "\n&<" + longName + ">\n", longName, 1, -1},          // the "@" 256 bytes before the caret
        {"@" + before300 + "\n&<" + before300.substr(45) + ">\n", before300, -1, -1},  // 301 bytes
        {"@nowhere\n", "nowhere", -1, -1},                        // no definition
    };
    int n = 0;
    for (const DoubleClickCase& c : cases) {
        int doc = Open(L"click" + std::to_wstring(++n) + L".txt", c.text);
        intptr_t inside = static_cast<intptr_t>(c.text.find(c.clickInside)) + 1;
        editor().clearRecords();
        editor().doubleClick(inside);
        const std::string label = c.text.substr(0, 20);
        if (c.selectedLine >= 0) {
            EXPECT_EQ(LineSelection(c.text, c.selectedLine), Selection(doc)) << label;
        } else if (c.caretPosition >= 0) {
            EXPECT_EQ(std::make_pair(c.caretPosition, c.caretPosition), Selection(doc)) << label;
        } else {
            EXPECT_EQ(0u, editor().countSent(SCI_SETSELECTIONSTART)) << label;
            EXPECT_EQ(0u, editor().countSent(SCI_SETSELECTIONEND)) << label;
            EXPECT_EQ(0u, editor().countSent(SCI_GOTOLINE)) << label;
        }
    }
}

// A double-click leaves the caret at the end of the word. A caret standing
// directly behind "@" (the "@" itself was double-clicked, or the caret was
// left at the start of the word) follows the name that starts at the caret.
TEST_F(BookmarkJumpTest, ACaretDirectlyBehindTheAtSignFollowsTheNameAfterIt) {
    std::string text = "go @intro now\n&<intro>\n";
    int doc = Open(L"at.txt", text);
    editor().setCaret(After(text, "go @"));
    FollowBookmarkLink();
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));

    std::string first = "@intro\n&<intro>\n";   // the "@" is the only byte before the caret
    int second = Open(L"first.txt", first);
    editor().setCaret(1);
    editor().notify(editor().view(0), SCN_DOUBLECLICK, 1);
    EXPECT_EQ(LineSelection(first, 1), Selection(second));
}

// Only a position jump of the timer applies the position-jump rule.
TEST_F(BookmarkJumpTest, ABookmarkJumpLeavesTheEditFlagAlone) {
    std::string text = "@intro\n&<intro>\n@##3\n";
    int doc = Open(L"flags.txt", text);
    editor().setCaret(3);
    recordingState.editedSinceJump = true;
    FollowBookmarkLink();
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
    EXPECT_TRUE(recordingState.editedSinceJump);
    editor().setCaret(LineStart(text, 2) + 3);
    FollowBookmarkLink();
    EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(3, 3)), Selection(doc));
    EXPECT_TRUE(recordingState.editedSinceJump);
}

TEST_F(BookmarkJumpTest, WithoutAViewNothingIsFollowed) {
    int doc = Open(L"none.txt", "@intro\n&<intro>\n");
    editor().setCaret(3);
    editor().setCurrentView(-1);
    FollowBookmarkLink();
    std::string name;
    EXPECT_FALSE(ExtractBookmarkLink(&name));
    EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(3, 3)), Selection(doc));
}

TEST_F(BookmarkJumpTest, TheTimerStartsOnlyWithATargetPending) {
    HWND view = editor().view(0);
    StartPendingJumpTimer(view);
    EXPECT_FALSE(StopTimerIfRunning(view));
    Park("C:/x.txt", "intro");
    StartPendingJumpTimer(view);
    EXPECT_TRUE(StopTimerIfRunning(view));
}

struct PendingCase {
    std::string target;
    int selectedLine;        // -1: the caret goes to `position`
    intptr_t position;
};

TEST_F(BookmarkJumpTest, APendingTargetIsAppliedOnceItsFileIsCurrent) {
    std::string text = "zero\n&<budget>\n&<##12a>\ntail text\n";
    const PendingCase cases[] = {
        {"budget", 1, -1},
        {"##7", -1, 7},
        {"##12a", 2, -1},         // not a position: looked up as a name
        {"missing", -1, 0},       // an undefined name puts the caret at the start
    };
    for (const PendingCase& c : cases) {
        ResetBookmarkState();
        int doc = Open(L"plan.txt", text);
        editor().setCaret(20);
        HWND view = editor().view(0);
        Park(Slashed(PathOf(doc)), c.target.c_str());
        StartPendingJumpTimer(view);
        Tick(view);
        if (c.selectedLine >= 0) {
            EXPECT_EQ(LineSelection(text, c.selectedLine), Selection(doc)) << c.target;
        } else {
            EXPECT_EQ(std::make_pair(c.position, c.position), Selection(doc)) << c.target;
        }
        EXPECT_STREQ("", PendingJump.pendingTarget) << c.target;
        EXPECT_EQ(0, PendingJump.pendingTicks) << c.target;
        EXPECT_FALSE(StopTimerIfRunning(view)) << c.target;
    }
}

// By the editor's rule: ASCII letters without regard to case, "\\" and "/"
// alike; other letters exactly, as the editor tells Łódź from łÓDŹ.
TEST_F(BookmarkJumpTest, ThePendingFileIsComparedByTheEditorsRule) {
    std::string text = "a\n&<here>\n";
    int doc = Open(L"\x0141\x00F3" L"dz Notes.txt", text);
    HWND view = editor().view(0);
    std::string path = PathOf(doc);
    ASSERT_NE(std::string::npos, path.find('\\'));

    std::string otherCase = path;
    otherCase.replace(otherCase.find("\xC5\x81\xC3\xB3"), 4, "\xC5\x82\xC3\x93");   // łÓ
    Park(otherCase, "here");
    Tick(view, 3);
    EXPECT_STREQ("here", PendingJump.pendingTarget);
    EXPECT_EQ(3, PendingJump.pendingTicks);

    std::string asciiCase = Slashed(path);
    asciiCase.replace(asciiCase.find("Notes"), 5, "nOTES");
    for (char& c : asciiCase) c = c == 'C' ? 'c' : c;   // the drive letter too
    Park(asciiCase, "here");
    Tick(view);
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
    EXPECT_STREQ("", PendingJump.pendingTarget);

    Park(path, "here");   // as the editor reports it, backslashes and all
    editor().setCaret(0);
    Tick(view);
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
    EXPECT_STREQ("", PendingJump.pendingTarget);
}

TEST_F(BookmarkJumpTest, The51stTickGivesUp) {
    Open(L"other.txt", "text\n");
    HWND view = editor().view(0);
    Park("C:/never/opened.txt", "intro");
    StartPendingJumpTimer(view);
    Tick(view, 50);
    EXPECT_STREQ("intro", PendingJump.pendingTarget);
    EXPECT_EQ(50, PendingJump.pendingTicks);
    Tick(view);
    EXPECT_STREQ("", PendingJump.pendingTarget);
    EXPECT_EQ(0, PendingJump.pendingTicks);
    EXPECT_FALSE(StopTimerIfRunning(view));
}

TEST_F(BookmarkJumpTest, ASecondJumpGetsAFresh50Ticks) {
    std::string text = "a\n&<one>\n&<two>\n";
    int doc = Open(L"two.txt", text);
    HWND view = editor().view(0);
    Park("C:/not/yet.txt", "one");
    Tick(view, 2);
    Park(Slashed(PathOf(doc)), "one");   // the file became current on the 3rd tick
    Tick(view);
    ASSERT_EQ(LineSelection(text, 1), Selection(doc));
    EXPECT_EQ(0, PendingJump.pendingTicks);

    Park("C:/not/yet.txt", "two");
    StartPendingJumpTimer(view);
    Tick(view, 50);
    EXPECT_STREQ("two", PendingJump.pendingTarget);
    Tick(view);
    EXPECT_STREQ("", PendingJump.pendingTarget);
    EXPECT_FALSE(StopTimerIfRunning(view));
}

TEST_F(BookmarkJumpTest, TwoTimersOnTheTwoViewsShareOneJump) {
    std::string text = "a\n&<shared>\n";
    int doc = Open(L"shared.txt", text);
    HWND main = editor().view(0), second = editor().view(1);
    Park(Slashed(PathOf(doc)), "shared");
    StartPendingJumpTimer(main);
    StartPendingJumpTimer(second);
    Tick(main);
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
    EXPECT_FALSE(StopTimerIfRunning(main));
    // The other goes on counting with nothing pending until it stops itself.
    Tick(second, 50);
    EXPECT_EQ(50, PendingJump.pendingTicks);
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
    Tick(second);
    EXPECT_EQ(0, PendingJump.pendingTicks);
    EXPECT_FALSE(StopTimerIfRunning(second));
}

TEST_F(BookmarkJumpTest, APositionTargetAppliesThePositionJumpRule) {
    struct Case { bool edited; bool skipPreviousAfter; };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        int doc = Open(L"pos.txt", "0123456789\n");
        HWND view = editor().view(0);
        Park(Slashed(PathOf(doc)), "##7");
        recordingState.skipNextUpdate = false;
        recordingState.skipPreviousPosition = c.edited;   // the opposite of what the rule leaves
        recordingState.editedSinceJump = c.edited;
        Tick(view);
        EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(7, 7)), Selection(doc));
        // The caret move of the jump itself is not recorded.
        EXPECT_FALSE(recordingState.editedSinceJump) << c.edited;
        EXPECT_EQ(c.skipPreviousAfter, recordingState.skipPreviousPosition) << c.edited;
    }
}

// The real timer through the message loop: the jump lands on a later tick.
TEST_F(BookmarkJumpTest, TheTimerAppliesTheJumpFromTheMessageLoop) {
    std::string text = "a\nb\n&<late>\n";
    int doc = Open(L"late.txt", text);
    HWND view = editor().view(0);
    Park(Slashed(PathOf(doc)), "late");
    StartPendingJumpTimer(view);
    ASSERT_TRUE(editor().pumpUntil([] { return PendingJump.pendingTarget[0] == '\0'; }, 5000));
    EXPECT_EQ(LineSelection(text, 2), Selection(doc));
    EXPECT_FALSE(StopTimerIfRunning(view));
}
