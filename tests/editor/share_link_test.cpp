// Links in a document on a share: nothing there is tested on the editor's
// thread (a disconnected share holds the file functions for seconds); the
// editor itself opens the file, or asks about it. Wine maps a share
// \\server\share to the folder dosdevices\unc\server\share of its prefix,
// which plays the server here. A mapped drive cannot be played: Wine 8
// answers DRIVE_FIXED for a drive of type "network", so that case is tried
// through the double.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/editor/editor_session.h"

namespace editor {
namespace {

const wchar_t kShare[] = L"\\\\qsserver\\share";

// The folder that holds the share, in the prefix the editor runs in; empty
// outside Wine.
std::wstring ShareFolder() {
    wchar_t prefix[1024] = {};
    DWORD length = GetEnvironmentVariableW(L"WINEPREFIX", prefix, 1024);
    if (length == 0 || length >= 1024 || prefix[0] != L'/') return std::wstring();
    std::wstring folder = L"Z:" + std::wstring(prefix) + L"/dosdevices/unc/qsserver/share";
    for (wchar_t& c : folder)
        if (c == L'/') c = L'\\';
    return folder;
}

std::wstring WriteOnShare(const std::wstring& name, const std::string& bytes) {
    std::wstring path = std::wstring(kShare) + L"\\" + name;
    WriteFileAt(path, bytes);
    return path;
}

// Measured before: the plugin tested each cut of the sentence on the share,
// and asked itself whether to create a missing file there.
TEST(EditorShareLink, ALinkOnAShareIsOpenedOrAskedAboutByTheEditor) {
    const std::wstring folder = ShareFolder();
    if (folder.empty()) GTEST_SKIP() << "no Wine prefix to play the share";
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(folder), error);
    std::filesystem::create_directories(std::filesystem::path(folder + L"\\docs"));
    struct RemoveShare {
        std::wstring folder;
        ~RemoveShare() {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(folder).parent_path().parent_path(), ignored);
        }
    } removeShare{folder};
    Editor::Prepare();
    const std::string text = "see file://docs/plan.txt, then more\r\nsee file://docs/new.txt for details\r\n";
    const std::wstring notes = WriteOnShare(L"notes.txt", text);
    const std::wstring plan = WriteOnShare(L"docs\\plan.txt", NumberedLines(5, {}));
    ASSERT_TRUE(FileExists(plan));
    Editor npp;
    Editor::BoxesClosedAtEnd closeBoxes{npp};
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.DoubleClick(npp.CurrentView(), static_cast<LRESULT>(text.find("new") + 1));
    Box box{};
    ASSERT_TRUE(npp.WaitForBox(&box));
    npp.Watch(300);
    std::vector<Box> seen = npp.BoxesSeen();
    npp.CloseBoxes(IDNO);
    ASSERT_EQ(1u, seen.size());
    // The editor's own question (in its Chinese localization), not the plugin's.
    EXPECT_EQ(L"创建新文件", seen[0].caption) << Utf8(seen[0].text);
    EXPECT_EQ(L"\u201C\\\\qsserver\\share\\docs\\new.txt\u201D 不存在。新建一个文件？", seen[0].text);
    EXPECT_FALSE(FileExists(std::wstring(kShare) + L"\\docs\\new.txt"));
    EXPECT_TRUE(npp.OpenBoxes().empty());

    // An existing file on the share opens, its sentence cut at its first end.
    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.DoubleClick(npp.CurrentView(), static_cast<LRESULT>(text.find("plan") + 2));
    ASSERT_TRUE(npp.WaitForPath(plan));
    npp.Watch(500);
    EXPECT_EQ(1u, npp.BoxesSeen().size());

    EXPECT_FALSE(FileExists(ShellLog()));
}

}  // namespace
}  // namespace editor
