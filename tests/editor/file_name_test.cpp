// Links to files whose names the ANSI code page (936) cannot
// hold, and a GBK name whose trail byte is a link terminator.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

// Every file below the documents' folder, relative to it.
std::set<std::wstring> FilesBelow() {
    std::set<std::wstring> names;
    std::filesystem::path root(FilesFolder());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).wstring());
    }
    return names;
}

std::string Joined(const std::set<std::wstring>& names) {
    std::string out;
    for (const auto& name : names) out += Utf8(name) + "|";
    return out;
}

// Double-clicks the extension of the link on `line` and waits for `target`.
bool FollowLink(Editor& npp, const std::wstring& document, long line, const std::wstring& target) {
    if (!npp.OpenAndWait(document)) return false;
    int view = npp.CurrentView();
    LRESULT end = npp.Sci(view, SCI_GETLINEENDPOSITION, static_cast<WPARAM>(line));
    npp.DoubleClick(view, end - 1);  // the "t" of ".txt"
    return npp.WaitForPath(target);
}

TEST(EditorFileNames, NamesBeyondTheAnsiCodePageOpenTheirOwnFiles) {
    Editor::Prepare();
    const std::wstring names[] = {L"한글.txt", L"Łódź.txt", L"\U0001F600.txt"};
    std::string text = "\xEF\xBB\xBF";
    for (const std::wstring& name : names) text += "file://" + Utf8(name) + "\r\n";
    std::wstring links = WriteFile(L"links.txt", text);
    for (const std::wstring& name : names) WriteFile(name, Utf8(name) + "\r\n");
    std::set<std::wstring> before = FilesBelow();
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(links));
    ASSERT_EQ("65001", npp.Now()["codepage"]);
    for (long line = 0; line < 3; ++line) {
        SCOPED_TRACE(Utf8(names[line]));
        EXPECT_TRUE(FollowLink(npp, links, line, FilesFolder() + L"\\" + names[line]));
    }
    npp.Watch(300);
    EXPECT_EQ(Joined(before), Joined(FilesBelow()));
    EXPECT_TRUE(npp.BoxesSeen().empty());
    EXPECT_FALSE(FileExists(ShellLog()));
}

TEST(EditorFileNames, GbkNameWithATerminatorByteOpensItsFile) {
    Editor::Prepare();
    // 東 is 96 7C in GBK, and 7C is "|".
    std::wstring links = WriteFile(L"links.txt", "see file://\x96\x7C\xBE\xA9/plan.txt\r\n");
    std::wstring plan = WriteFile(L"東京\\plan.txt", "plan\r\n");
    std::set<std::wstring> before = FilesBelow();
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(links));
    ASSERT_EQ("936", npp.Now()["codepage"]);
    EXPECT_TRUE(FollowLink(npp, links, 0, plan));
    npp.Watch(300);
    EXPECT_EQ(Joined(before), Joined(FilesBelow()));
    EXPECT_TRUE(npp.BoxesSeen().empty());
    EXPECT_FALSE(FileExists(ShellLog()));
}

}  // namespace
}  // namespace editor
