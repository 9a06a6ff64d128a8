// Finding a file:// link before the caret of the current view and opening it.
#pragma once

bool DetectFileLink();
int OpenFileLinkAtCaret();
