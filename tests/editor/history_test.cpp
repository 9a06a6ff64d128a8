// The position history, walked with the plugin's two commands and
// their keys, and kept across a restart.
#include <gtest/gtest.h>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

const wchar_t kBack[] = L"上一跳转位置";
const wchar_t kForward[] = L"下一跳转位置";
const int kCloseFile = 41003;  // File > Close

std::string Where(const std::wstring& path, long line) { return Utf8(path) + " line " + std::to_string(line + 1); }

// Paths of the main view's documents, in tab order.
std::vector<std::string> MainViewPaths(Editor& npp) {
    std::vector<std::string> paths;
    for (const auto& file : npp.OpenFiles()) {
        if (file.first == 0) paths.push_back(file.second);
    }
    return paths;
}

// The caret at the start of `line` (0-based) of `path`.
bool Landed(Editor& npp, const std::wstring& path, long line) {
    std::string wanted = Utf8(path);
    return npp.WaitFor("the caret at " + Where(path, line), [&](const State& s) {
        return s.at("path") == wanted && Num(s, "caretLine") == line && Num(s, "selStart") == Num(s, "selEnd");
    });
}

// A step that must change nothing: the pending jump's timer has had time
// for a few ticks, and the caret is where it was.
void StepsNowhere(Editor& npp, const wchar_t* command, const std::wstring& path, long line) {
    State before = npp.Now();
    npp.RunCommand(command);
    npp.Settle();
    npp.Watch(500);
    State after = npp.Now();
    EXPECT_EQ(Utf8(path), after["path"]);
    EXPECT_EQ(before["caret"], after["caret"]);
    EXPECT_EQ(line, Num(after, "caretLine"));
}

// Two files, and the walk that records A line 12, A line 40, B line 25.
struct ThreeStops {
    std::string aText = NumberedLines(60, {{50, "alpha beta gamma"}});
    std::wstring a = WriteFile(L"A.txt", aText);
    std::string bText = NumberedLines(40, {});
    std::wstring b;
    explicit ThreeStops(const std::wstring& bName = L"B.txt") : b(WriteFile(bName, bText)) {}

    void Walk(Editor& npp) {
        ASSERT_TRUE(npp.OpenAndWait(a));
        npp.MoveCaretToLine(11);
        npp.MoveCaretToLine(39);
        ASSERT_TRUE(npp.OpenAndWait(b));
        npp.MoveCaretToLine(24);
    }
};

