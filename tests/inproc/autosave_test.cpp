// Autosave with real timers on the plugin's timer window.
#include "config/config.h"
#include "host/timer_window.h"
#include "plugin/command_table.h"
#include "services/autosave.h"
#include "services/default_language.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const int kAutosaveCommandId = 22004;   // the double writes 22000 + index

class AutosaveTest : public ::testing::Test {
protected:
    // The configuration is read as at start-up, before the editor loads the plugin.
    void Start(const std::string& ini = std::string()) {
        editor_.reset();
        UseConfiguration(ini);
        editor_.reset(new dbl::EditorDouble());
        editor_->attach(LinkedPluginApi());
        dir_ = dbl::TempDir(L"autosave");
    }
    void TearDown() override {
        editor_.reset();
        DeleteFileW(InProcessIniPath().c_str());
    }
    dbl::EditorDouble& editor() { return *editor_; }

    // A file on disk, opened and then changed in the editor without saving.
    int OpenModified(const std::wstring& name, const std::string& onDisk, const std::string& edited) {
        std::wstring path = dir_ + L"\\" + name;
        dbl::WriteFileBytes(path, onDisk);
        int doc = editor().openFile(path);
        EXPECT_GE(doc, 0);
        editor().setText(doc, edited);
        editor().document(doc).modified = true;
        return doc;
    }

    // Stops timer 1234 on the plugin's timer window and tells whether it was running.
    bool AutosaveTimerWasArmed() { return KillTimer(TimerWindow(), kAutosaveTimerId) != FALSE; }

    int Saved(int doc) { return editor().document(doc).savedCount; }

    std::unique_ptr<dbl::EditorDouble> editor_;
    std::wstring dir_;
};

std::string IniText() { return dbl::ReadFileBytes(InProcessIniPath()); }

}  // namespace

TEST_F(AutosaveTest, EachTickSavesTheCurrentFileOnly) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1\n");
    int other = OpenModified(L"other.txt", "other", "other, edited");
    int current = OpenModified(L"current.txt", "current", "current, edited");
    ASSERT_EQ(current, editor().currentDocument());

    ASSERT_TRUE(editor().pumpUntil([&] { return Saved(current) >= 1; }, 6000));
    // The editor writes only a modified document: edited again, saved again.
    editor().setText(current, "current, edited again");
    editor().document(current).modified = true;
    ASSERT_TRUE(editor().pumpUntil([&] { return Saved(current) >= 2; }, 6000));
    EXPECT_EQ(0, Saved(other));
    EXPECT_EQ("current, edited again", dbl::ReadFileBytes(dir_ + L"\\current.txt"));
    EXPECT_EQ("other", dbl::ReadFileBytes(dir_ + L"\\other.txt"));
    for (const dbl::SentMessage& m : editor().sentToEditor()) {
        if (m.message == NPPM_GETCURRENTDIRECTORY) {
            EXPECT_EQ(512u, m.wParam);
        }
        if (m.message == NPPM_SAVECURRENTFILE) {
            EXPECT_EQ(0u, m.wParam);
        }
    }
}

TEST_F(AutosaveTest, AnUntitledDocumentIsNeverSaved) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1\n");
    int file = OpenModified(L"file.txt", "file", "file, edited");
    int untitled = editor().newUntitled();
    editor().setText(untitled, "scratch");
    editor().document(untitled).modified = true;
    editor().clearRecords();

    ASSERT_TRUE(editor().pumpUntil([&] { return editor().countSent(NPPM_GETCURRENTDIRECTORY) >= 2; }, 6000));
    EXPECT_EQ(0u, editor().countSent(NPPM_SAVECURRENTFILE));
    EXPECT_EQ(0, Saved(untitled));
    EXPECT_EQ(0, Saved(file));
}

