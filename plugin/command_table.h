// The menu commands handed to the editor: the first eight keep their places
// (the editor's shortcuts.xml names a plugin's command by its place), then a
// separator, the commands that write and follow links, and the one that goes
// to a bookmark.
#pragma once

#include "host/host_abi.h"

const int kCommandCount = 13;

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
    kCommandCopyLinkToHere = 9,
    kCommandPasteAsFileLink = 10,
    kCommandOpenLinkAtCaret = 11,
    kCommandGoToBookmark = 12,
};

// Lives as long as the library: the editor keeps its address and writes each
// item's command id into it.
extern FuncItem CommandTable[kCommandCount];

// Refuses (false, nothing written) an index outside the table, or a null handler.
bool PutCommandItem(int index, const wchar_t* name, PFUNCPLUGINCMD handler, ShortcutKey* shortcut,
                    bool checked);
// The editor draws an item without a function as a separator.
bool PutSeparatorItem(int index);
void BuildCommandTable();
// The items' names in the plugin's language now, in the table and in the
// editor's menu; their order, ids and keys stay.
void RenameCommandItems();
