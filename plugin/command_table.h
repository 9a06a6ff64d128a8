// The eight menu commands handed to the editor.
#pragma once

#include "host/host_abi.h"

const int kCommandCount = 8;

enum CommandIndex {
    kCommandStepBack = 0,
    kCommandStepForward = 1,
    kCommandMarkLinkLines = 2,
    kCommandReloadAutosave = 3,
    kCommandToggleAutosave = 4,
    kCommandEditConfiguration = 5,
    kCommandShowBookmarkWindow = 6,
    kCommandAbout = 7,
};

// Lives as long as the library: the editor keeps its address and writes each
// item's command id into it.
extern FuncItem CommandTable[kCommandCount];

// Refuses (false, nothing written) an index of 8 or more, or a null handler.
bool PutCommandItem(int index, const wchar_t* name, PFUNCPLUGINCMD handler, ShortcutKey* shortcut,
                    bool checked);
void BuildCommandTable();
// The items' names in the plugin's language now, in the table and in the
// editor's menu; their order, ids and keys stay.
void RenameCommandItems();
