// The plugin's language: Chinese where the editor is Chinese, English
// elsewhere, as ui_language allows; the menu follows a change at once.
#include "config/config_rules.h"
#include "plugin/command_table.h"
#include "tests/inproc/plugin_fixture.h"
#include "text/ui_text.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const wchar_t* const kChineseMenu[kCommandCount] = {
    L"上一跳转位置\tAlt+Left", L"下一跳转位置\tAlt+Right", L"重新标记文件超链接行", L"更新自动保存配置",
    L"自动保存",               L"编辑配置文件",             L"显示书签窗口",         L"About",
    L"",                       L"复制当前位置链接",         L"粘贴为文件链接",       L"打开光标处的链接\tAlt+Enter",
    L"转到书签…\tCtrl+Shift+O",
};
const wchar_t* const kEnglishMenu[kCommandCount] = {
    L"Jump Back\tAlt+Left",     L"Jump Forward\tAlt+Right", L"Mark Link Lines Again", L"Reload Autosave Settings",
    L"Autosave",                L"Edit Configuration File", L"Show Bookmark Panel",   L"About",
    L"",                        L"Copy Link to Current Position", L"Paste as File Link", L"Open Link at Caret\tAlt+Enter",
    L"Go to Bookmark...\tCtrl+Shift+O",
};

// The separator takes no id: the commands after it have the ids after About's.
int ExpectedId(int index) {
    if (index == kCommandSeparator) return 0;
    return 22000 + (index < kCommandSeparator ? index : index - 1);
}

std::vector<std::wstring> Expected(const wchar_t* const (&texts)[kCommandCount]) {
    return std::vector<std::wstring>(texts, texts + kCommandCount);
}

struct Editor {
    int major, minor, patch;   // 0: the version is not asked of
    const char* localization;  // what NPPM_GETNATIVELANGFILENAME names
};

class UiLanguageTest : public ::testing::Test {
protected:
    void Start(const Editor& editor, const std::string& ini = std::string()) {
        editor_.reset();
        UseConfiguration(ini);
        editor_.reset(new dbl::EditorDouble());
        if (editor.major) editor_->setEditorVersion(editor.major, editor.minor, editor.patch);
        editor_->setLocalization(editor.localization);
        editor_->attach(LinkedPluginApi());
    }
    void TearDown() override {
        editor_.reset();
        DeleteFileW(InProcessIniPath().c_str());
    }
    dbl::EditorDouble& editor() { return *editor_; }

    std::vector<std::wstring> Menu() {
        std::vector<std::wstring> texts;
        for (int i = 0; i < kCommandCount; ++i) texts.push_back(editor().menuText(i));
        return texts;
    }
    std::vector<std::wstring> ItemNames() {
        std::vector<std::wstring> names;
        for (int i = 0; i < kCommandCount; ++i) names.push_back(editor().funcItems()[i]._itemName);
        return names;
    }
    // The box the About command shows, answered.
    dbl::MessageBoxSeen About() {
        editor().messageBoxes().clear();
        editor().queueAnswer(IDOK);
        editor().runCommand(kCommandAbout);
        return editor().messageBoxes().empty() ? dbl::MessageBoxSeen() : editor().messageBoxes().back();
    }

    std::unique_ptr<dbl::EditorDouble> editor_;
};

const Editor kCurrent = {8, 9, 7, "chineseSimplified.xml"};

}  // namespace

