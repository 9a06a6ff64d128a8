/*
 * Works out the span of visible lines around a view's screen and compares two snapshots of a view,
 * from the arguments alone.
 */
#include "services/screen_lines.h"

VisibleSpan ScreenSpan(intptr_t firstVisible, intptr_t linesOnScreen) {
    if (firstVisible < 0) firstVisible = 0;
    if (linesOnScreen < 1) linesOnScreen = 1;
    if (linesOnScreen > kMostLinesOnScreen) linesOnScreen = kMostLinesOnScreen;
    const intptr_t half = (linesOnScreen + 1) / 2;
    VisibleSpan span = {firstVisible > half ? firstVisible - half : 0, firstVisible + linesOnScreen + half};
    return span;
}

bool operator==(const ScreenSignature& a, const ScreenSignature& b) {
    return a.document == b.document && a.firstVisible == b.firstVisible && a.linesOnScreen == b.linesOnScreen &&
           a.firstLine == b.firstLine && a.lastLine == b.lastLine && a.lineCount == b.lineCount &&
           a.lastLineVisible == b.lastLineVisible;
}

bool operator!=(const ScreenSignature& a, const ScreenSignature& b) { return !(a == b); }
