// Moving the caret of the current view.
#pragma once

#include <stdint.h>

void GoToPosition(int32_t position);
void SelectLine(int32_t line);
