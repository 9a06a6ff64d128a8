#pragma once

#include "demo/demo_kit.h"

// A file link with a bookmark target, the bookmark panel, and the link line
// markers, in one editor.
void ShowNavigation(const DemoContext& context);
