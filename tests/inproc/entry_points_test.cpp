// The plugin's outer shell: command table, toolbar, dispatcher, About.
#include "plugin/about.h"
#include "plugin/command_table.h"
#include "host/host.h"
#include "text/ui_text.h"
#include "tests/inproc/plugin_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Serves only as a non-null address to store and compare; no test here runs it.
void Handler() {}

// Indexed by command number, so the order must follow the command constants. The empty text at
// index 8 is the separator's.
const wchar_t* const kMenuTexts[kCommandCount] = {
    L"上一跳转位置", L"下一跳转位置",     L"重新标记文件超链接行", L"更新自动保存配置",
    L"自动保存",     L"编辑配置文件",     L"显示书签窗口",         L"About",
    L"",             L"复制当前位置链接", L"粘贴为文件链接",       L"打开光标处的链接",
    L"转到书签…",
};

}  // namespace

using EntryPointsTest = PluginTest;

// The eight first commands keep their places (the editor's shortcuts.xml
// names a command by its place); a separator, an item without a handler,
// comes before the three that write and follow links and "转到书签…".
TEST_F(EntryPointsTest, CommandTableHoldsItsItemsInMenuOrder) {
    ASSERT_EQ(13, editor().funcCount());
    FuncItem* items = editor().funcItems();
    // The editor works on the plugin's own array and not on a copy, which is why the tests below
    // may change CommandTable directly.
    ASSERT_EQ(CommandTable, items);
    for (int i = 0; i < kCommandCount; ++i) {
        EXPECT_STREQ(kMenuTexts[i], items[i]._itemName) << i;
        EXPECT_EQ(i == kCommandSeparator, items[i]._pFunc == nullptr) << i;
        // The condition relies on the two history commands standing at the front: each index above
        // kCommandStepForward, apart from the two named here, must have no key.
        if (i > kCommandStepForward && i != kCommandOpenLinkAtCaret && i != kCommandGoToBookmark) {
            EXPECT_EQ(nullptr, items[i]._pShKey) << i;
        }
        EXPECT_FALSE(items[i]._init2Check) << i;  // autosave is off by default
        if (i != kCommandSeparator) {
            // The separator uses up no id, so the commands after it lie one below their index:
            // index 7 has 22007, index 9 has 22008.
            EXPECT_EQ(22000 + (i < kCommandSeparator ? i : i - 1), items[i]._cmdID) << i;
        }
    }
}

// Alt+Left and Alt+Right, the browsers' keys, Alt+Enter, which the editor's
// keymap leaves free, and Ctrl+Shift+O for going to a bookmark; the other
// commands have none.
TEST_F(EntryPointsTest, TheHistoryLinkAndBookmarkCommandsCarryTheirKeys) {
    FuncItem* items = editor().funcItems();
    const struct {
        int command;
        bool ctrl, alt, shift;
        unsigned char key;
        const wchar_t* menu;
    } cases[] = {{kCommandStepBack, false, true, false, VK_LEFT, L"上一跳转位置\tAlt+Left"},
                 {kCommandStepForward, false, true, false, VK_RIGHT, L"下一跳转位置\tAlt+Right"},
                 {kCommandOpenLinkAtCaret, false, true, false, VK_RETURN, L"打开光标处的链接\tAlt+Enter"},
                 {kCommandGoToBookmark, true, false, true, 'O', L"转到书签…\tCtrl+Shift+O"}};
    for (const auto& c : cases) {
        const ShortcutKey* key = items[c.command]._pShKey;
        // An ASSERT, because the lines after it read through the pointer.
        ASSERT_NE(nullptr, key) << c.command;
        EXPECT_EQ(c.ctrl, key->_isCtrl);
        EXPECT_EQ(c.alt, key->_isAlt);
        EXPECT_EQ(c.shift, key->_isShift);
        EXPECT_EQ(c.key, key->_key);
        // The editor's menu shows the item's text, a tab and the key's name, while the table's own
        // text stays without the key.
        EXPECT_EQ(c.menu, editor().menuText(c.command));
    }
    EXPECT_EQ(L"About", editor().menuText(kCommandAbout));
    // The records outlive the table's building: the editor keeps their addresses.
    const ShortcutKey* back = items[kCommandStepBack]._pShKey;
    BuildCommandTable();
    EXPECT_EQ(back, items[kCommandStepBack]._pShKey);
}