TEST(EditorHistory, BackAndForwardAcrossFiles) {
    Editor::Prepare();
    ThreeStops files;
    const std::wstring &a = files.a, &b = files.b;
    Editor npp;
    ASSERT_TRUE(npp.Start());
    files.Walk(npp);
    if (HasFatalFailure()) return;

    npp.RunCommand(kBack);
    ASSERT_TRUE(Landed(npp, a, 39));
    npp.RunCommand(kBack);
    ASSERT_TRUE(Landed(npp, a, 11));
    StepsNowhere(npp, kBack, a, 11);
    npp.RunCommand(kForward);
    ASSERT_TRUE(Landed(npp, a, 39));
    npp.RunCommand(kForward);
    ASSERT_TRUE(Landed(npp, b, 24));
    StepsNowhere(npp, kForward, b, 24);

    // A double-clicked word, then two moves: both moves are recorded (the
    // editor's smart highlighting after the double-click changes no text),
    // and back lands on the first, then where the double-click left the
    // caret, at the word's end.
    ASSERT_TRUE(npp.OpenAndWait(a));
    npp.MoveCaretToLine(49);
    int view = npp.CurrentView();
    LRESULT lineStart = npp.Sci(view, SCI_POSITIONFROMLINE, 49);
    LRESULT wordEnd = lineStart + 10;  // "alpha beta" |
    npp.DoubleClick(view, wordEnd - 1);
    ASSERT_TRUE(npp.WaitFor("beta selected", [&](const State& s) {
        return Num(s, "selStart") == lineStart + 6 && Num(s, "selEnd") == wordEnd;
    }));
    npp.Settle();
    npp.MoveCaretToLine(55);
    npp.MoveCaretToLine(57);
    npp.RunCommand(kBack);
    ASSERT_TRUE(Landed(npp, a, 55));
    npp.RunCommand(kBack);
    EXPECT_TRUE(npp.WaitFor("the caret back at the end of beta", [&](const State& s) {
        return s.at("path") == Utf8(a) && Num(s, "caret") == wordEnd;
    }));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

// The commands' default keys step as the menu does.
TEST(EditorHistory, AltLeftStepsBackAndAltRightForward) {
    Editor::Prepare();
    ThreeStops files;
    Editor npp;
    ASSERT_TRUE(npp.Start());
    files.Walk(npp);
    if (HasFatalFailure()) return;
    npp.Key(VK_LEFT, "A");
    ASSERT_TRUE(Landed(npp, files.a, 39));
    npp.Key(VK_RIGHT, "A");
    ASSERT_TRUE(Landed(npp, files.b, 24));
    EXPECT_EQ((std::vector<std::string>{Utf8(files.a), Utf8(files.b)}), MainViewPaths(npp));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

// One session records, closes cleanly and leaves the history on disk; the
// next one, in the same tree, steps back into it.
TEST(EditorHistory, KeptAcrossARestart) {
    Editor::Prepare();
    ThreeStops files(L"计划 B.txt");
    std::wstring saved = PluginFolder() + L"\\Quillstone-history.txt";
    {
        Editor npp;
        ASSERT_TRUE(npp.Start());
        files.Walk(npp);
        if (HasFatalFailure()) return;
        npp.Stop();
    }
    auto entry = [](size_t position, const std::wstring& path) {
        return std::to_string(position) + "\t" + Utf8(path) + "\r\n";
    };
    std::string bytes;
    ASSERT_TRUE(ReadFile(saved, &bytes)) << Utf8(saved);
    EXPECT_EQ("Quillstone history 1\r\n" + entry(LineStart(files.aText, 11), files.a) +
                  entry(LineStart(files.aText, 39), files.a) + entry(LineStart(files.bText, 24), files.b),
              bytes);

    Editor npp;
    ASSERT_TRUE(npp.Start());
    // The Chinese editor's untitled document ("new 1" in English).
    EXPECT_EQ(std::vector<std::string>{"新文件1"}, MainViewPaths(npp));
    npp.Key(VK_LEFT, "A");
    ASSERT_TRUE(Landed(npp, files.b, 24));
    npp.RunCommand(kBack);
    ASSERT_TRUE(Landed(npp, files.a, 39));
    npp.Key(VK_LEFT, "A");
    ASSERT_TRUE(Landed(npp, files.a, 11));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

TEST(EditorHistory, StepIntoAClosedTextFileOpensItInTheEditor) {
    Editor::Prepare();
    std::wstring a = WriteFile(L"A.txt", NumberedLines(30, {}));
    std::wstring b = WriteFile(L"B.txt", NumberedLines(30, {}));
    Editor npp;
    ASSERT_TRUE(npp.Start());  // no configuration file at all
    ASSERT_FALSE(FileExists(PluginFolder() + L"\\Quillstone.ini"));
    ASSERT_TRUE(npp.OpenAndWait(a));
    ASSERT_TRUE(npp.OpenAndWait(b));
    npp.MoveCaretToLine(9);
    ASSERT_TRUE(npp.OpenAndWait(a));
    npp.MoveCaretToLine(19);
    ASSERT_TRUE(npp.OpenAndWait(b));
    npp.RunMenuId(kCloseFile);
    ASSERT_TRUE(npp.WaitForPath(a));
    npp.Settle();

    npp.RunCommand(kBack);
    EXPECT_TRUE(Landed(npp, b, 9));
    npp.Watch(300);
    EXPECT_TRUE(npp.BoxesSeen().empty());
    EXPECT_FALSE(FileExists(ShellLog())) << "the shell was handed the file";
}

TEST(EditorHistory, StepBackFarUpLeavesTheLineOnScreen) {
    Editor::Prepare();
    std::wstring a = WriteFile(L"A.txt", NumberedLines(3000, {}));
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(a));
    npp.MoveCaretToLine(9);
    npp.MoveCaretToLine(2899);
    State deep = npp.Now();
    EXPECT_GT(Num(deep, "firstVisible"), 2800) << Dump(deep);
    npp.RunCommand(kBack);
    ASSERT_TRUE(Landed(npp, a, 9));
    npp.Settle();
    State shallow = npp.Now();
    EXPECT_LE(Num(shallow, "firstVisible"), 9) << Dump(shallow);
    EXPECT_GT(Num(shallow, "firstVisible") + Num(shallow, "linesOnScreen"), 9) << Dump(shallow);
    EXPECT_GT(Num(shallow, "linesOnScreen"), 0);
}

}  // namespace
}  // namespace editor
