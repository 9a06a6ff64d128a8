// The editor's version: 64-bit editors before 8.3 took 32-bit positions in
// Sci_TextRange, so the 64-bit plugin stays out of their documents and says
// why; the 32-bit plugin works with them all.
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

#ifdef _WIN64
// A constant rather than #ifdef around the tests, so both builds compile all of them and choose at
// run time.
const bool kBuiltFor64Bit = true;
#else
const bool kBuiltFor64Bit = false;
#endif

// These settings give the plugin work to do unasked, an autosave timer and a default language, so
// its silence in an old editor means something. The file is also compared byte for byte after the
// commands have run.
const char kIni[] = "[cfg]\r\nenable_autosave=1\r\nautosave_seconds=1\r\ndefault_language=PYTHON\r\n";
const char kNotes[] = "@intro here\r\n&<intro>\r\nsee file://plan.txt\r\n";

// The double answers as that editor: 8.2 and 8.3 unpadded (2 and 3), 8.4.1
// padded (410); a major of 0 is an editor that gives no answer.
struct VersionCase {
    const char* name;
    int major, minor, patch;
};

// The last test counts to 3 over this array and the next one, so both must keep three entries.
const VersionCase kOldEditors[] = {
    {"8.2", 8, 2, 0},
    {"8.2.1", 8, 2, 1},
    {"7.9.5", 7, 9, 5},
};

// An editor that gives no version is grouped with the current ones: it gets no notice, and the
// plugin works on its documents.
const VersionCase kCurrentEditors[] = {
    {"8.3", 8, 3, 0},
    {"8.4.1", 8, 4, 1},
    {"no answer", 0, 0, 0},
};

class EditorVersionTest : public ::testing::Test {
protected:
    // Starts a new editor double for the given version, because the tests run several versions in
    // one fixture object.
    void Load(const VersionCase& c, bool expectNotice) {
        editor_.reset(new dbl::EditorDouble());
        root_ = dbl::TempDir(L"editor-version");
        std::wstring dll = InstallPluginCopy(root_, kIni);
        if (c.major > 0) editor_->setEditorVersion(c.major, c.minor, c.patch);
        editor_->setAllocateMarkerAnswer(true, 1);
        // The notice comes up inside loadDll, so its answer has to be queued before the call.
        if (expectNotice) editor_->queueAnswer(IDOK);
        ASSERT_TRUE(editor_->loadDll(dll));
    }
    int OpenNotes() {
        std::wstring path = root_ + L"\\notes.txt";
        dbl::WriteFileBytes(path, kNotes);
        return editor_->openFile(path);
    }
    // Usable once Load has run; until then the pointer is null.
    dbl::EditorDouble& editor() { return *editor_; }
    std::unique_ptr<dbl::EditorDouble> editor_;
    std::wstring root_;
};

// Asking has a side effect: the timer is found by stopping it. A second call would give false, and
// autosave, set to one second, cannot fire later in the test.
bool AutosaveTimerWasArmed(dbl::EditorDouble& editor) { return StopPluginTimer(editor, 1234); }

}  // namespace

TEST_F(EditorVersionTest, AnOldEditorGetsOneNoticeAndNoWorkOnItsDocuments) {
    if (!kBuiltFor64Bit) GTEST_SKIP() << "the 32-bit plugin works with old editors";
    for (const VersionCase& c : kOldEditors) {
        SCOPED_TRACE(c.name);
        Load(c, true);
        EXPECT_EQ(1u, editor().messageBoxes().size());
        // A loop instead of index 0, so that a missing notice fails the count above without
        // reading past the end.
        for (const dbl::MessageBoxSeen& notice : editor().messageBoxes()) {
            EXPECT_EQ(L"Quillstone 需要 Notepad++ 8.3 或更高版本", notice.text);
            EXPECT_EQ(L"提示", notice.caption);
            EXPECT_EQ(static_cast<UINT>(MB_OK), notice.buttons);
            EXPECT_EQ(editor().mainWindow(), notice.owner);
        }
        // The buttons are registered even in an editor whose documents the plugin leaves alone.
        EXPECT_EQ(2u, editor().toolbarIcons().size());
        EXPECT_FALSE(AutosaveTimerWasArmed(editor()));

        editor().notify(editor().mainWindow(), NPPN_READY);   // once only
        int notes = OpenNotes();
        // The first "intro" is in the bookmark link and "plan" is in the file link, so both kinds
        // of link are tried.
        editor().doubleClick(static_cast<intptr_t>(editor().document(notes).bytes.find("intro")));
        editor().doubleClick(static_cast<intptr_t>(editor().document(notes).bytes.find("plan")));
        editor().pump(300);   // a language timer would have run by now
        EXPECT_EQ(1u, editor().messageBoxes().size());
        EXPECT_EQ(0u, editor().countSent(SCI_GETTEXTRANGE));
        EXPECT_TRUE(editor().document(notes).markers.empty());
        // The last test expects 0 here once the plugin has set up a view; -1 shows that it has not
        // touched the fold flags.
        EXPECT_EQ(-1, editor().viewSettings(0).foldFlags);
        EXPECT_EQ(0u, editor().countSent(NPPM_ALLOCATEMARKER));
        EXPECT_TRUE(editor().menuCommands().empty());
        EXPECT_TRUE(editor().doOpenRequests().empty());
    }
}

