// The editor's version: 64-bit editors before 8.3 took 32-bit positions in
// Sci_TextRange, so the 64-bit plugin stays out of their documents and says
// why; the 32-bit plugin works with them all.
#include "tests/host/editor_double.h"
#include "tests/product/product_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

#ifdef _WIN64
const bool kBuiltFor64Bit = true;
#else
const bool kBuiltFor64Bit = false;
#endif

const char kIni[] = "[cfg]\r\nenable_autosave=1\r\nautosave_seconds=1\r\ndefault_language=PYTHON\r\n";
const char kNotes[] = "@intro here\r\n&<intro>\r\nsee file://plan.txt\r\n";

struct VersionCase {
    const char* name;
    LRESULT answer;          // NPPM_GETNPPVERSION as that editor answers it
    bool positions32;        // its views' Sci_TextRange on x64
};

const VersionCase kOldEditors[] = {
    {"8.2, unpadded", MAKELONG(2, 8), true},
    {"8.2.1, unpadded", MAKELONG(21, 8), true},
    {"7.9.5, unpadded", MAKELONG(95, 7), true},
};

const VersionCase kCurrentEditors[] = {
    {"8.3, unpadded", MAKELONG(3, 8), false},
    {"8.4.1, padded", MAKELONG(410, 8), false},
    {"no answer", 0, false},
};

class EditorVersionTest : public ::testing::Test {
protected:
    void Load(const VersionCase& c, bool expectNotice) {
        editor_.reset(new dbl::EditorDouble());
        root_ = dbl::TempDir(L"editor-version");
        std::wstring dll = InstallPluginCopy(root_, kIni);
        editor_->setNppVersion(c.answer);
        editor_->setTextRangePositions32(c.positions32);
        if (expectNotice) editor_->queueAnswer(IDOK);
        ASSERT_TRUE(editor_->loadDll(dll));
    }
    int OpenNotes() {
        std::wstring path = root_ + L"\\notes.txt";
        dbl::WriteFileBytes(path, kNotes);
        return editor_->openFile(path);
    }
    dbl::EditorDouble& editor() { return *editor_; }
    std::unique_ptr<dbl::EditorDouble> editor_;
    std::wstring root_;
};

bool AutosaveTimerWasArmed(dbl::EditorDouble& editor) { return KillTimer(editor.mainWindow(), 1234) != FALSE; }

}  // namespace

TEST_F(EditorVersionTest, AnOldEditorGetsOneNoticeAndNoWorkOnItsDocuments) {
    if (!kBuiltFor64Bit) GTEST_SKIP() << "the 32-bit plugin works with old editors";
    for (const VersionCase& c : kOldEditors) {
        SCOPED_TRACE(c.name);
        Load(c, true);
        EXPECT_EQ(1u, editor().messageBoxes().size());
        for (const dbl::MessageBoxSeen& notice : editor().messageBoxes()) {
            EXPECT_EQ(L"Quillstone 需要 Notepad++ 8.3 或更高版本", notice.text);
            EXPECT_EQ(L"提示", notice.caption);
            EXPECT_EQ(static_cast<UINT>(MB_OK), notice.buttons);
            EXPECT_EQ(editor().mainWindow(), notice.owner);
        }
        EXPECT_EQ(2u, editor().toolbarIcons().size());
        EXPECT_FALSE(AutosaveTimerWasArmed(editor()));

        editor().notify(editor().mainWindow(), NPPN_READY);   // once only
        int notes = OpenNotes();
        editor().doubleClick(static_cast<intptr_t>(editor().document(notes).bytes.find("intro")));
        editor().doubleClick(static_cast<intptr_t>(editor().document(notes).bytes.find("plan")));
        editor().pump(300);   // a language timer would have run by now
        EXPECT_EQ(1u, editor().messageBoxes().size());
        EXPECT_EQ(0u, editor().countSent(SCI_GETTEXTRANGE));
        EXPECT_TRUE(editor().document(notes).markers.empty());
        EXPECT_EQ(-1, editor().document(notes).foldFlags);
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
        for (int command : {0, 1, 2, 3, 4, 6}) {
            SCOPED_TRACE(command);
            editor().clearRecords();
            editor().runCommand(command);
            editor().pump(50);
            EXPECT_TRUE(editor().sentToEditor().empty());
            EXPECT_TRUE(editor().sentToViews().empty());
            EXPECT_TRUE(editor().messageBoxes().empty());
        }
        EXPECT_EQ(kIni, dbl::ReadFileBytes(root_ + L"\\plugins\\Quillstone\\Quillstone.ini"));
        EXPECT_FALSE(AutosaveTimerWasArmed(editor()));

        editor().clearRecords();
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
            if (cases == kOldEditors && kBuiltFor64Bit) continue;
            Load(c, false);
            EXPECT_TRUE(editor().messageBoxes().empty());
            ASSERT_EQ(2u, editor().toolbarIcons().size());
            // No answer still counts as an editor before 8 for the toolbar.
            bool beforeEight = HIWORD(c.answer) < 8;
            UINT iconMessage = beforeEight ? NPPM_ADDTOOLBARICON : NPPM_ADDTOOLBARICON_FORDARKMODE;
            EXPECT_EQ(iconMessage, editor().toolbarIcons()[0].message);
            EXPECT_TRUE(AutosaveTimerWasArmed(editor()));
            int notes = OpenNotes();
            EXPECT_EQ(0, editor().document(notes).foldFlags);
            EXPECT_EQ(1u << 22, editor().document(notes).markers[2]);
            editor().doubleClick(static_cast<intptr_t>(editor().document(notes).bytes.find("intro")));
            EXPECT_GT(editor().countSent(SCI_GETTEXTRANGE), 0u);
            EXPECT_EQ(13, editor().document(notes).anchor);   // the line of &<intro> is selected
            EXPECT_EQ(23, editor().document(notes).caret);
        }
    }
}
