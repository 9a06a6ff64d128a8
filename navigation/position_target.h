// Position targets: "##" followed by decimal digits.
#pragma once

#include <stdint.h>

// The position, or -1 when the text is not a position target.
int32_t ParsePositionTarget(const char* text);
