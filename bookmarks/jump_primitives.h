// Moving the caret of the current view.
#pragma once

#include <stdint.h>

// Caret to the position with nothing selected, scrolled into view.
void GoToPosition(int32_t position);
void SelectLine(int32_t line);
