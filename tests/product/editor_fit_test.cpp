// What current editors add around the plugin: their own link opening after a
// double-click, theme icons for the toolbar, and a plugin folder that cannot
// be written.
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The installed copy is not loaded in SetUp, because the editor version, the configuration file
// and the configuration folder must be in place before start-up reads them. A test arranges these
// first and then calls Load.
class EditorFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = dbl::TempDir(L"editor-fit");
        dll_ = InstallPluginCopy(root_);
    }
    // ASSERT_TRUE returns from the function it stands in, which therefore has to return void. A
    // failed load ends this helper, not the test that called it.
    void Load() { ASSERT_TRUE(editor_.loadDll(dll_)); }
    // A saved document `name` in the test folder, opened in `view`.
    int Open(const std::wstring& name, const std::string& bytes, int view = 0) {
        // The name may carry a folder, as docs\plan.txt does; the test creates that folder
        // beforehand.
        std::wstring path = root_ + L"\\" + name;
        dbl::WriteFileBytes(path, bytes);
        return editor_.openFile(path, view);
    }
    // Byte offset of the first match, used as the position to double-click. Text that does not
    // occur gives npos, which the cast turns into -1.
    intptr_t Offset(int doc, const std::string& needle) {
        return static_cast<intptr_t>(editor_.document(doc).bytes.find(needle));
    }
    dbl::EditorDouble editor_;
    std::wstring root_, dll_;
};

// In these bytes "plan.txt" starts at 16 inside the file link, "intro here" at 34 right after its
// "@", and the definition "&<intro>" at 46.
const char kNotes[] = "see file://docs/plan.txt@budget\r\n@intro here\r\n&<intro>\r\n";

class LinkOpeningTest : public EditorFitTest {
protected:
    // The plugin opening .txt files itself, a docs folder holding plan.txt
    // with `plan` (none when null), and notes.txt current in the main view.
    int LoadWithNotes(const char* plan) {
        // Written before Load, so that start-up already finds .txt among the types to open in the
        // editor.
        dbl::WriteFileBytes(dbl::IniBeside(dll_), "[cfg]\r\nopen_with_npp=\".txt.\"\r\n");
        CreateDirectoryW((root_ + L"\\docs").c_str(), nullptr);
        if (plan) dbl::WriteFileBytes(root_ + L"\\docs\\plan.txt", plan);
        Load();
        return Open(L"notes.txt", kNotes);
    }
};

}  // namespace

TEST_F(LinkOpeningTest, TypicalLinkOpensOnce) {
    int notes = LoadWithNotes("plan\r\n&<budget>\r\n");
    editor_.doubleClick(Offset(notes, "plan.txt"));
    // Opening once is checked over both routes: one open request to the editor, and nothing handed
    // to the shell.
    EXPECT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_TRUE(editor_.shellOpenings().empty());
}

TEST_F(LinkOpeningTest, LinkToAFileOpenInTheOtherViewOpensOnce) {
    dbl::WriteFileBytes(dbl::IniBeside(dll_), "[cfg]\r\nopen_with_npp=\".txt.\"\r\n");
    CreateDirectoryW((root_ + L"\\docs").c_str(), nullptr);
    Load();
    // The target has to be open in the second view before the click, so this test does its own
    // set-up instead of using LoadWithNotes, which would leave plan.txt closed.
    Open(L"docs\\plan.txt", "plan\r\n&<budget>\r\n", 1);
    editor_.setCurrentView(0);
    int notes = Open(L"notes.txt", kNotes, 0);
    intptr_t click = Offset(notes, "plan.txt");
    editor_.doubleClick(click);
    // Documents the test opens through openFile are not counted here: two were opened that way,
    // and the one request comes from the double-click.
    EXPECT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_TRUE(editor_.shellOpenings().empty());
    // The link mark at the clicked byte, 16, must be gone from notes.txt itself, although the
    // click has moved on to a document in the other view.
    EXPECT_EQ(0, editor_.document(notes).linkIndicator[static_cast<size_t>(click)]);
}

TEST_F(LinkOpeningTest, MissingFileAnsweredNoOpensNothing) {
    int notes = LoadWithNotes(nullptr);
    // The question comes up while the double-click is being handled, so its answer has to be
    // waiting beforehand.
    editor_.queueAnswer(IDNO);
    editor_.doubleClick(Offset(notes, "plan.txt"));
    ASSERT_EQ(1u, editor_.messageBoxes().size());
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), editor_.messageBoxes()[0].buttons);
    EXPECT_TRUE(editor_.doOpenRequests().empty());
    EXPECT_TRUE(editor_.shellOpenings().empty());
}

TEST_F(LinkOpeningTest, LinkIntoADocumentWithALinkAtTheSamePlaceOpensOnce) {
    // The same line in the target: its link covers the double-clicked position.
    int notes = LoadWithNotes("see file://docs/other.txt and more\r\n&<budget>\r\n");
    editor_.doubleClick(Offset(notes, "plan.txt"));
    EXPECT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_TRUE(editor_.shellOpenings().empty());
}

