// Where the bookmark panel's controls go in its client area: the label on
// top, the list, and along the bottom the refresh button with the two check
// boxes beside it, or, when the panel is too narrow for that row, each check
// box on a row of its own below the button.
#pragma once

struct PanelBox {
    int x, y, width, height;
};

struct PanelMeasures {
    int left, top, right, bottom;    // the client rectangle
    int refreshTextWidth;            // the check boxes' texts in the dialog's font
    int sortTextWidth;
    int checkMarkWidth;              // the check mark beside a check box's text
};

struct PanelLayout {
    PanelBox caption, list, refreshButton, hiddenButton2, hiddenButton3, refreshCheckBox, sortCheckBox;
    bool oneRow;                     // the check boxes share the button's row
};

// A check box's least width: its text, the check mark and 4 pixels.
int CheckBoxWidth(int textWidth, int checkMarkWidth);

PanelLayout LayOutBookmarkPanel(const PanelMeasures& m);
