// The bookmark panel's layout: the one row of the dialog's design when it
// fits, each check box on its own row below the button when it does not.
#include "bookmarks/panel_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Text(const PanelBox& box) {
    return std::to_string(box.x) + "," + std::to_string(box.y) + " " + std::to_string(box.width) + "x" +
           std::to_string(box.height);
}

// 宋体 9 pt: 12 pixels a character, lines of 14; a check mark of 13; the
// filter box 22 pixels high, so the list starts at 18 + 22 + 3 = 43.
PanelMeasures Panel(int right, int bottom, int refreshText = 72, int sortText = 48, int check = 13,
                    int buttonText = 48) {
    return PanelMeasures{0, 0, right, bottom, refreshText, sortText, check, buttonText, FilterHeightFor(14)};
}

// The visible controls: label, filter, list, button, refresh box, sort box.
std::vector<std::string> Visible(const PanelLayout& layout) {
    return {Text(layout.caption),       Text(layout.filter),          Text(layout.list),
            Text(layout.refreshButton), Text(layout.refreshCheckBox), Text(layout.sortCheckBox)};
}

bool Inside(const PanelBox& box, const PanelMeasures& m) {
    return box.x >= m.left && box.y >= m.top && box.x + box.width <= m.right && box.y + box.height <= m.bottom;
}

bool Overlap(const PanelBox& a, const PanelBox& b) {
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TEST(PanelLayoutTest, TheDesignedRowWhereItFits) {
    // w = (300 - 8) / 3 = 97; the sort box ends at 97 + 170 = 267.
    PanelLayout layout = LayOutBookmarkPanel(Panel(300, 400));
    EXPECT_TRUE(layout.oneRow);
    EXPECT_EQ((std::vector<std::string>{"0,3 300x13", "0,18 300x22", "0,43 300x332", "2,378 97x20", "105,381 95x14",
                                        "202,381 65x14"}),
              Visible(layout));
    EXPECT_EQ("101,378 97x20", Text(layout.hiddenButton2));
    EXPECT_EQ("200,378 97x20", Text(layout.hiddenButton3));
}

TEST(PanelLayoutTest, WhenTheRowFits) {
    struct Case {
        PanelMeasures measures;
        bool oneRow;
    } cases[] = {
        {Panel(400, 400), true},
        {Panel(251, 400), true},    // w = 81: the sort box ends at 251, the right edge
        {Panel(250, 400), true},    // w = 80: ends at 250
        {Panel(249, 400), false},   // w = 80: ends at 250, one past
        {Panel(240, 400), false},
        {Panel(200, 400), false},
        {Panel(400, 400, 72, 49), false},   // the sort box's text needs 66
        {Panel(400, 400, 79, 48), false},   // the refresh box's text needs 96
        {Panel(400, 400, 78, 48, 13), true},
        {Panel(400, 400, 72, 48, 14), false},
        {Panel(300, 400, 72, 48, 13, 85), true},    // the button's text needs 97, the third of the width
        {Panel(300, 400, 72, 48, 13, 86), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.oneRow, LayOutBookmarkPanel(c.measures).oneRow)
            << c.measures.right << " " << c.measures.refreshTextWidth << " " << c.measures.sortTextWidth << " "
            << c.measures.checkMarkWidth;
    }
}

TEST(PanelLayoutTest, ANarrowPanelStacksTheCheckBoxesBelowTheButton) {
    // w = (200 - 8) / 3 = 64
    PanelLayout layout = LayOutBookmarkPanel(Panel(200, 400));
    EXPECT_FALSE(layout.oneRow);
    EXPECT_EQ((std::vector<std::string>{"0,3 200x13", "0,18 200x22", "0,43 200x296", "2,342 64x20", "2,363 89x14",
                                        "2,381 65x14"}),
              Visible(layout));
    // A button text wider than the third: the button takes what its text needs.
    EXPECT_EQ("2,342 98x20", Text(LayOutBookmarkPanel(Panel(200, 400, 72, 48, 13, 86)).refreshButton));
}

TEST(PanelLayoutTest, NoVisibleControlLeavesThePanelOrCoversAnother) {
    const PanelMeasures panels[] = {
        Panel(200, 400), Panel(240, 400), Panel(300, 400), Panel(400, 400), Panel(200, 101),
        Panel(200, 120), Panel(60, 300), Panel(40, 300, 72, 48, 13), Panel(250, 100),
    };
    for (const PanelMeasures& m : panels) {
        PanelLayout layout = LayOutBookmarkPanel(m);
        std::vector<PanelBox> visible = {layout.caption,       layout.filter,          layout.list,
                                         layout.refreshButton, layout.refreshCheckBox, layout.sortCheckBox};
        for (size_t i = 0; i < visible.size(); ++i) {
            EXPECT_TRUE(Inside(visible[i], m)) << m.right << "x" << m.bottom << " #" << i << " " << Text(visible[i]);
            EXPECT_GE(visible[i].width, 0);
            EXPECT_GE(visible[i].height, 0);
            for (size_t k = i + 1; k < visible.size(); ++k)
                EXPECT_FALSE(Overlap(visible[i], visible[k])) << m.right << "x" << m.bottom << " #" << i << " #" << k;
        }
    }
}

TEST(PanelLayoutTest, AShortNarrowPanelGivesUpTheListFirst) {
    // 101 pixels hold the label, the filter and the three rows; the list has
    // none left.
    PanelLayout layout = LayOutBookmarkPanel(Panel(200, 101));
    EXPECT_EQ(0, layout.list.height);
    EXPECT_EQ("2,43 64x20", Text(layout.refreshButton));
    EXPECT_EQ("2,82 65x14", Text(layout.sortCheckBox));
    // Shorter still: the rows stay below the filter, the list stays empty.
    layout = LayOutBookmarkPanel(Panel(200, 50));
    EXPECT_EQ(0, layout.list.height);
    EXPECT_EQ(43, layout.refreshButton.y);
    EXPECT_EQ("0,18 200x22", Text(layout.filter));
    EXPECT_EQ(0, LayOutBookmarkPanel(Panel(400, 30)).list.height);
}

TEST(PanelLayoutTest, ACheckBoxIsNoWiderThanThePanel) {
    PanelLayout layout = LayOutBookmarkPanel(Panel(60, 300));
    EXPECT_EQ(2, layout.refreshCheckBox.x);
    EXPECT_EQ(58, layout.refreshCheckBox.width);
    EXPECT_EQ(58, layout.sortCheckBox.width);
    EXPECT_EQ(58, layout.refreshButton.width);   // its text needs 60: cut at the panel's edge
    layout = LayOutBookmarkPanel(Panel(1, 300));
    EXPECT_EQ(0, layout.refreshCheckBox.width);
    EXPECT_EQ(0, layout.refreshButton.width);
    EXPECT_EQ(89, CheckBoxWidth(72, 13));
    EXPECT_EQ(4, CheckBoxWidth(-5, -1));
    EXPECT_EQ(60, ButtonWidthFor(48));
    EXPECT_EQ(22, FilterHeightFor(14));
    EXPECT_EQ(8, FilterHeightFor(-3));
}
