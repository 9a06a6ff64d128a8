// The editor underlines links itself (indicator 8) and, after the plugins have
// seen a double-click, hands the link under the click to the shell. Once the
// plugin has taken a double-click as a file link, that second opening must not
// happen.
#pragma once

#include <windows.h>
#include <stdint.h>

// Clears the editor's link indicator over its run at `position` in `view`, if
// it is set there. Run after the link was opened: an opening that switches
// views redraws the links.
void ClearEditorLinkAt(HWND view, intptr_t position);
