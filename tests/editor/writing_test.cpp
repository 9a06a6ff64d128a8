// Links that write themselves. The plugin's own list while a
// link is typed, with the editor's word completion on as it is by default;
// a link to here copied and pasted as a relative link; Alt+Enter.
#include <gtest/gtest.h>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

bool ListShows(Editor& npp, const std::vector<std::string>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        long place = npp.PlaceInList(items[i]);
        if (place != static_cast<long>(i)) {
            ADD_FAILURE() << items[i] << " is at " << place << ", not " << i << "\n" << Dump(npp.List());
            return false;
        }
    }
    return true;
}

bool ListOpen(Editor& npp) { return Num(npp.List(), "active") == 1; }

// "document" and "dorado" are what the editor's word completion would list for a "d".
const char kWords[] = "document dorado\r\n";

// The editor showing notes.txt (which holds kWords) with the caret at its end.
bool ReadyToType(Editor& npp, const StartOptions& options = StartOptions()) {
    std::wstring notes = FilesFolder() + L"\\notes.txt";
    if (!FileExists(notes)) WriteFile(L"notes.txt", kWords);
    if (!npp.Start(options) || !npp.OpenAndWait(notes)) return false;
    npp.MoveCaretTo(npp.Sci(npp.CurrentView(), SCI_GETLENGTH));
    return true;
}

TEST(EditorWriting, FileSlashSlashListsTheFolderAndAChosenFolderItsFiles) {
    Editor::Prepare();
    WriteFile(L"docs\\plan.txt", "&<budget>\r\n");
    WriteFile(L"docs\\Alpha.txt", "");
    Editor npp;
    ASSERT_TRUE(ReadyToType(npp));
    State before = npp.List();

    npp.Type(L"see file://");
    ASSERT_TRUE(ListOpen(npp)) << Dump(npp.List());
    EXPECT_TRUE(ListShows(npp, {"../", "docs/", "notes.txt"}));
    // With the editor's word completion on, the plugin's list stays.
    npp.Type(L"d");
    State list = npp.List();
    EXPECT_EQ(1, Num(list, "active"));
    EXPECT_EQ("docs/", list["currentText"]) << Dump(list);

    npp.Key(VK_RETURN);
    EXPECT_EQ(std::string(kWords) + "see file://docs/", npp.Ask("text"));
    ASSERT_TRUE(ListOpen(npp)) << Dump(npp.List());
    EXPECT_TRUE(ListShows(npp, {"../", "Alpha.txt", "plan.txt"}));
    npp.Type(L"pl");
    npp.Key(VK_TAB);
    EXPECT_EQ(std::string(kWords) + "see file://docs/plan.txt", npp.Ask("text"));
    EXPECT_FALSE(ListOpen(npp));
    State after = npp.List();
    for (const char* setting : {"order", "autoHide", "chooseSingle", "separator"})
        EXPECT_EQ(before[setting], after[setting]) << setting;
    npp.Watch(300);
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

TEST(EditorWriting, AnAtAfterAFileLinkListsItsBookmarks) {
    Editor::Prepare();
    WriteFile(L"docs\\plan.txt", "&<budget> 1200\r\n&<Alpha>\r\n&<budget>\r\n");
    Editor npp;
    ASSERT_TRUE(ReadyToType(npp));
    npp.Type(L"see file://docs/plan.txt@");
    ASSERT_TRUE(ListOpen(npp)) << Dump(npp.List());
    EXPECT_TRUE(ListShows(npp, {"Alpha", "budget"}));
    npp.Type(L"bu");
    npp.Key(VK_RETURN);
    EXPECT_EQ(std::string(kWords) + "see file://docs/plan.txt@budget", npp.Ask("text"));
    EXPECT_FALSE(ListOpen(npp));
}

// The link copied on a bookmark's line, pasted in a note in another folder:
// a relative link, which a double-click follows to that bookmark; and
// Alt+Enter, a key the editor leaves free, follows it the same way.
TEST(EditorWriting, ALinkToHerePastedElsewhereLeadsBackByClickAndByKey) {
    Editor::Prepare();
    const std::string planText = NumberedLines(12, {{7, "&<budget> 1200 yuan"}});
    std::wstring plan = WriteFile(L"docs\\plan.txt", planText);
    std::wstring notes = WriteFile(L"notes\\sub\\notes.txt", "see \r\n");
    Editor npp;
    ASSERT_TRUE(npp.Start());
    std::vector<Editor::MenuItem> menu = npp.PluginMenu();
    ASSERT_EQ(13u, menu.size());
    EXPECT_EQ(L"打开光标处的链接\tAlt+Enter", menu[11].text);

    ASSERT_TRUE(npp.OpenAndWait(plan));
    npp.MoveCaretToLine(6);
    SetClipboardText(L"nothing yet");
    ASSERT_TRUE(npp.RunCommand(L"复制当前位置链接"));
    npp.Settle();
    std::wstring link = ClipboardText();
    std::wstring slashed = plan;
    for (wchar_t& c : slashed)
        if (c == L'\\') c = L'/';
    EXPECT_EQ(L"file:///" + slashed + L"@budget", link);

    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.MoveCaretTo(4);
    ASSERT_TRUE(npp.RunCommand(L"粘贴为文件链接"));
    npp.Settle();
    const std::string pasted = "see file://../../docs/plan.txt@budget\r\n";
    ASSERT_EQ(pasted, npp.Ask("text"));

    npp.DoubleClick(npp.CurrentView(), static_cast<LRESULT>(pasted.find("budget") + 3));
    ASSERT_TRUE(npp.WaitForPath(plan));
    auto selected = [&](const State& s) {
        return s.at("path") == Utf8(plan) && Num(s, "selStartLine") == 6 && Num(s, "selEndLine") == 7;
    };
    EXPECT_TRUE(npp.WaitFor("the bookmark's line selected", selected));

    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.MoveCaretTo(static_cast<LRESULT>(pasted.find("budget") + 6));
    npp.MoveCaretToLine(0);
    npp.MoveCaretTo(static_cast<LRESULT>(pasted.find("budget") + 6));
    npp.Key(VK_RETURN, "A");
    ASSERT_TRUE(npp.WaitForPath(plan));
    EXPECT_TRUE(npp.WaitFor("the bookmark's line selected", selected));
    ASSERT_TRUE(npp.OpenAndWait(notes));
    EXPECT_EQ(pasted, npp.Ask("text"));   // the key typed nothing
    npp.Watch(500);
    EXPECT_TRUE(npp.BoxesSeen().empty());
    EXPECT_FALSE(FileExists(ShellLog())) << "the shell was handed a link";
}

// The contrast: with link_completion=0 the list after "file://d" is the
// editor's own, of the document's words.
TEST(EditorWriting, WithTheSwitchOffTheEditorsWordListComes) {
    Editor::Prepare();
    WriteFile(L"docs\\plan.txt", "");
    Editor npp;
    StartOptions options;
    options.writeIni = true;
    options.ini = "[cfg]\r\nlink_completion=0\r\n";
    ASSERT_TRUE(ReadyToType(npp, options));
    npp.Type(L"see file://");
    EXPECT_FALSE(ListOpen(npp)) << Dump(npp.List());
    npp.Type(L"d");
    State list = npp.List();
    EXPECT_EQ(1, Num(list, "active"));
    EXPECT_EQ("document", list["currentText"]) << Dump(list);
}

}  // namespace
}  // namespace editor