TEST_F(AutosaveTest, StartUpFollowsTheSwitchAndTheInterval) {
    struct Case {
        const char* ini;
        bool checked;
        bool timer;
    } cases[] = {
        {"[cfg]\nenable_autosave=1\nautosave_seconds=1\n", true, true},
        {"[cfg]\nenable_autosave=1\nautosave_seconds=0\n", true, false},   // checked, but nothing runs
        {"[cfg]\nenable_autosave=1\nautosave_seconds=-5\n", true, false},
        {"[cfg]\nenable_autosave=1\n", true, true},   // the default interval, 10 s
        {"[cfg]\nenable_autosave=0\nautosave_seconds=1\n", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        Start(c.ini);
        EXPECT_EQ(c.checked, editor().funcItems()[kCommandToggleAutosave]._init2Check);
        EXPECT_EQ(c.timer, AutosaveTimerWasArmed());
    }
}

// Measured before: without a file the interval was 0, so the switch set its
// check mark and never saved, while the file it then wrote held one key.
TEST_F(AutosaveTest, TheToggleWithoutAFileSavesEveryTenSecondsAndWritesTheCommentedFile) {
    Start();
    ASSERT_FALSE(dbl::FileExists(InProcessIniPath()));
    EXPECT_EQ(10000, pluginConfig.autosaveIntervalMs);

    editor().runCommand(kCommandToggleAutosave);
    EXPECT_TRUE(pluginConfig.autosaveEnabled);
    EXPECT_EQ(1u, editor().menuChecks().count(kAutosaveCommandId));
    EXPECT_TRUE(editor().menuChecks()[kAutosaveCommandId]);
    EXPECT_EQ(0u, IniText().find("\xFF\xFE[\0c\0f\0g\0]\0", 0, 12));   // the commented UTF-16 file
    EXPECT_EQ(1, GetPrivateProfileIntW(L"cfg", L"enable_autosave", -1, pluginConfig.iniPath));
    EXPECT_EQ(10, GetPrivateProfileIntW(L"cfg", L"autosave_seconds", -1, pluginConfig.iniPath));
    EXPECT_TRUE(AutosaveTimerWasArmed());

    editor().runCommand(kCommandToggleAutosave);
    EXPECT_FALSE(pluginConfig.autosaveEnabled);
    EXPECT_FALSE(editor().menuChecks()[kAutosaveCommandId]);
    EXPECT_EQ(0, GetPrivateProfileIntW(L"cfg", L"enable_autosave", -1, pluginConfig.iniPath));
}

TEST_F(AutosaveTest, TheToggleStartsAndStopsTheTimer) {
    Start("[cfg]\nautosave_seconds=1\n");
    int doc = OpenModified(L"toggled.txt", "before", "after");
    EXPECT_FALSE(editor().funcItems()[kCommandToggleAutosave]._init2Check);

    editor().runCommand(kCommandToggleAutosave);
    ASSERT_TRUE(editor().pumpUntil([&] { return Saved(doc) >= 1; }, 6000));
    EXPECT_TRUE(editor().menuChecks()[kAutosaveCommandId]);
    EXPECT_EQ(1, GetPrivateProfileIntW(L"cfg", L"enable_autosave", -1, pluginConfig.iniPath));

    editor().runCommand(kCommandToggleAutosave);
    EXPECT_FALSE(editor().menuChecks()[kAutosaveCommandId]);
    EXPECT_EQ(0, GetPrivateProfileIntW(L"cfg", L"enable_autosave", -1, pluginConfig.iniPath));
    EXPECT_EQ(1, GetPrivateProfileIntW(L"cfg", L"autosave_seconds", -1, pluginConfig.iniPath));
    EXPECT_FALSE(AutosaveTimerWasArmed());
}

TEST_F(AutosaveTest, TheReloadRestartsTheTimerWithTheNewInterval) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1000\n");
    int doc = OpenModified(L"reloaded.txt", "before", "after");
    const std::string fast = "[cfg]\nenable_autosave=1\nautosave_seconds=1\n";
    dbl::WriteFileBytes(InProcessIniPath(), fast);

    editor().runCommand(kCommandReloadAutosave);
    EXPECT_EQ(1000, pluginConfig.autosaveIntervalMs);
    EXPECT_TRUE(editor().menuChecks()[kAutosaveCommandId]);
    ASSERT_TRUE(editor().pumpUntil([&] { return Saved(doc) >= 1; }, 6000));
    EXPECT_EQ(fast, IniText());   // the reload writes nothing

    dbl::WriteFileBytes(InProcessIniPath(), "[cfg]\nenable_autosave=0\nautosave_seconds=1\n");
    editor().runCommand(kCommandReloadAutosave);
    EXPECT_FALSE(pluginConfig.autosaveEnabled);
    EXPECT_FALSE(editor().menuChecks()[kAutosaveCommandId]);
    EXPECT_FALSE(AutosaveTimerWasArmed());
}

