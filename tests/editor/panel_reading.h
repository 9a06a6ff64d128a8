// The bookmark panel as the probe reads it inside the editor: its controls,
// the list view's lines, its colours, the filter box and the focus.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "tests/editor/editor_session.h"

namespace editor {

struct Rectangle {
    long left, top, right, bottom;
};

struct Control {
    int id;
    std::string className;
    bool visible;
    Rectangle rect;
    long textWidth;   // its text in its own font
    std::wstring text;
};

struct Item {
    Rectangle rect;
    std::wstring text;
};

struct Panel {
    bool found = false, visible = false;
    Rectangle client{};
    long checkMark = 0;   // the width of a check box's mark
    HWND list = nullptr;
    std::vector<Control> controls;
    std::vector<Item> items;
    long count = 0;                  // LVM_GETITEMCOUNT
    std::string background, textColour;   // COLORREF, six hex digits (BBGGRR)
    std::wstring filter, cue;
    std::string focusClass;
    int focusId = 0;
    HWND focus = nullptr;
};

Panel ReadPanel(Editor& npp);
std::vector<std::wstring> Names(const Panel& panel);
// Waits until the shown panel lists `wanted`; fails naming what it lists.
bool WaitForList(Editor& npp, const std::vector<std::wstring>& wanted, Panel* panel);
const Control* FindControl(const Panel& panel, int id);

}  // namespace editor
