// The menu commands handed to the editor.
#pragma once

#include "host/host_abi.h"

const int kCommandCount = 10;

enum CommandIndex {
    kCommandStepBack = 0,
    kCommandStepForward = 1,
    kCommandMarkLinkLines = 2,
    kCommandReloadAutosave = 3,
    kCommandToggleAutosave = 4,
    kCommandEditConfiguration = 5,
    kCommandShowBookmarkWindow = 6,
    kCommandAbout = 7,
    kCommandSeparator = 8,        // a line in the menu: an item with no function
    kCommandGoToBookmark = 9,
};

extern const wchar_t kGoToBookmarkMenuText[];

// Lives as long as the library: the editor keeps its address and writes each
// item's command id into it.
extern FuncItem CommandTable[kCommandCount];

// Refuses (false, nothing written) an index outside the table, or a null handler.
bool PutCommandItem(int index, const wchar_t* name, PFUNCPLUGINCMD handler, ShortcutKey* shortcut,
                    bool checked);
// The editor draws an item without a function as a separator.
bool PutSeparatorItem(int index);
void BuildCommandTable();