// What the editor answers at setInfo decides the menu and every box.
TEST_F(UiLanguageTest, TheEditorsLocalizationChoosesTheLanguage) {
    const struct {
        Editor editor;
        bool chinese;
    } cases[] = {
        {{8, 9, 7, "chineseSimplified.xml"}, true},
        {{8, 7, 0, "taiwaneseMandarin.xml"}, true},
        {{8, 9, 7, "hongKongCantonese.xml"}, true},
        {{8, 9, 7, "english.xml"}, false},
        {{8, 9, 7, "german.xml"}, false},
        {{8, 9, 7, ""}, false},                         // no localization: the editor's own English
        {{8, 7, 0, ""}, false},
        {{8, 6, 9, ""}, true},                          // before 8.7 the question has no answer
        {{8, 3, 0, ""}, true},
        {{0, 0, 0, "english.xml"}, true},               // no version: an editor before 8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.editor.major) + "." + std::to_string(c.editor.minor) + "." +
                     std::to_string(c.editor.patch) + " " + c.editor.localization);
        Start(c.editor);
        EXPECT_EQ(Expected(c.chinese ? kChineseMenu : kEnglishMenu), Menu());
        dbl::MessageBoxSeen about = About();
        EXPECT_EQ(c.chinese ? L"说明" : L"About Quillstone", about.caption);
        EXPECT_EQ(TextIn(TextId::AboutText, c.chinese ? UiLanguage::Chinese : UiLanguage::English), about.text);
    }
}

// The file name comes in two questions: its length, then the name.
TEST_F(UiLanguageTest, TheNameIsAskedWithRoomForItOnlyWhenTheEditorKnowsTheQuestion) {
    Start({8, 9, 7, "english.xml"});
    std::vector<dbl::SentMessage> asked;
    for (const dbl::SentMessage& m : editor().sentToEditor())
        if (m.message == NPPM_GETNATIVELANGFILENAME) asked.push_back(m);
    ASSERT_EQ(2u, asked.size());
    EXPECT_EQ(0u, asked[0].wParam);
    EXPECT_EQ(0, asked[0].lParam);
    EXPECT_EQ(12u, asked[1].wParam);
    EXPECT_NE(0, asked[1].lParam);

    Start({8, 6, 9, "english.xml"});
    EXPECT_EQ(0u, editor().countSent(NPPM_GETNATIVELANGFILENAME));
}

TEST_F(UiLanguageTest, UiLanguageForcesALanguageWithoutAskingTheEditor) {
    Start({8, 9, 7, "english.xml"}, "[cfg]\r\nui_language=zh\r\n");
    EXPECT_EQ(Expected(kChineseMenu), Menu());
    EXPECT_EQ(0u, editor().countSent(NPPM_GETNATIVELANGFILENAME));
    Start({8, 9, 7, "chineseSimplified.xml"}, "[cfg]\r\nui_language=en\r\n");
    EXPECT_EQ(Expected(kEnglishMenu), Menu());
    Start({8, 5, 0, ""}, "[cfg]\r\nui_language=EN\r\n");   // an old editor too
    EXPECT_EQ(Expected(kEnglishMenu), Menu());
    Start({8, 9, 7, "english.xml"}, "[cfg]\r\nui_language=auto\r\n");
    EXPECT_EQ(Expected(kEnglishMenu), Menu());
    Start({8, 9, 7, "english.xml"}, "[cfg]\r\nui_language=fr\r\n");   // not a choice: auto
    EXPECT_EQ(Expected(kEnglishMenu), Menu());
}