TEST_F(LinkOpeningTest, BookmarkLinkLeavesTheIndicatorAlone) {
    Load();
    int notes = Open(L"notes.txt", kNotes);
    // A copy, not a reference, so that the comparison after the click sees the earlier state.
    std::vector<unsigned char> before = editor_.document(notes).linkIndicator;
    // Drops what loading and opening sent, so that the counts below belong to the double-click
    // alone.
    editor_.clearRecords();
    editor_.doubleClick(Offset(notes, "intro here"));
    EXPECT_TRUE(editor_.doOpenRequests().empty());
    EXPECT_TRUE(editor_.shellOpenings().empty());
    EXPECT_EQ(before, editor_.document(notes).linkIndicator);
    EXPECT_EQ(0u, editor_.countSent(SCI_INDICATORVALUEAT));
}

TEST_F(LinkOpeningTest, EditorWithoutLinkIndicatorsGetsOnlyTheTest) {
    editor_.setLinkIndicatorsEnabled(false);
    int notes = LoadWithNotes("plan\r\n");
    editor_.clearRecords();
    editor_.doubleClick(Offset(notes, "plan.txt"));
    EXPECT_EQ(1u, editor_.doOpenRequests().size());
    // One query is the whole exchange: with no link mark to find, neither choosing an indicator
    // nor clearing a range may follow.
    EXPECT_EQ(1u, editor_.countSent(SCI_INDICATORVALUEAT));
    EXPECT_EQ(0u, editor_.countSent(SCI_INDICATORCLEARRANGE));
    EXPECT_EQ(0u, editor_.countSent(SCI_SETINDICATORCURRENT));
}

using ToolbarThemeTest = EditorFitTest;

