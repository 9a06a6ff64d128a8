#include "bookmarks/panel_layout.h"

namespace {

const int kCaptionTop = 3, kCaptionHeight = 13;
const int kFilterTop = 18, kFilterToList = 3;
const int kButtonHeight = 20;
const int kCheckBoxHeight = 14;
const int kCheckBoxPadding = 4;
const int kButtonPadding = 12;
const int kFilterFrame = 8;
// The one-row layout: the list ends 25 pixels above the bottom, the check
// boxes at fixed offsets and widths beside the button.
const int kRowListGap = 25, kRowButtonUp = 22, kRowCheckBoxUp = 19;
const int kRefreshBoxOffset = 8, kRefreshBoxWidth = 95;
const int kSortBoxOffset = 105, kSortBoxWidth = 65;
// The stacked layout: below the button, a row of 18 pixels per check box.
const int kButtonToFirstBox = 21, kBoxPitch = 18, kStackHeight = 58;
const int kListToButtonGap = 3;
const int kStackedLeft = 2;

int AtLeastZero(int value) { return value > 0 ? value : 0; }
int Smaller(int a, int b) { return a < b ? a : b; }
int Larger(int a, int b) { return a > b ? a : b; }

int ThirdWidth(const PanelMeasures& m) { return AtLeastZero((m.right - m.left - 8) / 3); }

int ListTop(const PanelMeasures& m) { return m.top + kFilterTop + AtLeastZero(m.filterHeight) + kFilterToList; }

void PlaceButtons(PanelLayout& layout, const PanelMeasures& m, int y, int width) {
    const int l = m.left, w = ThirdWidth(m);
    layout.refreshButton = {l + 2, y, width, kButtonHeight};
    layout.hiddenButton2 = {l + w + 4, y, w, kButtonHeight};
    layout.hiddenButton3 = {l + 2 * w + 6, y, w, kButtonHeight};
}

bool RowFits(const PanelMeasures& m) {
    return m.left + ThirdWidth(m) + kSortBoxOffset + kSortBoxWidth <= m.right &&
           ButtonWidthFor(m.buttonTextWidth) <= ThirdWidth(m) &&
           CheckBoxWidth(m.refreshTextWidth, m.checkMarkWidth) <= kRefreshBoxWidth &&
           CheckBoxWidth(m.sortTextWidth, m.checkMarkWidth) <= kSortBoxWidth;
}

void LayOutOneRow(PanelLayout& layout, const PanelMeasures& m) {
    const int l = m.left, r = m.right, b = m.bottom, w = ThirdWidth(m);
    const int top = ListTop(m);
    layout.list = {l, top, r, AtLeastZero(b - kRowListGap - top)};
    PlaceButtons(layout, m, b - kRowButtonUp, w);
    layout.refreshCheckBox = {l + w + kRefreshBoxOffset, b - kRowCheckBoxUp, kRefreshBoxWidth, kCheckBoxHeight};
    layout.sortCheckBox = {l + w + kSortBoxOffset, b - kRowCheckBoxUp, kSortBoxWidth, kCheckBoxHeight};
}

// A panel too short for all rows keeps them below the filter and lets the
// list shrink to nothing.
void LayOutStacked(PanelLayout& layout, const PanelMeasures& m) {
    const int l = m.left, r = m.right, b = m.bottom;
    const int top = ListTop(m);
    const int buttonY = Larger(b - kStackHeight, top);
    layout.list = {l, top, r, AtLeastZero(buttonY - kListToButtonGap - top)};
    const int x = l + kStackedLeft, room = AtLeastZero(r - x);
    PlaceButtons(layout, m, buttonY, Smaller(Larger(ThirdWidth(m), ButtonWidthFor(m.buttonTextWidth)), room));
    layout.refreshCheckBox = {x, buttonY + kButtonToFirstBox,
                              Smaller(CheckBoxWidth(m.refreshTextWidth, m.checkMarkWidth), room), kCheckBoxHeight};
    layout.sortCheckBox = {x, buttonY + kButtonToFirstBox + kBoxPitch,
                           Smaller(CheckBoxWidth(m.sortTextWidth, m.checkMarkWidth), room), kCheckBoxHeight};
}

}  // namespace

int CheckBoxWidth(int textWidth, int checkMarkWidth) {
    return AtLeastZero(textWidth) + AtLeastZero(checkMarkWidth) + kCheckBoxPadding;
}

int ButtonWidthFor(int textWidth) { return AtLeastZero(textWidth) + kButtonPadding; }

int FilterHeightFor(int lineHeight) { return AtLeastZero(lineHeight) + kFilterFrame; }

PanelLayout LayOutBookmarkPanel(const PanelMeasures& m) {
    PanelLayout layout = {};
    layout.caption = {m.left, m.top + kCaptionTop, m.right, kCaptionHeight};
    layout.filter = {m.left, m.top + kFilterTop, m.right, AtLeastZero(m.filterHeight)};
    layout.oneRow = RowFits(m);
    if (layout.oneRow)
        LayOutOneRow(layout, m);
    else
        LayOutStacked(layout, m);
    return layout;
}
