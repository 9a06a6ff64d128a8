// 64-bit editors before 8.3 took 32-bit positions in Sci_TextRange: the 64-bit
// plugin's record would make their views write through a wrong pointer. With
// such an editor the plugin keeps out of every document and says why once.
#pragma once

// True for the 64-bit plugin in an editor that answered a version before 8.3;
// an editor that gave no answer passes. Always false for the 32-bit plugin.
bool EditorTooOld();

// On NPPN_READY: tells the user, the first time only, which editor is needed.
void NoticeEditorTooOld();