TEST_F(EditorVersionTest, AnOldEditorRunsOnlyTheConfigurationAndAboutCommands) {
    if (!kBuiltFor64Bit) GTEST_SKIP() << "the 32-bit plugin works with old editors";
    for (const VersionCase& c : kOldEditors) {
        SCOPED_TRACE(c.name);
        Load(c, true);
        OpenNotes();
        // Commands 5 and 7 are missing from this list because they still work; they are run after
        // it.
        for (int command : {0, 1, 2, 3, 4, 6, 9, 10, 11}) {
            SCOPED_TRACE(command);
            // Clears the records before the command, so that a message found below belongs to this
            // one.
            editor().clearRecords();
            editor().runCommand(command);
            editor().pump(50);
            EXPECT_TRUE(editor().sentToEditor().empty());
            EXPECT_TRUE(editor().sentToViews().empty());
            EXPECT_TRUE(editor().messageBoxes().empty());
        }
        // Command 4 would normally write the switched autosave setting to this file, so unchanged
        // bytes show that it did nothing.
        EXPECT_EQ(kIni, dbl::ReadFileBytes(root_ + L"\\plugins\\Quillstone\\Quillstone.ini"));
        EXPECT_FALSE(AutosaveTimerWasArmed(editor()));

        editor().clearRecords();
        // The file exists, so command 5 opens it without asking and needs no queued answer.
        editor().runCommand(5);
        ASSERT_EQ(1u, editor().doOpenRequests().size());
        EXPECT_EQ(root_ + L"\\plugins\\Quillstone\\Quillstone.ini", editor().doOpenRequests()[0]);
        editor().queueAnswer(IDOK);
        editor().runCommand(7);
        ASSERT_EQ(1u, editor().messageBoxes().size());
        EXPECT_EQ(L"说明", editor().messageBoxes()[0].caption);
    }
}

// The 32-bit plugin has no such limit: an old editor's x86 record is the same.
TEST_F(EditorVersionTest, ACurrentEditorOrA32BitOneGetsTheWholePlugin) {
    for (const VersionCase* cases : {kCurrentEditors, kOldEditors}) {
        for (size_t i = 0; i < 3; ++i) {
            const VersionCase& c = cases[i];
            SCOPED_TRACE(c.name);
            // Compares the array's address, not its contents. The 64-bit build skips the old
            // editors here, while the 32-bit build runs all six cases.
            if (cases == kOldEditors && kBuiltFor64Bit) continue;
            Load(c, false);
            EXPECT_TRUE(editor().messageBoxes().empty());
            ASSERT_EQ(2u, editor().toolbarIcons().size());
            // No answer still counts as an editor before 8 for the toolbar.
            bool beforeEight = c.major < 8;
            UINT iconMessage = beforeEight ? NPPM_ADDTOOLBARICON : NPPM_ADDTOOLBARICON_FORDARKMODE;
            EXPECT_EQ(iconMessage, editor().toolbarIcons()[0].message);
            EXPECT_TRUE(AutosaveTimerWasArmed(editor()));
            int notes = OpenNotes();
            EXPECT_EQ(0, editor().viewSettings(0).foldFlags);
            EXPECT_EQ(1u, editor().document(notes).markers.count(2));   // the link line
            editor().doubleClick(static_cast<intptr_t>(editor().document(notes).bytes.find("intro")));
            EXPECT_GT(editor().countSent(SCI_GETTEXTRANGE), 0u);
            // "@intro here" and its line end take 11 + 2 = 13 bytes, and "&<intro>" with its own
            // takes 8 + 2 = 10, so the selection runs from 13 to 23, line end included.
            EXPECT_EQ(13, editor().document(notes).anchor);   // the line of &<intro> is selected
            EXPECT_EQ(23, editor().document(notes).caret);
        }
    }
}
