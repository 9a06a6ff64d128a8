// Double-clicked bookmark links and the pending-jump timer.
#include "resources/resource_ids.h"
#include "tests/inproc/bookmark_fixture.h"

#include "host/timer_window.h"

#include <string.h>

#include <string>
#include <vector>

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

// As the system calls it: the plugin's timer window and the timer's id.
void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) PendingJumpTimerProc(TimerWindow(), WM_TIMER, kPendingJumpTimerId, 0);
}

// Whether timer 1200 still runs on the plugin's timer window (stopping it answers that).
bool StopTimerIfRunning() { return KillTimer(TimerWindow(), kPendingJumpTimerId) != FALSE; }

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
    StartPendingJumpTimer();
    EXPECT_FALSE(StopTimerIfRunning());
    Park("C:/x.txt", "intro");
    StartPendingJumpTimer();
    EXPECT_TRUE(StopTimerIfRunning());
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
        Park(Slashed(PathOf(doc)), c.target.c_str());
        StartPendingJumpTimer();
        Tick();
        if (c.selectedLine >= 0) {
            EXPECT_EQ(LineSelection(text, c.selectedLine), Selection(doc)) << c.target;
        } else {
            EXPECT_EQ(std::make_pair(c.position, c.position), Selection(doc)) << c.target;
        }
        EXPECT_STREQ("", PendingJump.pendingTarget) << c.target;
        EXPECT_EQ(0, PendingJump.pendingTicks) << c.target;
        EXPECT_FALSE(StopTimerIfRunning()) << c.target;
    }
}

// By the editor's rule: ASCII letters without regard to case, "\\" and "/"
// alike; other letters exactly, as the editor tells Łódź from łÓDŹ.
TEST_F(BookmarkJumpTest, ThePendingFileIsComparedByTheEditorsRule) {
    std::string text = "a\n&<here>\n";
    int doc = Open(L"\x0141\x00F3" L"dz Notes.txt", text);
    std::string path = PathOf(doc);
    ASSERT_NE(std::string::npos, path.find('\\'));

    std::string otherCase = path;
    otherCase.replace(otherCase.find("\xC5\x81\xC3\xB3"), 4, "\xC5\x82\xC3\x93");   // łÓ
    Park(otherCase, "here");
    Tick(3);
    EXPECT_STREQ("here", PendingJump.pendingTarget);
    EXPECT_EQ(3, PendingJump.pendingTicks);

    std::string asciiCase = Slashed(path);
    asciiCase.replace(asciiCase.find("Notes"), 5, "nOTES");
    for (char& c : asciiCase) c = c == 'C' ? 'c' : c;   // the drive letter too
    Park(asciiCase, "here");
    Tick();
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
    EXPECT_STREQ("", PendingJump.pendingTarget);

    Park(path, "here");   // as the editor reports it, backslashes and all
    editor().setCaret(0);
    Tick();
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
    EXPECT_STREQ("", PendingJump.pendingTarget);
}

TEST_F(BookmarkJumpTest, The51stTickGivesUp) {
    Open(L"other.txt", "text\n");
    Park("C:/never/opened.txt", "intro");
    StartPendingJumpTimer();
    Tick(50);
    EXPECT_STREQ("intro", PendingJump.pendingTarget);
    EXPECT_EQ(50, PendingJump.pendingTicks);
    Tick();
    EXPECT_STREQ("", PendingJump.pendingTarget);
    EXPECT_EQ(0, PendingJump.pendingTicks);
    EXPECT_FALSE(StopTimerIfRunning());
}

TEST_F(BookmarkJumpTest, ASecondJumpGetsAFresh50Ticks) {
    std::string text = "a\n&<one>\n&<two>\n";
    int doc = Open(L"two.txt", text);
    Park("C:/not/yet.txt", "one");
    Tick(2);
    Park(Slashed(PathOf(doc)), "one");   // the file became current on the 3rd tick
    Tick();
    ASSERT_EQ(LineSelection(text, 1), Selection(doc));
    EXPECT_EQ(0, PendingJump.pendingTicks);

    Park("C:/not/yet.txt", "two");
    StartPendingJumpTimer();
    Tick(50);
    EXPECT_STREQ("two", PendingJump.pendingTarget);
    Tick();
    EXPECT_STREQ("", PendingJump.pendingTarget);
    EXPECT_FALSE(StopTimerIfRunning());
}

