// The bookmark panel, docked in the editor.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/editor/editor_session.h"
#include "tests/editor/panel_reading.h"

namespace editor {
namespace {

// Drives a running editor through two documents and checks that the panel lists the names from the
// current one in alphabetical order, fits its docked width, jumps on a double-click and follows a
// change of document.
TEST(EditorPanel, ListsSortedFollowsAndJumps) {
    Editor::Prepare();
    // The names stand out of alphabetical order by line (zeta 3, alpha 10, mid 20), so a list in
    // line order would fail.
    std::wstring a = WriteFile(L"A.txt", NumberedLines(40, {{3, "&<zeta> last"}, {10, "&<alpha> first"},
                                                           {20, "&<mid> middle"}}));
    std::wstring b = WriteFile(L"B.txt", NumberedLines(10, {{2, "&<omega>"}, {5, "&<beta>"}}));
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(a));
    EXPECT_FALSE(ReadPanel(npp).visible);
    ASSERT_TRUE(npp.RunCommand(L"显示书签窗口"));
    Panel panel;
    // Must stop the test on failure, since items[1] is read below.
    ASSERT_TRUE(WaitForList(npp, {L"alpha", L"mid", L"zeta"}, &panel));

    // At the first docked width every shown control lies inside the panel.
    // The editor docks a new panel 200 pixels wide.
    EXPECT_EQ(200, panel.client.right);
    EXPECT_GT(panel.client.bottom, 0);
    for (const Control& control : panel.controls) {
        if (!control.visible) continue;
        SCOPED_TRACE("control " + std::to_string(control.id) + " " + control.className);
        EXPECT_GE(control.rect.left, 0);
        EXPECT_GE(control.rect.top, 0);
        EXPECT_LE(control.rect.right, panel.client.right);
        EXPECT_LE(control.rect.bottom, panel.client.bottom);
    }

    // A double-click on "mid" selects its line.
    const Item& mid = panel.items[1];
    // Item rectangles are in the list's client coordinates, which mouse messages expect, so the
    // centre needs no conversion.
    LPARAM at = MAKELPARAM((mid.rect.left + mid.rect.right) / 2, (mid.rect.top + mid.rect.bottom) / 2);
    PostMessageW(panel.list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(panel.list, WM_LBUTTONUP, 0, at);
    PostMessageW(panel.list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(panel.list, WM_LBUTTONUP, 0, at);
    EXPECT_TRUE(npp.WaitFor("line 20 selected", [&](const State& s) {
        return Num(s, "selStartLine") == 19 && Num(s, "selEndLine") == 20;
    }));
    EXPECT_EQ("&<mid> middle\r\n", npp.Ask("seltext"));

    ASSERT_TRUE(npp.OpenAndWait(b));
    EXPECT_TRUE(WaitForList(npp, {L"beta", L"omega"}, &panel));
    ASSERT_TRUE(npp.OpenAndWait(a));
    EXPECT_TRUE(WaitForList(npp, {L"alpha", L"mid", L"zeta"}, &panel));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

}  // namespace
}  // namespace editor
