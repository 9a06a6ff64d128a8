// Scenarios 2 to 4: double-clicks on file links and bookmark links.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

// Open documents, one (view, path) each.
std::vector<std::pair<int, std::string>> OpenFiles(Editor& npp) {
    std::vector<std::pair<int, std::string>> files;
    std::istringstream lines(npp.Ask("files"));
    std::string line;
    while (std::getline(lines, line)) {
        size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (b != std::string::npos) files.push_back({atoi(line.c_str()), line.substr(b + 1)});
    }
    return files;
}

int CountOpen(Editor& npp, const std::wstring& path) {
    std::string wanted = Utf8(path);
    auto files = OpenFiles(npp);
    return static_cast<int>(std::count_if(files.begin(), files.end(), [&](const auto& f) { return f.second == wanted; }));
}

// Position of the last character of `word` in line `line` of the current view.
LRESULT EndOf(const std::string& text, const std::string& word) {
    size_t at = text.find(word);
    EXPECT_NE(std::string::npos, at) << word;
    return static_cast<LRESULT>(at + word.size() - 1);
}

bool LineSelected(Editor& npp, long line, const std::string& text) {
    return npp.WaitFor("line " + std::to_string(line + 1) + " selected", [&](const State& s) {
        return Num(s, "selStartLine") == line && Num(s, "selStart") != Num(s, "selEnd") &&
               Num(s, "selEndLine") == line + 1;
    }) && npp.Ask("seltext") == text;
}

// notes.txt links to the bookmark "budget" of docs\plan.txt.
struct BudgetLink {
    const std::string link = "see file://docs/plan.txt@budget\r\n";
    std::wstring notes = WriteFile(L"notes.txt", link);
    std::wstring plan = WriteFile(L"docs\\plan.txt", NumberedLines(12, {{7, "&<budget> 1200 yuan"}}));

    // Double-clicks "budget" in the current view: plan.txt is then current,
    // in one tab, its bookmark's line selected, and neither the editor nor
    // the shell opened the link as well.
    void Follow(Editor& npp) {
        npp.DoubleClick(npp.CurrentView(), EndOf(link, "budget"));
        ASSERT_TRUE(npp.WaitForPath(plan));
        EXPECT_TRUE(LineSelected(npp, 6, "&<budget> 1200 yuan\r\n")) << Dump(npp.Now());
        // Time for a second opening by the editor, or the shell, to show.
        npp.Watch(1000);
        EXPECT_EQ(1, CountOpen(npp, plan));
        EXPECT_EQ(1, CountOpen(npp, notes));
        EXPECT_EQ(Utf8(plan), npp.Now()["path"]);
        for (const Box& box : npp.BoxesSeen()) {
            ADD_FAILURE() << "a box opened: " << Utf8(box.caption) << ": " << Utf8(box.text);
        }
        EXPECT_FALSE(FileExists(ShellLog())) << "the shell was handed a link";
    }
};

TEST(EditorFileLink, TypicalEventOpensOnceAndSelectsTheBookmark) {
    Editor::Prepare();
    BudgetLink files;
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(files.notes));
    files.Follow(npp);
}

// The editor opens a link a second time itself when the view it checks
// still shows a link there: with the file already open in the other view.
TEST(EditorFileLink, TargetOpenInTheOtherViewIsShownOnce) {
    Editor::Prepare();
    BudgetLink files;
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(files.notes));
    ASSERT_TRUE(npp.OpenAndWait(files.plan));
    npp.RunMenuId(IDM_VIEW_GOTO_ANOTHER_VIEW);
    ASSERT_TRUE(npp.WaitFor("plan.txt in the second view", [&](const State& s) {
        return Num(s, "view") == 1 && s.at("path") == Utf8(files.plan);
    }));
    ASSERT_TRUE(npp.OpenAndWait(files.notes));
    ASSERT_EQ(0, npp.CurrentView());
    files.Follow(npp);
    EXPECT_EQ(1, Num(npp.Now(), "view"));
}

TEST(EditorFileLink, MissingFileAsksAndCreatesOnlyOnYes) {
    Editor::Prepare();
    const std::string link = "see file://new.txt\r\n";
    std::wstring notes = WriteFile(L"notes.txt", link);
    std::wstring created = FilesFolder() + L"\\new.txt";
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(notes));
    int view = npp.CurrentView();
    // The question names the path in the editor's own form, as it would open it.
    std::wstring question = L"文件 \"" + created + L"\" 不存在，是否创建？";
    struct Case {
        int button;
        bool createdAfter;
    } cases[] = {{IDNO, false}, {IDYES, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button == IDYES ? "Yes" : "No");
        npp.DoubleClick(view, EndOf(link, "new"));
        Box box{};
        ASSERT_TRUE(npp.WaitForBox(&box));
        EXPECT_EQ(L"提示", box.caption);
        EXPECT_EQ(question, box.text);
        npp.Answer(box, c.button);
        if (c.createdAfter) {
            ASSERT_TRUE(npp.WaitForPath(created));
            std::string bytes = "unread";
            EXPECT_TRUE(ReadFile(created, &bytes));
            EXPECT_EQ("", bytes);
        } else {
            npp.Watch(500);
            EXPECT_TRUE(npp.OpenBoxes().empty());
            EXPECT_FALSE(FileExists(created));
            EXPECT_EQ(Utf8(notes), npp.Now()["path"]);
        }
    }
    EXPECT_EQ(1, CountOpen(npp, created));
    EXPECT_EQ(2u, npp.BoxesSeen().size());
}

TEST(EditorBookmarkLink, DoubleClickSelectsTheDefinition) {
    Editor::Prepare();
    std::string text = NumberedLines(30, {{2, "read @intro first"}, {24, "&<intro> the start"}});
    std::wstring notes = WriteFile(L"notes.txt", text);
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.DoubleClick(npp.CurrentView(), EndOf(text, "intro"));
    EXPECT_TRUE(LineSelected(npp, 23, "&<intro> the start\r\n")) << Dump(npp.Now());
    EXPECT_EQ(Utf8(notes), npp.Now()["path"]);
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

}  // namespace
}  // namespace editor
