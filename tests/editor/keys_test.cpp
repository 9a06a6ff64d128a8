// The driver's keys reach the editor as the keyboard's would: its views read
// the modifiers, its accelerators (plugin shortcuts among them) match them.
#include <gtest/gtest.h>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

TEST(EditorKeys, ModifiersReachViewsAndAccelerators) {
    Editor::Prepare();
    std::wstring notes = WriteFile(L"notes.txt", NumberedLines(20, {}));
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(notes));
    int view = npp.CurrentView();
    LRESULT length = npp.Sci(view, SCI_GETLENGTH);

    npp.Key(VK_END, "C");
    EXPECT_TRUE(npp.WaitFor("the caret at the end", [&](const State& s) { return Num(s, "caret") == length; }));

    // Ctrl+G is the editor's accelerator for its Go To box ("Go To..." in
    // English; the suite runs the Chinese editor).
    npp.Key('G', "C");
    Box box{};
    ASSERT_TRUE(npp.WaitForBox(&box));
    EXPECT_EQ(L"转至...", box.caption) << Utf8(box.caption);
    npp.Answer(box, IDCANCEL);
    ASSERT_TRUE(npp.WaitFor("the box closed", [&](const State&) { return npp.OpenBoxes().empty(); }));

    // Alt comes as a system key: Alt+0 is the editor's accelerator that folds
    // every fold of the document.
    std::wstring code = WriteFile(L"fold.c", "int f()\r\n{\r\n    return 1;\r\n}\r\n");
    ASSERT_TRUE(npp.OpenAndWait(code));
    view = npp.CurrentView();
    ASSERT_EQ(1, npp.Sci(view, SCI_GETLINEVISIBLE, 2));
    npp.Key('0', "A");
    EXPECT_TRUE(npp.WaitFor("the function folded", [&](const State&) {
        return npp.Sci(view, SCI_GETLINEVISIBLE, 2) == 0;
    }));
}

}  // namespace
}  // namespace editor
