// The configured language for ".txt" documents, with real timers.
#include "config/config.h"
#include "services/default_language.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks which menu command the plugin sends some time after a document is opened. Start must come
// first, because it writes the settings and builds the editor and folder that the other helpers
// use. Open then creates and opens a real file, and PumpUntilFired runs the message loop until the
// timer step has queried the extension. Only then do the tests compare the recorded menu commands.
class DefaultLanguageTest : public ::testing::Test {
protected:
    // Tests with a case table call this once per case; a fresh editor keeps one case's counts and
    // commands out of the next.
    void Start(const std::string& ini) {
        editor_.reset();
        UseConfiguration(ini);
        editor_.reset(new dbl::EditorDouble());
        editor_->attach(LinkedPluginApi());
        dir_ = dbl::TempDir(L"language");
    }
    void TearDown() override {
        editor_.reset();
        DeleteFileW(InProcessIniPath().c_str());
    }
    dbl::EditorDouble& editor() { return *editor_; }

    // A failed opening is reported with EXPECT, since ASSERT cannot be used in a function that
    // returns a value.
    int Open(const std::wstring& name) {
        std::wstring path = dir_ + L"\\" + name;
        dbl::WriteFileBytes(path, "text\n");
        int doc = editor().openFile(path);
        EXPECT_GE(doc, 0);
        return doc;
    }

    // The extension query is the first thing the timer step does.
    bool PumpUntilFired(size_t times = 1) {
        // The count is cumulative: after a second opening a test must wait for 2, as waiting for 1
        // would succeed at once.
        return editor().pumpUntil([&] { return editor().countSent(NPPM_GETEXTPART) >= times; }, 5000);
    }

    std::unique_ptr<dbl::EditorDouble> editor_;
    std::wstring dir_;
};

}  // namespace

TEST_F(DefaultLanguageTest, OnlyAnExactDotTxtIsSwitched) {
    struct Case {
        const wchar_t* name;
        bool switched;
    } cases[] = {
        {L"notes.txt", true}, {L"NOTES.TXT", false}, {L"notes.Txt", false},
        {L"notes.md", false}, {L"notes.txt.bak", false}, {L"notes", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(dbl::WideToUtf8(c.name));
        Start("[cfg]\ndefault_language=PYTHON\n");
        Open(c.name);
        ASSERT_TRUE(PumpUntilFired());
        // Stays empty for the names that must not switch; the finished wait shows that the timer
        // step ran and chose to send nothing.
        std::vector<int> expected;
        if (c.switched) expected.push_back(46012);
        EXPECT_EQ(expected, editor().menuCommands());
        for (const dbl::SentMessage& m : editor().sentToEditor()) {
            if (m.message == NPPM_GETEXTPART) {
                // wParam carries the size of the buffer that receives the extension.
                EXPECT_EQ(100u, m.wParam);
            }
            if (m.message == NPPM_MENUCOMMAND) {
                EXPECT_EQ(0u, m.wParam);
            }
        }
    }
}

TEST_F(DefaultLanguageTest, TheKeywordPicksTheMenuCommand) {
    struct Case {
        const char* keyword;
        std::vector<int> commands;
    } cases[] = {
        {"PYTHON", {46012}},
        {"C", {46002}},
        {"YAML", {46049}},
        {"EXTERNAL", {46165}},
        {"EXTERNAL_LIMIT", {46179}},
        {"USER", {46180}},
        {"USER_LIMIT", {46210}},
        {"python", {}},       // exact case only
        {"COBOL", {}},        // not a keyword of the table
        {"", {}},             // off: the timer still fires
        {"\"PYTHON\"", {46012}},   // the profile reader drops enclosing quotes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        Start(std::string("[cfg]\ndefault_language=") + c.keyword + "\n");
        Open(L"notes.txt");
        ASSERT_TRUE(PumpUntilFired());
        EXPECT_EQ(c.commands, editor().menuCommands());
    }
}

TEST_F(DefaultLanguageTest, AShortDelayIsRaisedToOneHundred) {
    Start("[cfg]\ndefault_language=PYTHON\nset_lang_delay=50\n");
    EXPECT_EQ(100, pluginConfig.setLanguageDelayMs);
    Open(L"notes.txt");
    ASSERT_TRUE(PumpUntilFired());
    EXPECT_EQ(std::vector<int>{46012}, editor().menuCommands());
}

TEST_F(DefaultLanguageTest, OpeningsInQuickSuccessionFireOnceForTheDocumentCurrentThen) {
    // A long delay keeps the three openings inside one countdown.
    Start("[cfg]\ndefault_language=PYTHON\nset_lang_delay=1000\n");
    int first = Open(L"first.txt");
    Open(L"second.md");
    Open(L"third.md");
    // Makes first.txt current before the countdown ends, so the command is sent although the last
    // file opened was third.md.
    editor().activate(first);   // an activation does not arm the timer
    ASSERT_TRUE(PumpUntilFired());
    // Longer than the 1000 ms delay, so a second countdown left running would show up as another
    // query.
    editor().pump(1300);
    EXPECT_EQ(1u, editor().countSent(NPPM_GETEXTPART));
    EXPECT_EQ(std::vector<int>{46012}, editor().menuCommands());
}

TEST_F(DefaultLanguageTest, TheLastOpeningDecidesWhenItIsNoTextFile) {
    Start("[cfg]\ndefault_language=PYTHON\nset_lang_delay=1000\n");
    Open(L"first.txt");
    // Nothing is activated afterwards, so second.md is current when the timer fires and first.txt
    // gets no command either.
    Open(L"second.md");
    ASSERT_TRUE(PumpUntilFired());
    editor().pump(1300);
    EXPECT_EQ(1u, editor().countSent(NPPM_GETEXTPART));
    EXPECT_TRUE(editor().menuCommands().empty());
}

TEST_F(DefaultLanguageTest, EachOpeningFiresAgain) {
    Start("[cfg]\ndefault_language=USER\n");
    Open(L"one.txt");
    ASSERT_TRUE(PumpUntilFired(1));
    Open(L"two.txt");
    ASSERT_TRUE(PumpUntilFired(2));
    EXPECT_EQ((std::vector<int>{46180, 46180}), editor().menuCommands());
}