TEST_F(AutosaveTest, TheReloadBoundsAnIntervalThatOverflows) {
    Start();
    struct Case {
        const char* seconds;
        int32_t intervalMs;
        bool timer;
    } cases[] = {
        {"2147483", 2147483000, true},    // the largest whole second that fits
        {"2147484", 2147483000, true},    // times 1000 leaves 32 bits
        {"3000000", 2147483000, true},
        {"10", 10000, true},
        {"0", 0, false},
        {"-3", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        dbl::WriteFileBytes(InProcessIniPath(),
                            std::string("[cfg]\nenable_autosave=1\nautosave_seconds=") + c.seconds + "\n");
        editor().runCommand(kCommandReloadAutosave);
        EXPECT_EQ(c.intervalMs, pluginConfig.autosaveIntervalMs);
        EXPECT_TRUE(editor().menuChecks()[kAutosaveCommandId]);
        EXPECT_EQ(c.timer, AutosaveTimerWasArmed());
    }
}

TEST_F(AutosaveTest, OtherTimerIdsDoNothing) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1000\n");
    OpenModified(L"other-id.txt", "x", "y");
    editor().clearRecords();
    AutosaveTimerProc(TimerWindow(), WM_TIMER, 1200, 0);
    AutosaveTimerProc(TimerWindow(), WM_TIMER, kLanguageTimerId, 0);
    AutosaveTimerProc(TimerWindow(), WM_TIMER, 0, 0);
    EXPECT_TRUE(editor().sentToEditor().empty());
    AutosaveTimerProc(nullptr, WM_TIMER, kAutosaveTimerId, 0);   // the window argument is not used
    EXPECT_EQ(1u, editor().countSent(NPPM_SAVECURRENTFILE));
}

// The editor reports a file it cannot write in a modal box of its own, whose
// loop delivers the next ticks: a tick must not ask again while its own save
// request is still in progress.
TEST_F(AutosaveTest, ASaveRequestIsNeverMadeWhileOneIsInProgress) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1\n");
    int doc = OpenModified(L"locked.txt", "before", "after");
    // The box stays open across the next tick; the file becomes writable
    // meanwhile, so a nested request would end (and show) rather than nest on.
    editor().setSaveFails(doc, 1500, [&] { editor().setSaveFails(doc, 0); });
    editor().clearRecords();

    ASSERT_TRUE(editor().pumpUntil([&] { return Saved(doc) >= 1; }, 8000));
    EXPECT_EQ(1, editor().document(doc).failedSaves);
    EXPECT_EQ(2u, editor().countSent(NPPM_SAVECURRENTFILE));   // the refused one, then the save
    for (const dbl::SentMessage& m : editor().sentToEditor()) {
        if (m.message == NPPM_SAVECURRENTFILE || m.message == NPPM_GETCURRENTDIRECTORY) {
            EXPECT_EQ(0, m.savesInProgress) << m.message;
        }
    }
    EXPECT_TRUE(editor().messageBoxes().empty());   // the editor's box is not the plugin's
    EXPECT_EQ("after", dbl::ReadFileBytes(dir_ + L"\\locked.txt"));
}

// The language timer shares the procedure but not the autosave's guard.
TEST_F(AutosaveTest, TheLanguageTimerStillRunsInsideTheEditorsSaveBox) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1\ndefault_language=PYTHON\n");
    int doc = OpenModified(L"locked.txt", "before", "after");
    ASSERT_TRUE(editor().pumpUntil([&] { return editor().menuCommands().size() == 1; }, 3000));
    std::wstring second = dir_ + L"\\second.txt";
    dbl::WriteFileBytes(second, "second");
    editor().setSaveFails(doc, 1500, [&] {
        editor().setSaveFails(doc, 0);
        editor().openFile(second);   // arms the language timer
    });
    editor().clearRecords();

    ASSERT_TRUE(editor().pumpUntil([&] { return editor().menuCommands().size() == 1; }, 8000));
    bool appliedInsideTheBox = false;
    for (const dbl::SentMessage& m : editor().sentToEditor())
        if (m.message == NPPM_MENUCOMMAND) appliedInsideTheBox = m.savesInProgress == 1;
    EXPECT_TRUE(appliedInsideTheBox);
    EXPECT_EQ(1, editor().document(doc).failedSaves);
}

