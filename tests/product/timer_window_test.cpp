// The built DLL's timers: on a message-only window of its own, beside another
// plugin's timers of the same ids, and ended at shutdown and at unload.
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const char kAutosaveIni[] = "[cfg]\r\nenable_autosave=1\r\nautosave_seconds=1\r\n";
const UINT_PTR kAutosaveId = 1234;

class TimerWindowProductTest : public ::testing::Test {
protected:
    void Load(const std::string& ini) {
        editor_.reset(new dbl::EditorDouble());
        root_ = dbl::TempDir(L"product-timers");
        ASSERT_TRUE(editor_->loadDll(InstallPluginCopy(root_, ini)));
    }
    dbl::EditorDouble& editor() { return *editor_; }
    // Each autosave tick first asks for the current folder.
    size_t AutosaveTicks() { return editor().countSent(NPPM_GETCURRENTDIRECTORY); }

    std::unique_ptr<dbl::EditorDouble> editor_;
    std::wstring root_;
};

}  // namespace

TEST_F(TimerWindowProductTest, AnotherPluginsTimer1234OnTheMainWindowAndOursBothRun) {
    Load(kAutosaveIni);
    HWND main = editor().mainWindow();
    editor().startOtherPluginTimer(main, kAutosaveId, 50);
    EXPECT_TRUE(editor().pumpUntil(
        [&] { return AutosaveTicks() >= 2 && editor().otherPluginTicks(main, kAutosaveId) >= 20; }, 5000));
    EXPECT_GE(AutosaveTicks(), 2u);
    EXPECT_GE(editor().otherPluginTicks(main, kAutosaveId), 20);
    EXPECT_NE(nullptr, PluginTimerWindow(editor()));
}

TEST_F(TimerWindowProductTest, ShutdownEndsTheTimersAndTheirWindow) {
    Load(kAutosaveIni);
    HWND window = PluginTimerWindow(editor());
    ASSERT_NE(nullptr, window);
    editor().notify(editor().mainWindow(), NPPN_SHUTDOWN);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(nullptr, PluginTimerWindow(editor()));
    const size_t ticks = AutosaveTicks();
    editor().pump(1500);
    EXPECT_EQ(ticks, AutosaveTicks());
}

// The double destroys its windows, then frees the library.
TEST_F(TimerWindowProductTest, FreeingTheLibraryEndsTheTimerWindow) {
    Load(kAutosaveIni);
    HWND window = PluginTimerWindow(editor());
    ASSERT_NE(nullptr, window);
    editor_.reset();
    EXPECT_FALSE(IsWindow(window));
}
