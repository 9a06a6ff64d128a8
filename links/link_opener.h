// The one routine that opens a file for a link or a history step.
#pragma once

#include "navigation/pending_jump.h"

#include <windows.h>

// What decides between opening a file inside the editor and handing it to
// the shell.
enum class OpenRule {
    // File links: the extensions listed in open_with_npp open inside the editor.
    ByExtensionList,
    // History steps: every recorded file was a document of the editor, so it
    // opens there again, whatever its extension; only a shortcut twin found
    // in place of a deleted file goes by the list (and so to the shell). A
    // missing file is never offered for creation.
    InsideEditor,
};

// `path` is UTF-8. Results: 0 nothing opened, 1 opened in the editor and
// target or line parked, 2 handed to the shell (which takes no line). The
// path is put in the editor's own form before it is tested, offered for
// creation, opened or parked.
int OpenLinkTarget(HWND view, const char* path, const char* target, const char* extra,
                   OpenRule rule = OpenRule::ByExtensionList, LinePlace line = LinePlace());

// Whether the path, resolved as OpenLinkTarget resolves it, names a file or
// a folder, or has a shortcut twin. Shows nothing.
bool LinkPathNamesSomething(const char* path);
