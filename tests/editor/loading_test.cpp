// What the editor shows once it has loaded the plugin.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/editor/editor_session.h"

namespace editor {
namespace {

std::vector<int> ToolbarIds(Editor& npp) {
    std::vector<int> ids;
    std::istringstream lines(npp.Ask("toolbar"));
    std::string line;
    while (std::getline(lines, line)) ids.push_back(atoi(line.c_str()));
    return ids;
}

TEST(EditorLoading, MenuToolbarAndNoBox) {
    // The editor's own toolbar, with the probe alone.
    Editor::Prepare();
    std::vector<int> plain;
    {
        Editor npp;
        StartOptions without;
        without.quillstone = false;
        ASSERT_TRUE(npp.Start(without));
        plain = ToolbarIds(npp);
        EXPECT_TRUE(npp.PluginMenu().empty());
    }
    Editor::Prepare();
    Editor npp;
    ASSERT_TRUE(npp.Start());
    State state = npp.Now();
    EXPECT_EQ("936", state["acp"]);

    std::vector<Editor::MenuItem> menu = npp.PluginMenu();
    // The history commands, the link command and "转到书签…" come with their
    // keys; the editor shows them after a tab. An item without a handler is a
    // separator: no text and, measured, no command id of its own.
    const wchar_t* expected[] = {L"上一跳转位置\tAlt+Left", L"下一跳转位置\tAlt+Right", L"重新标记文件超链接行",
                                 L"更新自动保存配置",       L"自动保存",                L"编辑配置文件",
                                 L"显示书签窗口",           L"About",                   L"",
                                 L"复制当前位置链接",       L"粘贴为文件链接",          L"打开光标处的链接\tAlt+Enter",
                                 L"转到书签…\tCtrl+Shift+O"};
    ASSERT_EQ(13u, menu.size());
    for (size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(expected[i], menu[i].text) << "item " << i;
        EXPECT_FALSE(menu[i].checked) << "item " << i;
        if (i > 0 && i != 8) {
            EXPECT_EQ(menu[i == 9 ? 7 : i - 1].id + 1, menu[i].id) << "item " << i;
        }
    }
    // The separator takes no id.
    EXPECT_EQ(0, menu[8].id);

    std::vector<int> ids = ToolbarIds(npp);
    std::string seen;
    for (int id : ids) seen += std::to_string(id) + " ";
    // The two history buttons come after the editor's own, back then
    // forward, behind the separator the editor puts before plugins' buttons.
    std::vector<int> wanted = plain;
    wanted.insert(wanted.end(), {0, menu[0].id, menu[1].id});
    EXPECT_EQ(wanted, ids) << seen;

    npp.Watch(300);
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

}  // namespace
}  // namespace editor
