// The built DLL in the editor double: name, command table, toolbar, About and
// configuration, driven only through its exports, notifications and commands.
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"
#include "config/config_rules.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The plugin's own texts, in the language the double's editor speaks. The
// separator's place holds no name.
const TextId kMenuNames[13] = {
    TextId::MenuStepBack,       TextId::MenuStepForward,       TextId::MenuMarkLinkLines,
    TextId::MenuReloadAutosave, TextId::MenuToggleAutosave,    TextId::MenuEditConfiguration,
    TextId::MenuShowBookmarkWindow, TextId::MenuAbout,         TextId::Count,
    TextId::MenuCopyPositionLink, TextId::MenuPasteAsFileLink, TextId::MenuOpenLinkAtCaret,
    TextId::MenuGoToBookmark,
};
// Index in the command table, not a command id: the separator takes up a place in the table but no
// id.
const int kSeparator = 8;

// Expected texts come from the plugin's own table, so these tests check which text stands where,
// not its wording.
const wchar_t* Chinese(TextId id) { return TextIn(id, UiLanguage::Chinese); }

// Load is called by each test rather than from SetUp, because the configuration text has to be
// beside the DLL before it is loaded.
class PluginProductTest : public ::testing::Test {
protected:
    // A fresh copy of the DLL in its own plugin folder, with `ini` beside it
    // (none when empty), loaded into a new double.
    void Load(const std::string& ini = std::string()) {
        root_ = dbl::TempDir(L"product-plugin");
        dll_ = InstallPluginCopy(root_, ini);
        // A failure here leaves only Load; the calling test's body still goes on.
        ASSERT_TRUE(editor_.loadDll(dll_));
    }
    dbl::EditorDouble editor_;
    std::wstring root_, dll_;
};

}  // namespace

TEST_F(PluginProductTest, NamesItselfAndHandsOverItsCommands) {
    Load();
    EXPECT_EQ(L"Quillstone", editor_.pluginName());
    ASSERT_EQ(13, editor_.funcCount());
    for (int i = 0; i < 13; ++i) {
        // The conditional also keeps TextId::Count, the separator's filler, from being looked up
        // as a text.
        EXPECT_STREQ(i == kSeparator ? L"" : Chinese(kMenuNames[i]), editor_.funcItems()[i]._itemName) << i;
        EXPECT_EQ(i == kSeparator, editor_.funcItems()[i]._pFunc == nullptr) << i;
        if (i != kSeparator) {
            // Ids run on without a gap over the separator: item 7 has 22007, item 9 has 22008. An
            // id is therefore not always 22000 plus the index.
            EXPECT_EQ(22000 + (i < kSeparator ? i : i - 1), editor_.commandId(i)) << i;
        }
        // With no configuration file, autosave starts switched off, so its item is unchecked like
        // the others.
        EXPECT_FALSE(editor_.funcItems()[i]._init2Check) << i;
    }
    EXPECT_EQ(TRUE, editor_.api().isUnicode());
    EXPECT_EQ(1, editor_.api().messageProc(WM_USER + 5, 0, 0));
}

TEST_F(PluginProductTest, AddsTheTwoArrowButtonsOnlyForTheMainWindow) {
    Load();
    // Load alone has already led to both requests; the test has sent no notification of its own
    // yet.
    ASSERT_EQ(2u, editor_.toolbarIcons().size());
    for (int i = 0; i < 2; ++i) {
        const dbl::ToolbarIconRequest& icon = editor_.toolbarIcons()[i];
        EXPECT_EQ(static_cast<UINT>(NPPM_ADDTOOLBARICON), icon.message);
        // The buttons carry the ids of the first two commands, step back and step forward.
        EXPECT_EQ(22000 + i, icon.commandId);
        EXPECT_NE(nullptr, icon.bitmap);
        EXPECT_EQ(20, icon.bitmapWidth);
        EXPECT_EQ(20, icon.bitmapHeight);
    }
    // The same notification code, but sent from the two views instead of the main window: the
    // count must stay at 2, or the buttons would be added again.
    editor_.notify(editor_.view(0), NPPN_TBMODIFICATION);
    editor_.notify(editor_.view(1), NPPN_TBMODIFICATION);
    editor_.notifyForeign();
    EXPECT_EQ(2u, editor_.toolbarIcons().size());
}

