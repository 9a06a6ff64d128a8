// The demonstration's walk back and forward through the caret history.
#pragma once

#include "demo/demo_kit.h"

// Two saved files, caret moves in both, then commands 0 and 1 with the real
// pending-jump timer; prints each landing and the plugin's diagnostic lines.
void ShowHistoryWalk(const DemoContext& context);
