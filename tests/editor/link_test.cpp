// Double-clicks on file links and bookmark links.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

int CountOpen(Editor& npp, const std::wstring& path) {
    std::string wanted = Utf8(path);
    auto files = npp.OpenFiles();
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

// After a link was followed: `path` is current, in one tab, and neither the
// editor nor the shell opened the link as well, and no box opened.
void OpenedOnceQuietly(Editor& npp, const std::wstring& path) {
    // Time for a second opening by the editor, or the shell, to show.
    npp.Watch(1000);
    EXPECT_EQ(1, CountOpen(npp, path));
    EXPECT_EQ(Utf8(path), npp.Now()["path"]);
    for (const Box& box : npp.BoxesSeen()) {
        ADD_FAILURE() << "a box opened: " << Utf8(box.caption) << ": " << Utf8(box.text);
    }
    EXPECT_FALSE(FileExists(ShellLog())) << "the shell was handed a link";
}

// The note shown, a double-click on the end of `word` in it opens `path`
// quietly.
void ClickOpens(Editor& npp, const std::wstring& note, const std::string& text, const std::string& word,
                const std::wstring& path) {
    ASSERT_TRUE(npp.OpenAndWait(note));
    npp.DoubleClick(npp.CurrentView(), EndOf(text, word));
    ASSERT_TRUE(npp.WaitForPath(path));
    OpenedOnceQuietly(npp, path);
}

// The question for a missing file, naming the path as the editor would open it.
std::wstring CreateQuestion(const std::wstring& path) { return L"文件 \"" + path + L"\" 不存在，是否创建？"; }

// A note (notes.txt by default) links to the bookmark "budget" of docs\plan.txt.
struct BudgetLink {
    std::string link;
    std::wstring notes;
    std::wstring plan = WriteFile(L"docs\\plan.txt", NumberedLines(12, {{7, "&<budget> 1200 yuan"}}));
    explicit BudgetLink(const std::wstring& notesName = L"notes.txt",
                        const std::string& text = "see file://docs/plan.txt@budget\r\n")
        : link(text), notes(WriteFile(notesName, text)) {}

    // Double-clicks "budget" in the current view: plan.txt is then current,
    // in one tab, its bookmark's line selected, and neither the editor nor
    // the shell opened the link as well.
    void Follow(Editor& npp) {
        npp.DoubleClick(npp.CurrentView(), EndOf(link, "budget"));
        ASSERT_TRUE(npp.WaitForPath(plan));
        EXPECT_TRUE(LineSelected(npp, 6, "&<budget> 1200 yuan\r\n")) << Dump(npp.Now());
        OpenedOnceQuietly(npp, plan);
        EXPECT_EQ(1, CountOpen(npp, notes));
    }
};

// A fresh editor shows the note and follows its link.
void FollowFromTheNote(BudgetLink& files) {
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(files.notes));
    files.Follow(npp);
}

TEST(EditorFileLink, TypicalEventOpensOnceAndSelectsTheBookmark) {
    Editor::Prepare();
    BudgetLink files;
    FollowFromTheNote(files);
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

// The editor resolves the `..` itself; the pending jump still finds the file.
TEST(EditorFileLink, TargetReachedThroughTheParentFolder) {
    Editor::Prepare();
    BudgetLink files(L"sub\\notes.txt", "see file://../docs/plan.txt@budget\r\n");
    FollowFromTheNote(files);
}

// A line, and a column counted as the editor counts it (a tab by its width),
// in a file that opens and then in the same file already open: the caret
// there, nothing selected, the line on screen.
TEST(EditorFileLink, LineAndColumnLandOnScreen) {
    Editor::Prepare();
    const std::string text = "see file://log.txt:1200\r\nsee file://log.txt:12:7\r\n";
    std::wstring notes = WriteFile(L"notes.txt", text);
    const std::string logText = NumberedLines(3000, {{12, "\tbudget 1200 yuan"}});
    std::wstring log = WriteFile(L"log.txt", logText);
    struct Case {
        const char* link;
        long line;      // 0-based
        long column;    // as written, 1-based
        size_t offset;  // its byte in the line
    } cases[] = {
        {"file://log.txt:1200", 1199, 1, 0},
        {"file://log.txt:12:7", 11, 7, 3},  // the tab spans columns 1 to 4: the "d" of budget
    };
    Editor npp;
    ASSERT_TRUE(npp.Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_TRUE(npp.OpenAndWait(notes));
        npp.DoubleClick(npp.CurrentView(), static_cast<LRESULT>(text.find(c.link) + 8));  // the "o" of log
        const long long wanted = static_cast<long long>(LineStart(logText, c.line) + c.offset);
        ASSERT_TRUE(npp.WaitFor("the caret at line " + std::to_string(c.line + 1), [&](const State& s) {
            return s.at("path") == Utf8(log) && Num(s, "caret") == wanted && Num(s, "selStart") == wanted &&
                   Num(s, "selEnd") == wanted;
        }));
        npp.Settle();
        int view = npp.CurrentView();
        EXPECT_EQ(wanted, npp.Sci(view, SCI_FINDCOLUMN, c.line, c.column - 1));
        State s = npp.Now();
        EXPECT_LE(Num(s, "firstVisible"), c.line) << Dump(s);
        EXPECT_GT(Num(s, "firstVisible") + Num(s, "linesOnScreen"), c.line) << Dump(s);
        EXPECT_GT(Num(s, "linesOnScreen"), 0);
    }
    OpenedOnceQuietly(npp, log);
}

// file:/// and an absolute path, its name percent-encoded as UTF-8.
TEST(EditorFileLink, StandardFormOpensTheEncodedName) {
    Editor::Prepare();
    std::wstring plan = WriteFile(L"My Notes\\计划.txt", NumberedLines(5, {}));
    std::string folder = Utf8(FilesFolder());
    std::replace(folder.begin(), folder.end(), '\\', '/');
    const std::string text = "see file:///" + folder + "/My%20Notes/%E8%AE%A1%E5%88%92.txt\r\n";
    std::wstring notes = WriteFile(L"notes.txt", text);
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ClickOpens(npp, notes, text, "Notes", plan);
    EXPECT_EQ(0, Num(npp.Now(), "caret"));
}

// Spaces may end a path: a click on the path opens the file the sentence
// names; a click on a later word opens nothing and asks nothing (measured
// before: the question, naming the whole run).
TEST(EditorFileLink, LinkInASentenceOpensTheNamedFileOnly) {
    Editor::Prepare();
    const std::string text = "see file://docs/plan.txt for details\r\n";
    std::wstring notes = WriteFile(L"notes.txt", text);
    std::wstring plan = WriteFile(L"docs\\plan.txt", NumberedLines(5, {}));
    std::wstring whole = FilesFolder() + L"\\docs\\plan.txt for details";
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ClickOpens(npp, notes, text, "plan", plan);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.DoubleClick(npp.CurrentView(), EndOf(text, "details"));
    npp.Settle();
    npp.Watch(1000);
    EXPECT_TRUE(npp.BoxesSeen().empty());
    EXPECT_EQ(Utf8(notes), npp.Now()["path"]);
    EXPECT_EQ(1, CountOpen(npp, plan));
    EXPECT_FALSE(FileExists(whole));
    EXPECT_FALSE(FileExists(ShellLog())) << "the shell was handed a link";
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
    std::wstring question = CreateQuestion(created);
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
