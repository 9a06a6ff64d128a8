// The one routine that opens a file for a link or a history step.
#pragma once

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

// `path` is UTF-8. Results: 0 nothing opened, 1 opened in the editor and target parked,
// 2 handed to the shell.
int OpenLinkTarget(HWND view, const char* path, const char* target, const char* extra,
                   OpenRule rule = OpenRule::ByExtensionList);
