// The built DLL in the editor double: name, command table, toolbar, About and
// configuration, driven only through its exports, notifications and commands.
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const wchar_t* const kMenuTexts[10] = {
    L"上一跳转位置", L"下一跳转位置", L"重新标记文件超链接行", L"更新自动保存配置",
    L"自动保存",     L"编辑配置文件", L"显示书签窗口",         L"About",
    L"",             L"转到书签…",
};

const wchar_t kAboutText[] =
    L"v2.0 \n"
    L"支持双击打开以file://开头的本地文件超链接，支持使用相对于当前文件的路径\n"
    L"支持文件内书签跳转，使用‘&<书签名>’定义书签名，使用‘@书签名’定义书签超链接\n"
    L"书签名中间不能有空格，否则认为是无效书签，每行查找到第一个有效书签后，\n"
    L"不再继续查找，这意味着每行最多有一个书签。双击书签超链接，光标跳转到书签位置\n"
    L"还可以通过菜单打开书签控制窗口，书签控制窗口列出了本文档中存在的书签\n"
    L"当切换文档后，书签列表会随之更新，双击书签列表中的项，即可跳转到该书签\n"
    L"支持带书签的文件超链接，定义方法为file://文件路径名@书签名\n"
    L"文件超链接还可写作file://路径:行号:列号、file://C:\\目录\\文件名、file:///C:/My%20Notes/文件名\n"
    L"支持对文件超链接或网址超链接所在的行进行标记，标记样式可通过配置文件修改\n"
    L"支持控制折叠线是否隐藏，通过配置文件进行修改，默认隐藏折叠线\n"
    L"支持历史光标位置跳转，可通过工具栏上的绿色箭头按钮控制跳转\n"
    L"跳转历史在关闭程序后保留，下次启动时恢复，可通过配置项remember_history关闭\n"
    L"支持设置后缀名为.txt文件的默认解释语言\n"
    L"支持当前文件自动保存";

class PluginProductTest : public ::testing::Test {
protected:
    // A fresh copy of the DLL in its own plugin folder, with `ini` beside it
    // (none when empty), loaded into a new double.
    void Load(const std::string& ini = std::string()) {
        root_ = dbl::TempDir(L"product-plugin");
        dll_ = InstallPluginCopy(root_, ini);
        ASSERT_TRUE(editor_.loadDll(dll_));
    }
    dbl::EditorDouble editor_;
    std::wstring root_, dll_;
};

}  // namespace

TEST_F(PluginProductTest, NamesItselfAndHandsOverItsCommands) {
    Load();
    EXPECT_EQ(L"Quillstone", editor_.pluginName());
    ASSERT_EQ(10, editor_.funcCount());
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(kMenuTexts[i], editor_.funcItems()[i]._itemName) << i;
        EXPECT_EQ(22000 + i, editor_.commandId(i)) << i;
        EXPECT_FALSE(editor_.funcItems()[i]._init2Check) << i;
    }
    EXPECT_EQ(TRUE, editor_.api().isUnicode());
    EXPECT_EQ(1, editor_.api().messageProc(WM_USER + 5, 0, 0));
}

TEST_F(PluginProductTest, AddsTheTwoArrowButtonsOnlyForTheMainWindow) {
    Load();
    ASSERT_EQ(2u, editor_.toolbarIcons().size());
    for (int i = 0; i < 2; ++i) {
        const dbl::ToolbarIconRequest& icon = editor_.toolbarIcons()[i];
        EXPECT_EQ(static_cast<UINT>(NPPM_ADDTOOLBARICON), icon.message);
        EXPECT_EQ(22000 + i, icon.commandId);
        EXPECT_NE(nullptr, icon.bitmap);
        EXPECT_EQ(20, icon.bitmapWidth);
        EXPECT_EQ(20, icon.bitmapHeight);
    }
    editor_.notify(editor_.view(0), NPPN_TBMODIFICATION);
    editor_.notify(editor_.view(1), NPPN_TBMODIFICATION);
    editor_.notifyForeign();
    EXPECT_EQ(2u, editor_.toolbarIcons().size());
}

TEST_F(PluginProductTest, AboutShowsItsText) {
    Load();
    editor_.queueAnswer(IDOK);
    editor_.runCommand(7);
    ASSERT_EQ(1u, editor_.messageBoxes().size());
    EXPECT_EQ(L"说明", editor_.messageBoxes()[0].caption);
    EXPECT_EQ(kAboutText, editor_.messageBoxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK), editor_.messageBoxes()[0].buttons);
    EXPECT_EQ(nullptr, editor_.messageBoxes()[0].owner);
}

TEST_F(PluginProductTest, AutosaveItemCheckedFromTheFile) {
    Load("[cfg]\r\nenable_autosave=1\r\n");
    EXPECT_TRUE(editor_.funcItems()[4]._init2Check);
}

// The library's entry point reads no file: the configuration is read at
// setInfo, so what the file says then is what holds.
TEST_F(PluginProductTest, TheConfigurationIsReadAtSetInfoNotAtLoading) {
    root_ = dbl::TempDir(L"product-plugin");
    dll_ = InstallPluginCopy(root_, "[cfg]\r\nenable_autosave=0\r\n");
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
    EXPECT_EQ(L"配置文件不存在，是否创建", editor_.messageBoxes()[0].text);
    // UTF-16LE with its byte-order mark.
    std::string bytes = dbl::ReadFileBytes(dbl::IniBeside(dll_));
    auto utf16 = [](const std::wstring& text) {
        return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    };
    EXPECT_EQ(0u, bytes.find("\xFF\xFE" + utf16(L"[cfg]\r\ndoclink_line_mark_style=0\r\nurl_line_mark_style=4\r\n;")));
    EXPECT_NE(std::string::npos, bytes.find(utf16(L"\r\nopen_with_npp=\".txt.py.\"\r\n")));
    EXPECT_NE(std::string::npos, bytes.find(utf16(L"\r\nremember_history=1\r\n;是否在重启后保留跳转历史")));
    EXPECT_NE(std::string::npos, bytes.find(utf16(L"\r\n;是否隐藏折叠线，0代表显示折叠线，非0代表隐藏折叠线，默认值为1\r\n")));
    EXPECT_EQ(0u, bytes.size() % 2);
    size_t lineEnds = 0;
    for (size_t i = 2; i + 3 < bytes.size(); i += 2) lineEnds += bytes.compare(i, 4, utf16(L"\r\n")) == 0;
    EXPECT_EQ(24u, lineEnds);
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(dbl::IniBeside(dll_), editor_.doOpenRequests()[0]);
}

TEST_F(PluginProductTest, EditCommandOpensAnExistingFileAndAnswerNoOpensNothing) {
    Load("[cfg]\r\n");
    editor_.runCommand(5);
    EXPECT_TRUE(editor_.messageBoxes().empty());
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ("[cfg]\r\n", dbl::ReadFileBytes(dbl::IniBeside(dll_)));

    DeleteFileW(dbl::IniBeside(dll_).c_str());
    editor_.doOpenRequests().clear();
    editor_.queueAnswer(IDNO);
    editor_.runCommand(5);
    EXPECT_EQ(1u, editor_.messageBoxes().size());
    EXPECT_TRUE(editor_.doOpenRequests().empty());
    EXPECT_FALSE(dbl::FileExists(dbl::IniBeside(dll_)));
}
