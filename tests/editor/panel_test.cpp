// Scenario 6: the bookmark panel, docked in the editor.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/editor/editor_session.h"

namespace editor {
namespace {

struct Rectangle {
    long left, top, right, bottom;
};

// Takes four tab-separated numbers off the stream in the order left, top, right, bottom, the order
// in which the probe writes them. The stream is left just behind the fourth, so the caller can go
// on reading, as with an item's text.
Rectangle ParseRect(std::istringstream& fields) {
    Rectangle r{};
    std::string value;
    long* parts[] = {&r.left, &r.top, &r.right, &r.bottom};
    for (long* part : parts) {
        std::getline(fields, value, '\t');
        *part = atol(value.c_str());
    }
    return r;
}

struct Control {
    int id;
    std::string className;
    bool visible;
    Rectangle rect;
};

struct Item {
    Rectangle rect;
    std::wstring text;
};

// One parsed snapshot. Control rectangles are relative to the panel, item rectangles to the list
// box, so the two cannot be compared directly.
struct Panel {
    bool found = false, visible = false;
    Rectangle client{};
    HWND list = nullptr;
    std::vector<Control> controls;
    std::vector<Item> items;
};

// Sorts the answer's lines by the key before the first '='. When the probe finds no list box it
// sends "panel=0" alone, and every other field keeps its default: not visible, no controls, no
// items.
Panel ReadPanel(Editor& npp) {
    Panel panel;
    std::istringstream lines(npp.Ask("panel"));
    std::string line;
    while (std::getline(lines, line)) {
        size_t at = line.find('=');
        std::string key = line.substr(0, at);
        std::istringstream fields(line.substr(at + 1));
        if (key == "panel") panel.found = line.substr(at + 1) == "1";
        if (key == "visible") panel.visible = line.substr(at + 1) == "1";
        if (key == "client") panel.client = ParseRect(fields);
        // The handle travels as a decimal number. Window handles are valid across processes, so
        // the test can post mouse messages straight to the editor's list box.
        if (key == "list") panel.list = reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoull(line.substr(at + 1).c_str(), nullptr, 10)));
        if (key == "control") {
            Control control{};
            std::string value;
            std::getline(fields, value, '\t');
            control.id = atoi(value.c_str());
            std::getline(fields, control.className, '\t');
            std::getline(fields, value, '\t');
            control.visible = value == "1";
            control.rect = ParseRect(fields);
            panel.controls.push_back(control);
        }
        if (key == "item") {
            Item item{};
            item.rect = ParseRect(fields);
            std::string text;
            // The text is the last field and is read to the end of the line, so a tab inside a
            // name stays part of it.
            std::getline(fields, text);
            item.text = Wide(text);
            panel.items.push_back(item);
        }
    }
    return panel;
}

std::vector<std::wstring> Names(const Panel& panel) {
    std::vector<std::wstring> names;
    for (const Item& item : panel.items) names.push_back(item.text);
    return names;
}

std::string Joined(const std::vector<std::wstring>& names) {
    std::string out;
    for (const auto& name : names) out += Utf8(name) + "|";
    return out;
}

// Each check of the condition refills `*panel`, so on success it holds the very snapshot that
// matched. If the wait fails, the last list seen is reported, and the comma operator makes the
// result false.
bool WaitForList(Editor& npp, const std::vector<std::wstring>& wanted, Panel* panel) {
    return npp.WaitFor("the panel lists " + Joined(wanted), [&](const State&) {
        *panel = ReadPanel(npp);
        return panel->found && panel->visible && Names(*panel) == wanted;
    }) || (ADD_FAILURE() << "the panel lists " << Joined(Names(*panel)), false);
}

TEST(EditorPanel, ListsSortedFollowsAndJumps) {
    Editor::Prepare();
    std::wstring a = WriteFile(L"A.txt", NumberedLines(40, {{3, "&<zeta> last"}, {10, "&<alpha> first"},
                                                           {20, "&<mid> middle"}}));
    std::wstring b = WriteFile(L"B.txt", NumberedLines(10, {{2, "&<omega>"}, {5, "&<beta>"}}));
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(a));
    EXPECT_FALSE(ReadPanel(npp).visible);
    ASSERT_TRUE(npp.RunCommand(L"显示书签窗口"));
    Panel panel;
    ASSERT_TRUE(WaitForList(npp, {L"alpha", L"mid", L"zeta"}, &panel));

    // At the first docked width every shown control lies inside the panel.
    // The editor docks a new panel 200 pixels wide.
    EXPECT_EQ(200, panel.client.right);
    EXPECT_GT(panel.client.bottom, 0);
    for (const Control& control : panel.controls) {
        // Hidden controls are skipped because their position does not matter to the user.
        if (!control.visible) continue;
        SCOPED_TRACE("control " + std::to_string(control.id) + " " + control.className);
        EXPECT_GE(control.rect.left, 0);
        EXPECT_GE(control.rect.top, 0);
        EXPECT_LE(control.rect.right, panel.client.right);
        EXPECT_LE(control.rect.bottom, panel.client.bottom);
    }

    // A double-click on "mid" selects its line.
    const Item& mid = panel.items[1];
    // Mouse messages carry client coordinates of their target, which is what the item rectangles
    // are in. `mid` points into `panel.items`, which the next WaitForList replaces, so use it
    // before then.
    LPARAM at = MAKELPARAM((mid.rect.left + mid.rect.right) / 2, (mid.rect.top + mid.rect.bottom) / 2);
    // Windows delivers a double-click as down, up, double-click, up; the same sequence is posted
    // here.
    PostMessageW(panel.list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(panel.list, WM_LBUTTONUP, 0, at);
    PostMessageW(panel.list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(panel.list, WM_LBUTTONUP, 0, at);
    EXPECT_TRUE(npp.WaitFor("line 20 selected", [&](const State& s) {
        return Num(s, "selStartLine") == 19 && Num(s, "selEndLine") == 20;
    }));
    EXPECT_EQ("&<mid> middle\r\n", npp.Ask("seltext"));

    // Switching to B and back checks that the list follows the active document, not just the first
    // one it was shown for.
    ASSERT_TRUE(npp.OpenAndWait(b));
    EXPECT_TRUE(WaitForList(npp, {L"beta", L"omega"}, &panel));
    ASSERT_TRUE(npp.OpenAndWait(a));
    EXPECT_TRUE(WaitForList(npp, {L"alpha", L"mid", L"zeta"}, &panel));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

}  // namespace
}  // namespace editor
