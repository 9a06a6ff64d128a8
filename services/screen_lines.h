// Which lines of a view the margin keeps true: those on screen and half a
// screen above and below, counted in visible lines (folded lines are not
// visible; a wrapped line shows on several), and how a view tells that what
// it shows has changed.
#pragma once

#include <stdint.h>

// Visible lines [start, end).
struct VisibleSpan {
    intptr_t start;
    intptr_t end;
};

// A view that answers more lines than any screen holds is taken at this many.
const intptr_t kMostLinesOnScreen = 2000;

// The screen from `firstVisible` (SCI_GETFIRSTVISIBLELINE) with
// `linesOnScreen` lines (SCI_LINESONSCREEN, at least one counted), and half
// as many above and below, the first from 0.
VisibleSpan ScreenSpan(intptr_t firstVisible, intptr_t linesOnScreen);

// What a view shows, as far as the margin cares: a change of any of these
// (another document, a scroll, a taller window, a fold opened or closed
// anywhere) brings other lines on screen.
struct ScreenSignature {
    intptr_t document = 0;        // SCI_GETDOCPOINTER
    intptr_t firstVisible = 0;
    intptr_t linesOnScreen = 0;
    intptr_t firstLine = 0;       // the document lines at the span's ends
    intptr_t lastLine = 0;
    intptr_t lineCount = 0;
    intptr_t lastLineVisible = 0; // the visible line of the document's last line
};

bool operator==(const ScreenSignature& a, const ScreenSignature& b);
bool operator!=(const ScreenSignature& a, const ScreenSignature& b);
