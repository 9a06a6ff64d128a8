// The plugin's timers next to another plugin's timers of the same ids on the
// editor's windows, with real timers through the double's message loop.
#include "navigation/pending_jump.h"
#include "host/timer_window.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const UINT_PTR kAutosaveId = 1234, kLanguageId = 282, kPendingJumpId = 1200;
const UINT kOtherPeriodMs = 50;

class PluginTimersTest : public ::testing::Test {
protected:
    // A double over `ini` whose other plugin sets `otherIdsFirst` on the
    // main window before the plugin is loaded.
    void Start(const std::string& ini, const std::vector<UINT_PTR>& otherIdsFirst = {}) {
        editor_.reset();
        UseConfiguration(ini);
        PendingJump = PendingJumpRecord{};
        editor_.reset(new dbl::EditorDouble());
        for (UINT_PTR id : otherIdsFirst) editor_->startOtherPluginTimer(editor_->mainWindow(), id, kOtherPeriodMs);
        editor_->attach(LinkedPluginApi());
        dir_ = dbl::TempDir(L"plugin-timers");
    }
    void TearDown() override {
        editor_.reset();
        PendingJump = PendingJumpRecord{};
        DeleteFileW(InProcessIniPath().c_str());
    }
    dbl::EditorDouble& editor() { return *editor_; }
    int Open(const std::wstring& name, const std::string& bytes) {
        std::wstring path = dir_ + L"\\" + name;
        dbl::WriteFileBytes(path, bytes);
        return editor().openFile(path);
    }
    // Whether the other plugin's timer keeps ticking: `more` ticks after now.
    bool OtherKeepsTicking(HWND window, UINT_PTR id, int more = 5) {
        const int from = editor().otherPluginTicks(window, id);
        return editor().pumpUntil([&] { return editor().otherPluginTicks(window, id) >= from + more; }, 5000);
    }

    std::unique_ptr<dbl::EditorDouble> editor_;
    std::wstring dir_;
};

}  // namespace

// Each autosave tick first asks for the current folder.
TEST_F(PluginTimersTest, AnotherPluginsTimer1234OnTheMainWindowAndOursBothRun) {
    for (bool otherFirst : {true, false}) {
        SCOPED_TRACE(otherFirst ? "the other plugin's timer set first" : "ours set first");
        Start("[cfg]\nenable_autosave=1\nautosave_seconds=1\n", otherFirst ? std::vector<UINT_PTR>{kAutosaveId}
                                                                           : std::vector<UINT_PTR>{});
        HWND main = editor().mainWindow();
        if (!otherFirst) editor().startOtherPluginTimer(main, kAutosaveId, kOtherPeriodMs);
        EXPECT_TRUE(editor().pumpUntil([&] { return editor().countSent(NPPM_GETCURRENTDIRECTORY) >= 2; }, 5000));
        EXPECT_TRUE(OtherKeepsTicking(main, kAutosaveId));
    }
}

// Our language step stops its own timer, not the other plugin's 282.
TEST_F(PluginTimersTest, AnotherPluginsTimer282OnTheMainWindowAndOursBothRun) {
    Start("[cfg]\ndefault_language=PYTHON\nset_lang_delay=300\n");
    Open(L"notes.txt", "text\n");
    HWND main = editor().mainWindow();
    editor().startOtherPluginTimer(main, kLanguageId, kOtherPeriodMs);
    EXPECT_TRUE(editor().pumpUntil([&] { return !editor().menuCommands().empty(); }, 5000));
    EXPECT_TRUE(OtherKeepsTicking(main, kLanguageId));
    EXPECT_EQ(std::vector<int>{46012}, editor().menuCommands());
    EXPECT_EQ(1u, editor().countSent(NPPM_GETEXTPART));
}

// A double-clicked link into another file: the other plugin sets 1200 on
// the double-clicked view and the main window right after it.
TEST_F(PluginTimersTest, AnotherPluginsTimer1200OnTheViewsAndOurPendingJumpBothRun) {
    Start("[cfg]\nopen_with_npp=\".txt.\"\n");
    const std::string plan = "zero\n&<budget>\nthree\n";
    Open(L"plan.txt", plan);
    const std::string link = "see file://plan.txt@budget";
    int notes = Open(L"notes.txt", link);
    ASSERT_GE(notes, 0);
    HWND view = editor().view(0), main = editor().mainWindow();
    editor().doubleClick(static_cast<intptr_t>(link.size()) - 2);
    ASSERT_STREQ("budget", PendingJump.pendingTarget);
    editor().startOtherPluginTimer(view, kPendingJumpId, kOtherPeriodMs);
    editor().startOtherPluginTimer(main, kPendingJumpId, kOtherPeriodMs);
    EXPECT_TRUE(editor().pumpUntil([] { return !JumpIsPending(); }, 5000));
    dbl::Document& shown = editor().document(editor().currentDocument());
    EXPECT_EQ((std::make_pair<intptr_t, intptr_t>(5, 15)), std::make_pair(shown.anchor, shown.caret));
    EXPECT_TRUE(OtherKeepsTicking(view, kPendingJumpId));
    EXPECT_TRUE(OtherKeepsTicking(main, kPendingJumpId));
}

TEST_F(PluginTimersTest, ShutdownEndsTheTimersAndTheirWindow) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1\ndefault_language=PYTHON\n");
    Open(L"notes.txt", "text\n");
    HWND window = TimerWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(window, dbl::MessageOnlyWindow(GetModuleHandleW(nullptr), kTimerWindowClass));
    editor().notify(editor().mainWindow(), NPPN_SHUTDOWN);
    EXPECT_EQ(nullptr, TimerWindow());
    EXPECT_FALSE(IsWindow(window));
    editor().pump(1500);
    EXPECT_EQ(0u, editor().countSent(NPPM_GETCURRENTDIRECTORY));
    EXPECT_EQ(0u, editor().countSent(NPPM_GETEXTPART));
    // Nothing arms a timer any more.
    Open(L"later.txt", "text\n");
    editor().pump(300);
    EXPECT_EQ(0u, editor().countSent(NPPM_GETEXTPART));
}

// A second setInfo (each in-process test loads the plugin anew) replaces the
// window, and with it the timers set on the old one.
TEST_F(PluginTimersTest, ASecondWindowReplacesTheFirstWithItsTimers) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1\n");
    HWND first = TimerWindow();
    ASSERT_NE(nullptr, first);
    ASSERT_TRUE(CreateTimerWindow(GetModuleHandleW(nullptr)));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_NE(nullptr, TimerWindow());
    EXPECT_FALSE(KillPluginTimer(kAutosaveId));
    DestroyTimerWindow();
    EXPECT_EQ(nullptr, TimerWindow());
    EXPECT_FALSE(SetPluginTimer(kAutosaveId, 10, nullptr));
    EXPECT_FALSE(KillPluginTimer(kAutosaveId));
}
