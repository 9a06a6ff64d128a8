// Autosave and the editor's own question whether to reload a file that
// another program changed.
#include <gtest/gtest.h>

#include "tests/editor/editor_session.h"

namespace editor {
namespace {

// Measured before: the autosave ticks came inside the question's loop, and
// their saves overwrote the other program's change before the user answered.
TEST(EditorAutosaveQuestion, WhileTheReloadQuestionIsUpTheFileKeepsTheExternalChange) {
    Editor::Prepare();
    const std::wstring notes = WriteFile(L"notes.txt", "first\r\n");
    StartOptions options;
    options.writeIni = true;
    options.ini = "[cfg]\r\nenable_autosave=1\r\nautosave_seconds=1\r\n";
    Editor npp;
    Editor::BoxesClosedAtEnd closeBoxes{npp};
    ASSERT_TRUE(npp.Start(options));
    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.MoveCaretToLine(1);
    npp.Type(L"typed");
    std::string bytes;
    ASSERT_TRUE(npp.WaitFor("the typed text saved", [&](const State&) {
        return ReadFile(notes, &bytes) && bytes == "first\r\ntyped";
    }, 5000)) << bytes;
    npp.Type(L" more");
    ASSERT_TRUE(npp.WaitFor("the document modified", [](const State& s) { return Num(s, "modified") == 1; }));
    WriteFile(L"notes.txt", "changed outside\r\n");
    // The editor looks at its files when it becomes active again.
    PostMessageW(npp.Main(), WM_ACTIVATEAPP, TRUE, 0);
    Box box{};
    ASSERT_TRUE(npp.WaitForBox(&box));
    EXPECT_EQ(L"重新加载", box.caption);   // the editor's "Reload", in its Chinese localization
    EXPECT_FALSE(npp.MainEnabled());
    // Several intervals with the question up.
    Sleep(3500);
    EXPECT_TRUE(ReadFile(notes, &bytes));
    EXPECT_EQ("changed outside\r\n", bytes);
    EXPECT_EQ(1u, npp.OpenBoxes().size());
    npp.CloseBoxes(IDNO);
}

}  // namespace
}  // namespace editor