// The double-click and the history steps start the one timer 1200 of the
// plugin's window: none runs on the views, and each tick is counted once.
TEST_F(BookmarkJumpTest, EveryStartGivesTheOneTimerOfThePluginsWindow) {
    Open(L"one.txt", "text\n");
    Park("C:/never/opened.txt", "intro");
    StartPendingJumpTimer();
    StartPendingJumpTimer();
    EXPECT_FALSE(KillTimer(editor().view(0), kPendingJumpTimerId));
    EXPECT_FALSE(KillTimer(editor().view(1), kPendingJumpTimerId));
    EXPECT_FALSE(KillTimer(editor().mainWindow(), kPendingJumpTimerId));
    // 100 ms apart: one timer gives at most nine ticks in 950 ms, two would give 18.
    editor().pump(950);
    EXPECT_GE(PendingJump.pendingTicks, 1);
    EXPECT_LE(PendingJump.pendingTicks, 9);
    EXPECT_STREQ("intro", PendingJump.pendingTarget);
    EXPECT_TRUE(StopTimerIfRunning());
    EXPECT_FALSE(StopTimerIfRunning());
}

// Measured before: a timer on each view, both counting, so a jump started on
// the second view 45 ticks into one on the first had 6 ticks left.
TEST_F(BookmarkJumpTest, ANewJumpGetsItsWholeTimeOnOneTimer) {
    std::string text = "a\n&<late>\n";
    int doc = Open(L"late.txt", text);
    Open(L"other.txt", "text\n");   // late.txt is slow to become current
    ASSERT_TRUE(ParkPendingJump("C:/never/first.txt", {"first"}));
    StartPendingJumpTimer();
    Tick(45);
    ASSERT_TRUE(ParkPendingJump(Slashed(PathOf(doc)).c_str(), {"late"}));
    EXPECT_EQ(0, PendingJump.pendingTicks);
    StartPendingJumpTimer();
    StartPendingJumpTimer();

    Tick(49);
    EXPECT_STREQ("late", PendingJump.pendingTarget);
    editor().activate(doc);
    Tick();   // the 50th
    EXPECT_EQ(LineSelection(text, 1), Selection(doc));
    EXPECT_FALSE(StopTimerIfRunning());
}

TEST_F(BookmarkJumpTest, APositionTargetAppliesThePositionJumpRule) {
    struct Case { bool edited; bool skipPreviousAfter; };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        int doc = Open(L"pos.txt", "0123456789\n");
        Park(Slashed(PathOf(doc)), "##7");
        recordingState.skipNextUpdate = false;
        recordingState.skipPreviousPosition = c.edited;   // the opposite of what the rule leaves
        recordingState.editedSinceJump = c.edited;
        Tick();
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
    Park(Slashed(PathOf(doc)), "late");
    StartPendingJumpTimer();
    ASSERT_TRUE(editor().pumpUntil([] { return !JumpIsPending(); }, 5000));
    EXPECT_EQ(LineSelection(text, 2), Selection(doc));
    EXPECT_FALSE(StopTimerIfRunning());
}

// SCI_GOTOLINE does not unfold: a jump into a collapsed section unfolds it
// first, whichever way it comes, a bookmark link, the panel or a pending
// bookmark target.
TEST_F(BookmarkJumpTest, AJumpIntoAFoldedSectionUnfoldsIt) {
    const UINT SCI_SETFOLDLEVEL = 2222, SCI_GETLINEVISIBLE = 2228, SCI_FOLDLINE = 2237;
    const int header = dbl::kFoldLevelHeaderFlag, base = dbl::kFoldLevelBase;
    const std::string text = "see @deep\nsection\n  inner\n    &<deep>\nend\n";
    const int levels[] = {base, base | header, (base + 1) | header, base + 2, base};
    enum class Way { kLink, kPanel, kPending };
    for (Way way : {Way::kLink, Way::kPanel, Way::kPending}) {
        SCOPED_TRACE(static_cast<int>(way));
        ResetBookmarkState();
        int doc = Open(L"folded.txt", text);
        HWND view = editor().view(0);
        for (int line = 0; line < 5; ++line) SendMessageW(view, SCI_SETFOLDLEVEL, static_cast<WPARAM>(line), levels[line]);
        SendMessageW(view, SCI_FOLDLINE, 2, 0);
        SendMessageW(view, SCI_FOLDLINE, 1, 0);
        ASSERT_EQ(0, SendMessageW(view, SCI_GETLINEVISIBLE, 3, 0));
        if (way == Way::kPanel) ShowBookmarkWindow();
        editor().clearRecords();

        if (way == Way::kLink) editor().doubleClick(After(text, "@de"));
        if (way == Way::kPanel) DoubleClickPanelLine(0);
        if (way == Way::kPending) {
            Park(Slashed(PathOf(doc)), "deep");
            Tick();
        }
        EXPECT_EQ(LineSelection(text, 3), Selection(doc));
        EXPECT_EQ(1, SendMessageW(view, SCI_GETLINEVISIBLE, 3, 0));
        std::vector<UINT> moves;
        for (const dbl::SentMessage& m : editor().sentToViews())
            if ((m.message == SCI_ENSUREVISIBLE || m.message == SCI_GOTOLINE) && m.wParam == 3) moves.push_back(m.message);
        EXPECT_EQ((std::vector<UINT>{SCI_ENSUREVISIBLE, SCI_GOTOLINE}), moves);
    }
}
