/*
 * Checks the arithmetic of ScreenSpan and the comparison of ScreenSignature, each with plain
 * values and no window.
 */
#include "services/screen_lines.h"

#include <gtest/gtest.h>

TEST(ScreenSpanTest, TheScreenAndHalfAScreenAboveAndBelow) {
    struct Case {
        intptr_t first, lines;
        intptr_t start, end;
    } cases[] = {
        {0, 38, 0, 57},
        {100, 38, 81, 157},
        {19, 38, 0, 76},
        {20, 38, 1, 77},
        {100, 37, 81, 156},      // half of an odd screen rounds up
        {5, 0, 4, 7},            // a view with no height counts one line
        {5, -3, 4, 7},
        {-4, 10, 0, 15},
        {0, 1000000, 0, 3000},   // no screen holds more than kMostLinesOnScreen
    };
    for (const Case& c : cases) {
        VisibleSpan span = ScreenSpan(c.first, c.lines);
        EXPECT_EQ(c.start, span.start) << c.first << "," << c.lines;
        EXPECT_EQ(c.end, span.end) << c.first << "," << c.lines;
    }
}

TEST(ScreenSignatureTest, AnyFieldTells) {
    ScreenSignature base;
    base.document = 7;
    base.firstVisible = 10;
    base.linesOnScreen = 38;
    base.firstLine = 0;
    base.lastLine = 66;
    base.lineCount = 500;
    base.lastLineVisible = 499;
    EXPECT_EQ(base, base);
    intptr_t ScreenSignature::*fields[] = {&ScreenSignature::document, &ScreenSignature::firstVisible,
                                           &ScreenSignature::linesOnScreen, &ScreenSignature::firstLine,
                                           &ScreenSignature::lastLine, &ScreenSignature::lineCount,
                                           &ScreenSignature::lastLineVisible};
    // Raises one field at a time through its member pointer; a field that the comparison left out
    // would make the two equal.
    for (auto field : fields) {
        ScreenSignature other = base;
        other.*field += 1;
        EXPECT_NE(base, other);
    }
}