// The user picks another language in the editor's preferences: the items
// are renamed in place, their ids, order, keys and check marks kept.
TEST_F(UiLanguageTest, ALanguageSwitchRenamesTheMenuItems) {
    Start(kCurrent, "[cfg]\r\nenable_autosave=1\r\n");
    ASSERT_EQ(Expected(kChineseMenu), Menu());
    HMENU menu = editor().pluginsMenu();
    ASSERT_NE(nullptr, menu);
    const int autosave = editor().commandId(kCommandToggleAutosave);
    ASSERT_EQ(static_cast<UINT>(MF_CHECKED), GetMenuState(menu, autosave, MF_BYCOMMAND) & MF_CHECKED);

    editor().switchLanguage("english.xml");
    EXPECT_EQ(Expected(kEnglishMenu), Menu());
    std::vector<std::wstring> names;
    for (const wchar_t* text : kEnglishMenu) names.push_back(std::wstring(text).substr(0, wcscspn(text, L"\t")));
    EXPECT_EQ(names, ItemNames());
    for (int i = 0; i < kCommandCount; ++i) EXPECT_EQ(ExpectedId(i), editor().commandId(i)) << i;
    HMENU own = GetSubMenu(menu, 0);
    ASSERT_EQ(kCommandCount, GetMenuItemCount(own));
    for (int i = 0; i < kCommandCount; ++i) EXPECT_EQ(static_cast<UINT>(ExpectedId(i)), GetMenuItemID(own, i)) << i;
    EXPECT_EQ(static_cast<UINT>(MF_CHECKED), GetMenuState(menu, autosave, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(editor().pressKey(false, true, false, VK_LEFT));   // the keys stay

    // Every later box is English; the way back renames them again.
    EXPECT_EQ(L"About Quillstone", About().caption);
    editor().switchLanguage("chineseSimplified.xml");
    EXPECT_EQ(Expected(kChineseMenu), Menu());
    EXPECT_EQ(L"说明", About().caption);
}

// A key the user chose in the Shortcut Mapper is what follows the tab.
TEST_F(UiLanguageTest, ARenamedItemKeepsTheKeyTheUserChose) {
    Start(kCurrent);
    ShortcutKey ctrlB = {true, false, false, 'B'};
    editor().setUserShortcut(kCommandStepBack, &ctrlB);
    editor().setUserShortcut(kCommandStepForward, nullptr);
    editor().switchLanguage("english.xml");
    EXPECT_EQ(L"Jump Back\tCtrl+B", editor().menuText(kCommandStepBack));
    EXPECT_EQ(L"Jump Forward", editor().menuText(kCommandStepForward));
}

// Each switch, also one that keeps the plugin's language, writes the names
// the editor read at loading back into the menu before it is told: the
// plugin names its items again every time.
TEST_F(UiLanguageTest, EverySwitchRenamesTheItemsTheEditorWroteBack) {
    Start(kCurrent);
    editor().switchLanguage("english.xml");
    ASSERT_EQ(Expected(kEnglishMenu), Menu());
    editor().switchLanguage("french.xml");
    EXPECT_EQ(Expected(kEnglishMenu), Menu());
    editor().switchLanguage("chineseSimplified.xml");
    editor().switchLanguage("taiwaneseMandarin.xml");
    EXPECT_EQ(Expected(kChineseMenu), Menu());

    // A forced language asks nothing and keeps its names.
    Start({8, 9, 7, "english.xml"}, "[cfg]\r\nui_language=zh\r\n");
    editor().switchLanguage("german.xml");
    EXPECT_EQ(Expected(kChineseMenu), Menu());
    EXPECT_EQ(0u, editor().countSent(NPPM_GETNATIVELANGFILENAME));
}

// Keys and values stay; the comments of a new file are in the plugin's language.
TEST_F(UiLanguageTest, ANewConfigurationFileIsWrittenInThePluginsLanguage) {
    Start({8, 9, 7, ""});
    editor().queueAnswer(IDYES);
    editor().runCommand(kCommandEditConfiguration);
    ASSERT_EQ(1u, editor().messageBoxes().size());
    EXPECT_EQ(L"Quillstone", editor().messageBoxes()[0].caption);
    EXPECT_EQ(L"The configuration file does not exist. Create it?", editor().messageBoxes()[0].text);
    EXPECT_EQ(DefaultConfigurationText(UiLanguage::English), dbl::ReadFileBytes(InProcessIniPath()));

    // An existing file is opened as it is, whatever language wrote it.
    editor().switchLanguage("chineseSimplified.xml");
    editor().runCommand(kCommandEditConfiguration);
    EXPECT_EQ(1u, editor().messageBoxes().size());
    EXPECT_EQ(DefaultConfigurationText(UiLanguage::English), dbl::ReadFileBytes(InProcessIniPath()));
}