// A folder at the file's path, the one write that fails under Wine as root:
// each switch tells it once and is undone to the file's value, here the
// default (off), with its check mark and its timer.
TEST_F(AutosaveTest, ASwitchTheFileDoesNotTakeIsToldAndUndone) {
    Start("[cfg]\nautosave_seconds=10\nenable_autosave=1\n");
    ASSERT_TRUE(pluginConfig.autosaveEnabled);
    ASSERT_TRUE(DeleteFileW(InProcessIniPath().c_str()));
    ASSERT_TRUE(CreateDirectoryW(InProcessIniPath().c_str(), nullptr));
    struct RemoveFolder {
        ~RemoveFolder() { RemoveDirectoryW(InProcessIniPath().c_str()); }
    } removeFolder;

    for (int i = 0; i < 2; ++i) {   // off, then on: the default is off both times
        editor().clearRecords();
        editor().queueAnswer(IDOK);
        editor().runCommand(kCommandToggleAutosave);
        ASSERT_EQ(1u, editor().messageBoxes().size()) << i;
        const dbl::MessageBoxSeen& box = editor().messageBoxes()[0];
        EXPECT_EQ(L"配置文件写入失败", box.text);
        EXPECT_EQ(L"提示", box.caption);
        EXPECT_EQ(static_cast<UINT>(MB_OK), box.buttons);
        EXPECT_EQ(editor().mainWindow(), box.owner);
        EXPECT_FALSE(pluginConfig.autosaveEnabled) << i;
        EXPECT_FALSE(editor().menuChecks()[kAutosaveCommandId]) << i;
        EXPECT_FALSE(AutosaveTimerWasArmed()) << i;
    }
}

// Measured before: ticks came inside the editor's question whether to reload
// a file changed on disk, and their saves overwrote that change.
TEST_F(AutosaveTest, NothingIsSavedWhileTheEditorShowsAModalBox) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1\n");
    int doc = OpenModified(L"notes.txt", "first", "first, edited");
    dbl::WriteFileBytes(dir_ + L"\\notes.txt", "changed outside");
    editor().clearRecords();
    bool mainEnabled = true;
    editor().checkFilesOnDisk(2600, [&] { mainEnabled = IsWindowEnabled(editor().mainWindow()) != FALSE; });
    EXPECT_FALSE(mainEnabled);
    EXPECT_EQ("changed outside", dbl::ReadFileBytes(dir_ + L"\\notes.txt"));
    EXPECT_EQ(0, Saved(doc));
    EXPECT_EQ(0u, editor().countSent(NPPM_SAVECURRENTFILE));
    // Once it is answered (No: the document stays as it is), the next tick saves.
    ASSERT_TRUE(editor().pumpUntil([&] { return Saved(doc) >= 1; }, 3000));
    EXPECT_EQ("first, edited", dbl::ReadFileBytes(dir_ + L"\\notes.txt"));
}

namespace {

// Waits, pumping, until the document has been saved once more; the tick
// count then, 0 when it was not within `ms`.
DWORD NextSave(dbl::EditorDouble& editor, int doc, int ms) {
    const int before = editor.document(doc).savedCount;
    if (!editor.pumpUntil([&] { return editor.document(doc).savedCount > before; }, ms)) return 0;
    return GetTickCount();
}

}  // namespace

// Measured before: a tick saved in the middle of typing, and the editor
// stopped for as long as the save lasted.
TEST_F(AutosaveTest, AKeyInTheLastSecondMakesTheTickWaitForAPause) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1\n");
    int doc = OpenModified(L"typed.txt", "x", "x, edited");
    ASSERT_NE(0u, NextSave(editor(), doc, 3000));
    // A key 300 ms after a save: the next tick, 700 ms later, waits until a
    // second has passed since the key.
    editor().pump(300);
    editor().insertText(0, "a");
    const DWORD typed = GetTickCount();
    const DWORD saved = NextSave(editor(), doc, 3000);
    ASSERT_NE(0u, saved);
    EXPECT_GE(saved - typed, 900u);
    EXPECT_LE(saved - typed, 1500u);
}

// Typing on: each wait ends one interval after its tick, so no more than two
// intervals of work are ever unsaved.
TEST_F(AutosaveTest, TypingOnIsSavedEveryTwoIntervalsAtMost) {
    Start("[cfg]\nenable_autosave=1\nautosave_seconds=1\n");
    int doc = OpenModified(L"typed.txt", "x", "x, edited");
    ASSERT_NE(0u, NextSave(editor(), doc, 3000));
    std::vector<DWORD> saves;
    const DWORD begin = GetTickCount();
    int seen = Saved(doc);
    while (GetTickCount() - begin < 5000) {
        editor().insertText(0, "k");   // a key every 100 ms
        editor().pump(100);
        if (Saved(doc) > seen) {
            seen = Saved(doc);
            saves.push_back(GetTickCount());
        }
    }
    ASSERT_GE(saves.size(), 2u);
    // Two intervals, and room for a busy machine's late timers.
    EXPECT_LE(saves[0] - begin, 2700u);
    for (size_t i = 1; i < saves.size(); ++i) {
        EXPECT_GE(saves[i] - saves[i - 1], 1600u) << i;
        EXPECT_LE(saves[i] - saves[i - 1], 2700u) << i;
    }
}