TEST_F(ToolbarThemeTest, VersionEightEditorsGetBitmapAndTwoThemeIcons) {
    // The major version is in the high word and the minor in the low word, so this is major 8 with
    // minor 69.
    editor_.setNppVersion(MAKELONG(69, 8));
    Load();
    ASSERT_EQ(2u, editor_.toolbarIcons().size());
    for (int i = 0; i < 2; ++i) {
        const dbl::ToolbarIconRequest& icon = editor_.toolbarIcons()[i];
        EXPECT_EQ(static_cast<UINT>(NPPM_ADDTOOLBARICON_FORDARKMODE), icon.message);
        EXPECT_EQ(22000 + i, icon.commandId);
        EXPECT_NE(nullptr, icon.bitmap);
        EXPECT_EQ(20, icon.bitmapWidth);
        EXPECT_EQ(20, icon.bitmapHeight);
        EXPECT_NE(nullptr, icon.icon);
        EXPECT_NE(nullptr, icon.iconDarkMode);
        EXPECT_NE(icon.icon, icon.iconDarkMode);
        ICONINFO info = {};
        // Succeeds only for a live icon handle, so this checks more than the non-null test above.
        // fIcon then tells an icon from a cursor.
        ASSERT_TRUE(GetIconInfo(icon.icon, &info));
        EXPECT_TRUE(info.fIcon);
        // GetIconInfo hands out new bitmaps that the caller must delete. The colour one is null
        // for a black-and-white icon.
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    EXPECT_NE(editor_.toolbarIcons()[0].icon, editor_.toolbarIcons()[1].icon);
}

TEST_F(ToolbarThemeTest, OlderEditorsGetTheBitmapMessage) {
    editor_.setNppVersion(MAKELONG(9, 7));
#ifdef _WIN64
    editor_.queueAnswer(IDOK);   // the notice to a 64-bit editor before 8.3; the buttons come all the same
#endif
    Load();
    // Also guards the loop below, which would pass without checking anything if no button had been
    // registered.
    ASSERT_EQ(2u, editor_.toolbarIcons().size());
    for (const dbl::ToolbarIconRequest& icon : editor_.toolbarIcons()) {
        EXPECT_EQ(static_cast<UINT>(NPPM_ADDTOOLBARICON), icon.message);
        EXPECT_NE(nullptr, icon.bitmap);
        EXPECT_EQ(nullptr, icon.icon);
    }
}

using ConfigurationPlaceTest = EditorFitTest;

TEST_F(ConfigurationPlaceTest, WritablePluginFolderKeepsTheFileBesideTheDll) {
    std::wstring configDir = dbl::TempDir(L"editor-fit-config");
    // The editor offers its own folder here, yet the file must still go beside the DLL, because
    // that place can be written.
    editor_.setPluginsConfigDir(configDir);
    Load();
    // Start-up's probe leaves nothing behind.
    EXPECT_FALSE(dbl::FileExists(dbl::IniBeside(dll_)));
    EXPECT_FALSE(dbl::FileExists(configDir + L"\\Quillstone.ini"));
    // Command 5 finds no file and asks whether to create one; this answers yes.
    editor_.queueAnswer(IDYES);
    editor_.runCommand(5);
    EXPECT_TRUE(dbl::FileExists(dbl::IniBeside(dll_)));
    EXPECT_FALSE(dbl::FileExists(configDir + L"\\Quillstone.ini"));
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(dbl::IniBeside(dll_), editor_.doOpenRequests()[0]);
}

TEST_F(ConfigurationPlaceTest, AnExistingFileBesideTheDllWinsOverTheConfigFolder) {
    std::wstring configDir = dbl::TempDir(L"editor-fit-config");
    // The two files disagree on purpose: the check mark on menu item 4, autosave, shows which one
    // was read.
    dbl::WriteFileBytes(dbl::IniBeside(dll_), "[cfg]\r\nenable_autosave=1\r\n");
    dbl::WriteFileBytes(configDir + L"\\Quillstone.ini", "[cfg]\r\nenable_autosave=0\r\n");
    editor_.setPluginsConfigDir(configDir);
    Load();
    EXPECT_TRUE(editor_.funcItems()[4]._init2Check);
    // No answer is queued, since the file exists and command 5 opens it without a question.
    editor_.runCommand(5);
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(dbl::IniBeside(dll_), editor_.doOpenRequests()[0]);
}

TEST_F(ConfigurationPlaceTest, UnwritablePluginFolderUsesTheConfigFolder) {
    // A folder of the file's name makes the creation fail, as a protected
    // program folder would.
    ASSERT_TRUE(CreateDirectoryW(dbl::IniBeside(dll_).c_str(), nullptr));
    std::wstring configDir = dbl::TempDir(L"editor-fit-config");
    std::wstring ini = configDir + L"\\Quillstone.ini";
    dbl::WriteFileBytes(ini, "[cfg]\r\nenable_autosave=1\r\n");
    editor_.setPluginsConfigDir(configDir);
    Load();
    EXPECT_TRUE(editor_.funcItems()[4]._init2Check);   // read from the config folder before the table was built

    editor_.runCommand(5);                              // opens it without asking
    EXPECT_TRUE(editor_.messageBoxes().empty());
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(ini, editor_.doOpenRequests()[0]);

    editor_.runCommand(4);                              // autosave off is written there
    // Autosave started as 1, so command 4 turns it off. The narrow search works because the file
    // was written as single-byte text and stays so, unlike the UTF-16 file the plugin creates
    // itself in the next test.
    EXPECT_NE(std::string::npos, dbl::ReadFileBytes(ini).find("enable_autosave=0"));
}

TEST_F(ConfigurationPlaceTest, UnwritablePluginFolderCreatesTheFileInTheConfigFolder) {
    // The same obstacle as in the test before, but the configuration folder starts empty, so
    // command 5 has to ask first.
    ASSERT_TRUE(CreateDirectoryW(dbl::IniBeside(dll_).c_str(), nullptr));
    std::wstring configDir = dbl::TempDir(L"editor-fit-config");
    editor_.setPluginsConfigDir(configDir);
    Load();
    editor_.queueAnswer(IDYES);
    editor_.runCommand(5);
    ASSERT_EQ(1u, editor_.messageBoxes().size());
    // The text says that the configuration file does not exist and asks whether to create it.
    EXPECT_EQ(L"配置文件不存在，是否创建", editor_.messageBoxes()[0].text);
    // The new file must begin with the UTF-16 little-endian mark and "[cfg]" with its line end: 2
    // bytes plus 7 characters of 2 bytes make 16. The length is passed because the string would
    // otherwise stop at the first NUL. A result of 0 means the match is at the very start.
    EXPECT_EQ(0u, dbl::ReadFileBytes(configDir + L"\\Quillstone.ini").find(std::string("\xFF\xFE[\0c\0f\0g\0]\0\r\0\n\0", 16)));
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(configDir + L"\\Quillstone.ini", editor_.doOpenRequests()[0]);
}

TEST_F(ConfigurationPlaceTest, NeitherPlaceWorksAsksThenReportsTheFailure) {
    ASSERT_TRUE(CreateDirectoryW(dbl::IniBeside(dll_).c_str(), nullptr));
    Load();  // the editor names no configuration folder
    // Two boxes appear during one command, and the answers are queued in their order: yes to the
    // question, then OK to the report.
    editor_.queueAnswer(IDYES);
    editor_.queueAnswer(IDOK);
    editor_.runCommand(5);
    ASSERT_EQ(2u, editor_.messageBoxes().size());
    EXPECT_EQ(L"配置文件不存在，是否创建", editor_.messageBoxes()[0].text);
    // The text reports that creating the configuration file failed. Nothing may be opened after
    // it.
    EXPECT_EQ(L"配置文件创建失败", editor_.messageBoxes()[1].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK), editor_.messageBoxes()[1].buttons);
    EXPECT_TRUE(editor_.doOpenRequests().empty());
}
