// Scenario 5: the position history, walked with the plugin's two commands.
#include <gtest/gtest.h>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

const wchar_t kBack[] = L"上一跳转位置";
const wchar_t kForward[] = L"下一跳转位置";
const int kCloseFile = 41003;  // File > Close

std::string Where(const std::wstring& path, long line) { return Utf8(path) + " line " + std::to_string(line + 1); }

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

TEST(EditorHistory, BackAndForwardAcrossFiles) {
    Editor::Prepare();
    std::wstring a = WriteFile(L"A.txt", NumberedLines(60, {{50, "alpha beta gamma"}}));
    std::wstring b = WriteFile(L"B.txt", NumberedLines(40, {}));
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(a));
    npp.MoveCaretToLine(11);
    npp.MoveCaretToLine(39);
    ASSERT_TRUE(npp.OpenAndWait(b));
    npp.MoveCaretToLine(24);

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