TEST_F(EntryPointsTest, AutosaveItemIsCheckedWhenAutosaveIsOnAtThatMoment) {
    pluginConfig.autosaveEnabled = true;
    // The check mark is taken from the configuration while the table is built, so a changed
    // setting reaches the item only through another build.
    BuildCommandTable();
    EXPECT_TRUE(CommandTable[kCommandToggleAutosave]._init2Check);
    pluginConfig.autosaveEnabled = false;
    BuildCommandTable();
    EXPECT_FALSE(CommandTable[kCommandToggleAutosave]._init2Check);
    EXPECT_EQ(22004, CommandTable[kCommandToggleAutosave]._cmdID);  // the editor's id is left alone
}

TEST_F(EntryPointsTest, PutCommandItemRefusesABadIndexOrANullHandler) {
    // A byte copy of the whole table lets one memcmp show that a refused call left every entry
    // alone, not just the one it named.
    FuncItem before[kCommandCount];
    memcpy(before, CommandTable, sizeof before);
    // Valid indexes run from 0 to kCommandCount - 1, so the count itself is the first one refused
    // at the upper end, as -1 is at the lower.
    EXPECT_FALSE(PutCommandItem(kCommandCount, L"x", Handler, nullptr, true));
    EXPECT_FALSE(PutCommandItem(kCommandCount + 1, L"x", Handler, nullptr, true));
    EXPECT_FALSE(PutSeparatorItem(kCommandCount));
    EXPECT_FALSE(PutSeparatorItem(-1));
    EXPECT_FALSE(PutCommandItem(-1, L"x", Handler, nullptr, true));
    // The index is fine here and only the handler is missing. A null handler is what marks a
    // separator, so a command may not be stored with one.
    EXPECT_FALSE(PutCommandItem(3, L"x", nullptr, nullptr, true));
    EXPECT_EQ(0, memcmp(before, CommandTable, sizeof before));

    EXPECT_TRUE(PutCommandItem(7, L"Other", Handler, nullptr, true));
    EXPECT_STREQ(L"Other", CommandTable[7]._itemName);
    EXPECT_EQ(&Handler, CommandTable[7]._pFunc);
    EXPECT_TRUE(CommandTable[7]._init2Check);
    // The id was given at registration, and replacing the entry's text and handler keeps it.
    EXPECT_EQ(22007, CommandTable[7]._cmdID);
    // Writes the regular entry over "Other", since the table is global and outlives this test's
    // changes.
    BuildCommandTable();
}

TEST_F(EntryPointsTest, ALongMenuTextIsCutToTheField) {
    std::wstring longText(100, L'x');
    EXPECT_TRUE(PutCommandItem(7, longText.c_str(), Handler, nullptr, false));
    // The field has room for 64 characters including the terminating null, so 63 of the 100
    // remain.
    EXPECT_EQ(std::wstring(63, L'x'), CommandTable[7]._itemName);
    BuildCommandTable();
}

