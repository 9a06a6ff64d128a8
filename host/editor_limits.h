// Sizes the editor sets for what it hands the plugin. Plain numbers, so that
// the byte-level code can size its records by them too.
#pragma once

#include <stddef.h>

// The editor answers a path query in a buffer of this many UTF-16 units.
const size_t kEditorPathUnits = 512;
