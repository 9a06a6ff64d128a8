// Where the bookmark panel's controls go in its client area: the label on
// top, the filter box below it, the list, and along the bottom the refresh
// button with the two check boxes beside it, or, when the panel is too
// narrow for that row, each check box on a row of its own below the button.
// Narrower than the widest of the button's and the boxes' texts, the button
// and the boxes keep the panel's width and their texts are cut at its edge.
#pragma once

struct PanelBox {
    int x, y, width, height;
};

struct PanelMeasures {
    int left, top, right, bottom;    // the client rectangle
    int refreshTextWidth;            // the check boxes' texts in the dialog's font
    int sortTextWidth;
    int checkMarkWidth;              // the check mark beside a check box's text
    int buttonTextWidth;             // the refresh button's text
    int filterHeight;                // the filter box: one line of text and its frame
};

struct PanelLayout {
    PanelBox caption, filter, list, refreshButton, hiddenButton2, hiddenButton3, refreshCheckBox, sortCheckBox;
    bool oneRow;                     // the check boxes share the button's row
};

// A check box's least width: its text, the check mark and 4 pixels.
int CheckBoxWidth(int textWidth, int checkMarkWidth);
// A push button's least width: its text and 12 pixels of frame and margin.
int ButtonWidthFor(int textWidth);
// The filter box's height for a font whose lines are `lineHeight` pixels.
int FilterHeightFor(int lineHeight);

PanelLayout LayOutBookmarkPanel(const PanelMeasures& m);