TEST_F(PluginProductTest, AboutShowsItsText) {
    Load();
    // Queued beforehand, since the box is raised and answered while runCommand is still running.
    editor_.queueAnswer(IDOK);
    editor_.runCommand(7);
    ASSERT_EQ(1u, editor_.messageBoxes().size());
    EXPECT_EQ(Chinese(TextId::AboutCaption), editor_.messageBoxes()[0].caption);
    EXPECT_EQ(Chinese(TextId::AboutText), editor_.messageBoxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK), editor_.messageBoxes()[0].buttons);
    EXPECT_EQ(nullptr, editor_.messageBoxes()[0].owner);
}

TEST_F(PluginProductTest, AutosaveItemCheckedFromTheFile) {
    Load("[cfg]\r\nenable_autosave=1\r\n");
    // Item 4 is the autosave switch in kMenuNames.
    EXPECT_TRUE(editor_.funcItems()[4]._init2Check);
}

// The library's entry point reads no file: the configuration is read at
// setInfo, so what the file says then is what holds.
TEST_F(PluginProductTest, TheConfigurationIsReadAtSetInfoNotAtLoading) {
    root_ = dbl::TempDir(L"product-plugin");
    dll_ = InstallPluginCopy(root_, "[cfg]\r\nenable_autosave=0\r\n");
    // The library is loaded while the file still says 0, and the file is changed to 1 before
    // attach. A checked item can then come only from a read made after loading.
    HMODULE library = LoadLibraryW(dll_.c_str());
    ASSERT_NE(nullptr, library);
    dbl::WriteFileBytes(dbl::IniBeside(dll_), "[cfg]\r\nenable_autosave=1\r\n");
    dbl::PluginApi api;
    ASSERT_TRUE(dbl::PluginApiFromLibrary(library, &api));
    editor_.attach(api);
    EXPECT_TRUE(editor_.funcItems()[4]._init2Check);
    FreeLibrary(library);
}

TEST_F(PluginProductTest, EditCommandCreatesTheFileBesideTheDll) {
    Load();
    editor_.queueAnswer(IDYES);
    editor_.runCommand(5);
    ASSERT_EQ(1u, editor_.messageBoxes().size());
    EXPECT_EQ(Chinese(TextId::AskCreateConfiguration), editor_.messageBoxes()[0].text);
    // The plugin's own default text: UTF-16LE with its byte-order mark, the
    // comments in Chinese.
    std::string bytes = dbl::ReadFileBytes(dbl::IniBeside(dll_));
    // The whole file is compared first; the checks below pin down its encoding, beginning and line
    // count independently of DefaultConfigurationText.
    EXPECT_EQ(DefaultConfigurationText(UiLanguage::Chinese), bytes);
    // Gives the UTF-16 bytes as they lie in the file. The explicit length keeps the zero bytes, at
    // which a plain C string would end.
    auto utf16 = [](const std::wstring& text) {
        return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    };
    EXPECT_EQ(0u, bytes.find("\xFF\xFE" + utf16(L"[cfg]\r\ndoclink_line_mark_style=0\r\nurl_line_mark_style=4\r\n;")));
    EXPECT_NE(std::string::npos, bytes.find(utf16(L"\r\nopen_with_npp=\".txt.py.\"\r\n")));
    EXPECT_EQ(0u, bytes.size() % 2);
    size_t lineEnds = 0;
    // Starts after the two-byte mark and moves by whole UTF-16 units, so a match cannot straddle
    // characters. The bound leaves room for the four bytes of CR LF: in a file of 8 bytes, the
    // last place tried is 4.
    for (size_t i = 2; i + 3 < bytes.size(); i += 2) lineEnds += bytes.compare(i, 4, utf16(L"\r\n")) == 0;
    EXPECT_EQ(kDefaultConfigurationLineCount, lineEnds);
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(dbl::IniBeside(dll_), editor_.doOpenRequests()[0]);
}

TEST_F(PluginProductTest, EditCommandOpensAnExistingFileAndAnswerNoOpensNothing) {
    Load("[cfg]\r\n");
    editor_.runCommand(5);
    // A file that exists is opened without a question and keeps its bytes.
    EXPECT_TRUE(editor_.messageBoxes().empty());
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ("[cfg]\r\n", dbl::ReadFileBytes(dbl::IniBeside(dll_)));

    DeleteFileW(dbl::IniBeside(dll_).c_str());
    // Drops the request from the first half, so that the empty list below speaks for the second
    // command alone.
    editor_.doOpenRequests().clear();
    editor_.queueAnswer(IDNO);
    editor_.runCommand(5);
    // The box list was not cleared, but it was empty above, so this one box is the question just
    // answered with No.
    EXPECT_EQ(1u, editor_.messageBoxes().size());
    EXPECT_TRUE(editor_.doOpenRequests().empty());
    EXPECT_FALSE(dbl::FileExists(dbl::IniBeside(dll_)));
}
