#pragma once

// NPPN_TBMODIFICATION from the editor's main window: the two history buttons.
void AddToolbarIcons();