TEST_F(EntryPointsTest, ToolbarButtonsOnlyForTheMainWindowsNotification) {
    // Loading sent NPPN_TBMODIFICATION from the main window: two buttons.
    ASSERT_EQ(2u, editor().toolbarIcons().size());
    // The buttons carry the ids of the first two commands, step back and step forward, and so run
    // the same handlers as the menu items.
    EXPECT_EQ(22000, editor().toolbarIcons()[0].commandId);
    EXPECT_EQ(22001, editor().toolbarIcons()[1].commandId);
    for (const auto& icon : editor().toolbarIcons()) {
        EXPECT_EQ(static_cast<UINT>(NPPM_ADDTOOLBARICON), icon.message);
        EXPECT_NE(nullptr, icon.bitmap);
        EXPECT_EQ(nullptr, icon.icon);
        EXPECT_EQ(20, icon.bitmapWidth);
        EXPECT_EQ(20, icon.bitmapHeight);
    }
    // The same notification code from a view's window must add nothing; the sender decides. Each
    // one from the main window adds a pair, so the count goes from 2 to 4 below.
    editor().notify(editor().view(0), NPPN_TBMODIFICATION);
    editor().notify(editor().view(2), NPPN_TBMODIFICATION);
    EXPECT_EQ(2u, editor().toolbarIcons().size());
    editor().notify(editor().mainWindow(), NPPN_TBMODIFICATION);
    EXPECT_EQ(4u, editor().toolbarIcons().size());
}

TEST_F(EntryPointsTest, ForeignNotificationsChangeNothing) {
    // Drops the two icons recorded while loading, so that a count of zero means nothing was added
    // since.
    editor().clearRecords();
    editor().notifyForeign();
    EXPECT_EQ(0u, editor().toolbarIcons().size());
    EXPECT_EQ(0u, editor().messageBoxes().size());
    EXPECT_EQ(0u, editor().doOpenRequests().size());
}

TEST_F(EntryPointsTest, MessageProcAnswersTrueAndTheNameIsQuillstone) {
    EXPECT_EQ(1, messageProc(WM_USER, 1, 2));
    EXPECT_EQ(1, messageProc(0, 0, 0));
    EXPECT_EQ(TRUE, isUnicode());
    EXPECT_EQ(std::wstring(L"Quillstone"), editor().pluginName());
    // Starts at a value that cannot be a count, so 13 can only come from getFuncsArray writing it.
    int count = -1;
    EXPECT_EQ(CommandTable, getFuncsArray(&count));
    EXPECT_EQ(13, count);
}

TEST_F(EntryPointsTest, AboutShowsEighteenLinesWithoutOwner) {
    // The answer has to be queued before the command runs, because the box is shown and answered
    // inside runCommand.
    editor().queueAnswer(IDOK);
    editor().runCommand(kCommandAbout);
    ASSERT_EQ(1u, editor().messageBoxes().size());
    const dbl::MessageBoxSeen& box = editor().messageBoxes()[0];
    EXPECT_EQ(L"说明", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), box.buttons);
    EXPECT_EQ(nullptr, box.owner);
    std::wstring text = TextIn(TextId::AboutText, UiLanguage::Chinese);
    EXPECT_EQ(text, box.text);
    // Line breaks stand between the lines and not after the last one, so 17 of them make 18 lines.
    EXPECT_EQ(17, std::count(text.begin(), text.end(), L'\n'));
    EXPECT_NE(std::wstring::npos, text.find(L"控制跳转\n跳转历史在关闭程序后保留，下次启动时恢复，可通过配置项remember_history关闭\n"));
    EXPECT_NE(std::wstring::npos,
              text.find(L"\n文件超链接还可写作file://路径:行号:列号、file://C:\\目录\\文件名、file:///C:/My%20Notes/文件名\n"));
    // Position 0 means the text begins with these words, where the checks above accept theirs at
    // any place.
    EXPECT_EQ(0u, text.find(L"v2.0 \n支持双击打开以file://开头的本地文件超链接"));
    EXPECT_NE(std::wstring::npos, text.find(L"\n支持当前文件自动保存\n"));
    const std::wstring writingLinks =
        L"\n输入file://、路径分隔符或@时列出文件夹中的文件和书签名；支持复制当前位置链接、粘贴为文件链接，Alt+Enter打开光标处的链接";
    // The last match must start exactly its own length before the end, so these words close the
    // text with nothing after them.
    EXPECT_EQ(text.size() - writingLinks.size(), text.rfind(writingLinks));
}
