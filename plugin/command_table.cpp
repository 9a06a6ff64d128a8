#include "plugin/command_table.h"

#include "bookmarks/bookmarks.h"
#include "config/config.h"
#include "config/edit_command.h"
#include "history/history.h"
#include "plugin/about.h"
#include "host/guard.h"
#include "host/host.h"
#include "plugin/link_at_caret.h"
#include "plugin/old_editor.h"
#include "services/services.h"
#include "text/ui_text.h"
#include "writing/writing.h"

#include <wchar.h>

#include <string>

FuncItem CommandTable[kCommandCount];

namespace {

// An editor the plugin cannot work with keeps only the commands that touch
// no document: editing the configuration file and About.
template <typename Command>
void GuardedInSupportedEditor(Command command) {
    if (!EditorTooOld()) Guarded(command);
}

// The editor calls the handlers directly: each one keeps exceptions inside.
void StepBackHandler() { GuardedInSupportedEditor(StepBackCommand); }
void StepForwardHandler() { GuardedInSupportedEditor(StepForwardCommand); }
void MarkLinkLinesHandler() { GuardedInSupportedEditor(MarkLinkLines); }
void ReloadAutosaveHandler() { GuardedInSupportedEditor(ReloadAutosaveSettings); }
void ToggleAutosaveHandler() { GuardedInSupportedEditor(ToggleAutosave); }
void EditConfigurationHandler() { Guarded(EditConfigurationFile); }
void ShowBookmarkWindowHandler() { GuardedInSupportedEditor(ShowBookmarkWindow); }
void AboutHandler() { Guarded(ShowAbout); }
void CopyLinkToHereHandler() { GuardedInSupportedEditor(CopyLinkToHere); }
void PasteAsFileLinkHandler() { GuardedInSupportedEditor(PasteAsFileLink); }
void OpenLinkAtCaretHandler() { GuardedInSupportedEditor(OpenLinkAtCaret); }
void GoToBookmarkHandler() { GuardedInSupportedEditor(GoToBookmark); }

// The keys of the browsers and of VS Code, free in the editor's keymap. The
// editor keeps the address and reads the records when it builds its menu;
// a key the user sets in its Shortcut Mapper wins over these.
ShortcutKey stepBackKey = {false, true, false, VK_LEFT};
ShortcutKey stepForwardKey = {false, true, false, VK_RIGHT};
// Free in the editor's and Scintilla's keymaps (Ctrl+Enter completes a word).
ShortcutKey openLinkKey = {false, true, false, VK_RETURN};
// Another editor's key for going to a symbol of the document; free in this
// editor's and Scintilla's keymaps (Ctrl+O alone opens a file).
ShortcutKey goToBookmarkKey = {true, false, true, 'O'};

struct CommandSpec {
    int index;
    TextId name;
    PFUNCPLUGINCMD handler;
    ShortcutKey* key;
};

const CommandSpec kCommands[] = {
    {kCommandStepBack, TextId::MenuStepBack, StepBackHandler, &stepBackKey},
    {kCommandStepForward, TextId::MenuStepForward, StepForwardHandler, &stepForwardKey},
    {kCommandMarkLinkLines, TextId::MenuMarkLinkLines, MarkLinkLinesHandler, nullptr},
    {kCommandReloadAutosave, TextId::MenuReloadAutosave, ReloadAutosaveHandler, nullptr},
    {kCommandToggleAutosave, TextId::MenuToggleAutosave, ToggleAutosaveHandler, nullptr},
    {kCommandEditConfiguration, TextId::MenuEditConfiguration, EditConfigurationHandler, nullptr},
    {kCommandShowBookmarkWindow, TextId::MenuShowBookmarkWindow, ShowBookmarkWindowHandler, nullptr},
    {kCommandAbout, TextId::MenuAbout, AboutHandler, nullptr},
    {kCommandCopyLinkToHere, TextId::MenuCopyPositionLink, CopyLinkToHereHandler, nullptr},
    {kCommandPasteAsFileLink, TextId::MenuPasteAsFileLink, PasteAsFileLinkHandler, nullptr},
    {kCommandOpenLinkAtCaret, TextId::MenuOpenLinkAtCaret, OpenLinkAtCaretHandler, &openLinkKey},
    {kCommandGoToBookmark, TextId::MenuGoToBookmark, GoToBookmarkHandler, &goToBookmarkKey},
};

void CopyItemName(FuncItem& item, const wchar_t* name) {
    wmemset(item._itemName, L'\0', kMenuItemSize);
    if (name) wcsncpy(item._itemName, name, kMenuItemSize - 1);
}

// The editor shows a command's key after a tab ("上一跳转位置\tAlt+Left"),
// the key the user chose in its Shortcut Mapper or the plugin's: what
// follows the tab stays the editor's.
void RenameMenuItem(HMENU menu, int commandId, const wchar_t* name) {
    wchar_t shown[kMenuItemSize * 2] = {};
    if (GetMenuStringW(menu, static_cast<UINT>(commandId), shown, kMenuItemSize * 2, MF_BYCOMMAND) <= 0) return;
    std::wstring text = name;
    if (const wchar_t* tab = wcschr(shown, L'\t')) text += tab;
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = &text[0];
    SetMenuItemInfoW(menu, static_cast<UINT>(commandId), FALSE, &info);
}

}  // namespace

bool PutCommandItem(int index, const wchar_t* name, PFUNCPLUGINCMD handler, ShortcutKey* shortcut,
                    bool checked) {
    if (index < 0 || index >= kCommandCount || !handler) return false;
    FuncItem& item = CommandTable[index];
    CopyItemName(item, name);
    item._pFunc = handler;
    item._init2Check = checked;
    item._pShKey = shortcut;
    return true;
}

bool PutSeparatorItem(int index) {
    if (index < 0 || index >= kCommandCount) return false;
    FuncItem& item = CommandTable[index];
    CopyItemName(item, nullptr);
    item._pFunc = nullptr;
    item._init2Check = false;
    item._pShKey = nullptr;
    return true;
}

void BuildCommandTable() {
    PutSeparatorItem(kCommandSeparator);
    for (const CommandSpec& command : kCommands) {
        const bool checked = command.index == kCommandToggleAutosave && pluginConfig.autosaveEnabled;
        PutCommandItem(command.index, Text(command.name), command.handler, command.key, checked);
    }
}

void RenameCommandItems() {
    HMENU menu = reinterpret_cast<HMENU>(SendToEditor(NPPM_GETMENUHANDLE, NPPPLUGINMENU));
    for (const CommandSpec& command : kCommands) {
        FuncItem& item = CommandTable[command.index];
        CopyItemName(item, Text(command.name));
        if (menu && item._cmdID) RenameMenuItem(menu, item._cmdID, item._itemName);
    }
}
