// The plugin in the editor's language. An English editor (no localization)
// gets the English menu, boxes and panel; a language picked in the
// preferences renames the menu and the panel at once.
#include <gtest/gtest.h>

#include "tests/editor/editor_session.h"
#include "tests/editor/panel_reading.h"

namespace editor {
namespace {

// Menu texts in menu order, index for index the same commands as kEnglishMenu. The part after the
// tab is the shortcut, equal in both tables; the empty text is the separator.
const wchar_t* const kChineseMenu[] = {L"上一跳转位置\tAlt+Left", L"下一跳转位置\tAlt+Right", L"重新标记文件超链接行",
                                       L"更新自动保存配置",       L"自动保存",                L"编辑配置文件",
                                       L"显示书签窗口",           L"About",
                                       L"",                       L"复制当前位置链接",        L"粘贴为文件链接",
                                       L"打开光标处的链接\tAlt+Enter", L"转到书签…\tCtrl+Shift+O"};
const wchar_t* const kEnglishMenu[] = {L"Jump Back\tAlt+Left",  L"Jump Forward\tAlt+Right", L"Mark Link Lines Again",
                                       L"Reload Autosave Settings", L"Autosave",            L"Edit Configuration File",
                                       L"Show Bookmark Panel",  L"About",
                                       L"",                     L"Copy Link to Current Position", L"Paste as File Link",
                                       L"Open Link at Caret\tAlt+Enter", L"Go to Bookmark...\tCtrl+Shift+O"};

std::vector<std::wstring> Texts(const std::vector<Editor::MenuItem>& menu) {
    std::vector<std::wstring> texts;
    for (const Editor::MenuItem& item : menu) texts.push_back(item.text);
    return texts;
}

// Counted from the Chinese table. Expected() takes a reference to an array of exactly this size,
// so an English table of another length does not compile.
const size_t kMenuItems = sizeof kChineseMenu / sizeof kChineseMenu[0];
// Index of the empty text in both tables; it must move with that entry.
const size_t kSeparator = 8;

std::vector<std::wstring> Expected(const wchar_t* const (&texts)[kMenuItems]) { return {texts, texts + kMenuItems}; }

// The ids run on from one command to the next; the separator has none.
void ExpectConsecutiveIds(const std::vector<Editor::MenuItem>& menu) {
    // Starts at 1 because each id is compared with the one before it.
    for (size_t i = 1; i < menu.size(); ++i) {
        if (i == kSeparator) {
            EXPECT_EQ(0, menu[i].id);
            continue;
        }
        // The item after the separator skips back over it: item 9 is compared with item 7, since
        // item 8 has id 0.
        EXPECT_EQ(menu[i == kSeparator + 1 ? i - 2 : i - 1].id + 1, menu[i].id) << i;
    }
}

// Control ids in the bookmark panel, by which FindControl looks them up.
const int kCaption = 1006, kRefreshButton = 1002, kAutoRefresh = 1007, kAutoSort = 1008;

// At the first docked width, 200 pixels, every text is whole: the label's
// and the button's inside them, each check box's beside its mark.
void ExpectTextsFit(const Panel& panel, const std::vector<std::wstring>& texts) {
    // The room checked below means something only at this width, so the width is checked first.
    EXPECT_EQ(200, panel.client.right - panel.client.left);
    // Same order as the texts in kChinesePanel and kEnglishPanel, which are matched by index.
    const int ids[] = {kCaption, kRefreshButton, kAutoRefresh, kAutoSort};
    for (size_t i = 0; i < 4; ++i) {
        const Control* c = FindControl(panel, ids[i]);
        // A missing control ends this helper only; the calling test runs on with the failure
        // recorded.
        ASSERT_NE(nullptr, c) << ids[i];
        SCOPED_TRACE(Utf8(c->text));
        EXPECT_EQ(texts[i], c->text);
        EXPECT_TRUE(c->visible);
        EXPECT_GE(c->rect.left, 0);
        EXPECT_LE(c->rect.right, panel.client.right);
        const long room = c->rect.right - c->rect.left;
        const bool checkBox = ids[i] == kAutoRefresh || ids[i] == kAutoSort;
        // Width the control needs in pixels: a check box adds its mark and a gap of 4, the button
        // 8 for its edges. With a mark of 13, a check box text of 80 needs 97, a button text of 80
        // needs 88, and the label just its 80.
        const long needed = c->textWidth + (checkBox ? panel.checkMark + 4 : 0) + (ids[i] == kRefreshButton ? 8 : 0);
        // A text measured as 0 wide would pass the fit check without proving anything.
        EXPECT_GT(c->textWidth, 0);
        EXPECT_LE(needed, room);
    }
}

// Label, button, then the two check boxes, in the order of the ids in ExpectTextsFit.
const std::vector<std::wstring> kChinesePanel = {L"书签列表：", L"更新列表", L"允许自动刷新", L"自动排序"};
const std::vector<std::wstring> kEnglishPanel = {L"Bookmarks:", L"Refresh", L"Auto refresh", L"Sort by name"};

// Reads the panel afresh at each poll, so on success `panel` holds the very reading that matched.
// Only the first and last texts are awaited; ExpectTextsFit checks all four.
bool WaitForPanelTexts(Editor& npp, const std::vector<std::wstring>& texts, Panel* panel) {
    return npp.WaitFor("the panel's texts", [&](const State&) {
        *panel = ReadPanel(npp);
        const Control* caption = FindControl(*panel, kCaption);
        const Control* sort = FindControl(*panel, kAutoSort);
        return caption && sort && caption->text == texts[0] && sort->text == texts[3] && caption->visible;
    });
}

TEST(EditorLanguage, AnEnglishEditorGetsTheEnglishMenuBoxesAndPanel) {
    Editor::Prepare();
    std::wstring notes = WriteFile(L"notes.txt", NumberedLines(10, {{2, "&<zeta>"}, {6, "&<alpha>"}}));
    Editor npp;
    StartOptions english;
    english.localization.clear();
    ASSERT_TRUE(npp.Start(english));
    std::vector<Editor::MenuItem> menu = npp.PluginMenu();
    EXPECT_EQ(Expected(kEnglishMenu), Texts(menu));
    ExpectConsecutiveIds(menu);

    ASSERT_TRUE(npp.RunCommand(L"Edit Configuration File"));
    Box box{};
    ASSERT_TRUE(npp.WaitForBox(&box));
    EXPECT_EQ(L"Quillstone", box.caption);
    EXPECT_EQ(L"The configuration file does not exist. Create it?", box.text);
    // No declines the file; the test goes on only when no box is left open.
    npp.Answer(box, IDNO);
    ASSERT_TRUE(npp.WaitFor("the box closed", [&](const State&) { return npp.OpenBoxes().empty(); }));

    ASSERT_TRUE(npp.OpenAndWait(notes));
    ASSERT_TRUE(npp.RunCommand(L"Show Bookmark Panel"));
    Panel panel;
    ASSERT_TRUE(WaitForPanelTexts(npp, kEnglishPanel, &panel));
    ExpectTextsFit(panel, kEnglishPanel);
}

TEST(EditorLanguage, ALanguagePickedInThePreferencesRenamesTheMenuAndThePanel) {
    Editor::Prepare();
    std::wstring notes = WriteFile(L"notes.txt", NumberedLines(10, {{2, "&<zeta>"}, {6, "&<alpha>"}}));
    Editor npp;
    StartOptions options;
    options.writeIni = true;
    // Autosave on gives the menu a checked item, so that a check mark lost in the renaming would
    // show.
    options.ini = "[cfg]\r\nenable_autosave=1\r\n";
    ASSERT_TRUE(npp.Start(options));
    std::vector<Editor::MenuItem> before = npp.PluginMenu();
    ASSERT_EQ(Expected(kChineseMenu), Texts(before));
    ASSERT_TRUE(npp.OpenAndWait(notes));
    ASSERT_TRUE(npp.RunCommand(L"显示书签窗口"));
    Panel panel;
    ASSERT_TRUE(WaitForPanelTexts(npp, kChinesePanel, &panel));
    ExpectTextsFit(panel, kChinesePanel);

    ASSERT_TRUE(npp.SwitchLanguage(L"English"));
    // Read once, with no polling: the items must already be renamed when SwitchLanguage returns.
    // The panel's texts are polled for instead.
    std::vector<Editor::MenuItem> after = npp.PluginMenu();
    EXPECT_EQ(Expected(kEnglishMenu), Texts(after));
    // The loop indexes both menus by the size of one.
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        // Renaming must change the texts alone: each item keeps its command id and its check mark.
        EXPECT_EQ(before[i].id, after[i].id) << i;
        EXPECT_EQ(before[i].checked, after[i].checked) << i;
    }
    EXPECT_TRUE(after[4].checked);   // autosave
    ASSERT_TRUE(WaitForPanelTexts(npp, kEnglishPanel, &panel));
    ExpectTextsFit(panel, kEnglishPanel);

    // Later boxes speak the new language.
    ASSERT_TRUE(npp.RunCommand(L"About"));
    Box box{};
    ASSERT_TRUE(npp.WaitForBox(&box));
    EXPECT_EQ(L"About Quillstone", box.caption);
    npp.Answer(box, IDOK);
    ASSERT_TRUE(npp.WaitFor("the box closed", [&](const State&) { return npp.OpenBoxes().empty(); }));

    // Another English-speaking language: the editor writes the names it read
    // at loading back, the plugin names its items again.
    ASSERT_TRUE(npp.SwitchLanguage(L"Deutsch"));
    // The plugin has no German texts here: the menu is expected in English, as before the switch.
    EXPECT_EQ(Expected(kEnglishMenu), Texts(npp.PluginMenu()));
    ASSERT_TRUE(npp.SwitchLanguage(L"中文简体"));
    EXPECT_EQ(Expected(kChineseMenu), Texts(npp.PluginMenu()));
    // Back where the test began, so a panel that was renamed once must follow a second time.
    ASSERT_TRUE(WaitForPanelTexts(npp, kChinesePanel, &panel));
}

}  // namespace
}  // namespace editor
