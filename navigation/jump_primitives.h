// Moving the caret of the current view.
#pragma once

#include <stdint.h>

// Caret to the position with nothing selected, scrolled into view.
void GoToPosition(int32_t position);
// Selects the whole line with its line end, unfolding the sections that hide it.
void SelectLine(int32_t line);
