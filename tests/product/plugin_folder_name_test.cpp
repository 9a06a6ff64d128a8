// A plugin installed in a folder whose name no ANSI code page holds whole:
// the built DLL still finds, reads and writes its own configuration file.
#include "tests/product/product_support.h"

#include <windows.h>

#include <string>

namespace {

// Ł, ó, ź (outside code page 936), 한글 (outside 936 and 1252) and an emoji.
const wchar_t kForeignName[] = L"\x0141\x00F3" L"d\x017A-\xD55C\xAE00-\xD83D\xDE00";

const int kToggleAutosave = 4;
const int kEditConfiguration = 5;

class PluginFolderNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = dbl::TempDir(L"plugin-folder-name") + L"\\" + kForeignName;
        ASSERT_TRUE(CreateDirectoryW(root_.c_str(), nullptr));
    }
    void Install(const std::string& ini) {
        dll_ = InstallPluginCopy(root_, ini);
        ASSERT_FALSE(dll_.empty());
        ASSERT_TRUE(editor_.loadDll(dll_));
    }
    dbl::EditorDouble editor_;
    std::wstring root_, dll_;
};

}  // namespace

TEST_F(PluginFolderNameTest, TheFileBesideTheDllIsReadAndWritten) {
    Install("[cfg]\r\nenable_autosave=1\r\nautosave_seconds=30\r\n");
    EXPECT_TRUE(editor_.funcItems()[kToggleAutosave]._init2Check);

    editor_.runCommand(kToggleAutosave);
    EXPECT_EQ("[cfg]\r\nenable_autosave=0\r\nautosave_seconds=30\r\n", dbl::ReadFileBytes(dbl::IniBeside(dll_)));

    editor_.runCommand(kEditConfiguration);
    EXPECT_TRUE(editor_.messageBoxes().empty());
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(dbl::IniBeside(dll_), editor_.doOpenRequests()[0]);
}

// A switch into a missing file creates the commented file there, with the
// switched value.
TEST_F(PluginFolderNameTest, ASwitchIntoAMissingFileCreatesTheCommentedFile) {
    Install("");
    editor_.runCommand(kToggleAutosave);
    const std::wstring ini = dbl::IniBeside(dll_);
    EXPECT_EQ(0u, dbl::ReadFileBytes(ini).find(std::string("\xFF\xFE[\0c\0f\0g\0]\0", 12)));
    EXPECT_EQ(1, GetPrivateProfileIntW(L"cfg", L"enable_autosave", -1, ini.c_str()));
    EXPECT_EQ(1, GetPrivateProfileIntW(L"cfg", L"remember_history", -1, ini.c_str()));
}

TEST_F(PluginFolderNameTest, TheCommentedFileIsCreatedThere) {
    Install("");
    editor_.queueAnswer(IDYES);
    editor_.runCommand(kEditConfiguration);
    ASSERT_EQ(1u, editor_.messageBoxes().size());
    EXPECT_EQ(L"配置文件不存在，是否创建", editor_.messageBoxes()[0].text);
    // UTF-16LE with its byte-order mark: the comments read the same whatever the code page.
    std::string bytes = dbl::ReadFileBytes(dbl::IniBeside(dll_));
    const std::wstring start = L"\xFEFF[cfg]\r\ndoclink_line_mark_style=0\r\nurl_line_mark_style=4\r\n;标记";
    EXPECT_EQ(0, bytes.compare(0, start.size() * 2, reinterpret_cast<const char*>(start.data()), start.size() * 2));
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(dbl::IniBeside(dll_), editor_.doOpenRequests()[0]);
}

// Where the plugin folder cannot take the file, the editor's configuration
// folder does, whatever its name.
TEST_F(PluginFolderNameTest, AConfigurationFolderOfSuchANameIsUsed) {
    dll_ = InstallPluginCopy(root_);
    ASSERT_TRUE(CreateDirectoryW(dbl::IniBeside(dll_).c_str(), nullptr));
    std::wstring configDir = root_ + L"\\config-" + kForeignName;
    ASSERT_TRUE(CreateDirectoryW(configDir.c_str(), nullptr));
    std::wstring ini = configDir + L"\\Quillstone.ini";
    dbl::WriteFileBytes(ini, "[cfg]\r\nenable_autosave=1\r\n");
    editor_.setPluginsConfigDir(configDir);
    ASSERT_TRUE(editor_.loadDll(dll_));
    EXPECT_TRUE(editor_.funcItems()[kToggleAutosave]._init2Check);
    editor_.runCommand(kToggleAutosave);
    EXPECT_EQ("[cfg]\r\nenable_autosave=0\r\n", dbl::ReadFileBytes(ini));
    editor_.runCommand(kEditConfiguration);
    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(ini, editor_.doOpenRequests()[0]);
}
