#include "plugin/command_table.h"

#include "bookmarks/bookmarks.h"
#include "config/config.h"
#include "config/edit_command.h"
#include "history/history.h"
#include "plugin/about.h"
#include "host/guard.h"
#include "plugin/old_editor.h"
#include "services/services.h"

#include <wchar.h>

FuncItem CommandTable[kCommandCount];

const wchar_t kGoToBookmarkMenuText[] = L"转到书签…";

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
void GoToBookmarkHandler() { GuardedInSupportedEditor(GoToBookmark); }

// The keys of the browsers and of VS Code, free in the editor's keymap. The
// editor keeps the address and reads the records when it builds its menu;
// a key the user sets in its Shortcut Mapper wins over these.
ShortcutKey stepBackKey = {false, true, false, VK_LEFT};
ShortcutKey stepForwardKey = {false, true, false, VK_RIGHT};
// Another editor's key for going to a symbol of the document; free in this
// editor's and Scintilla's keymaps (Ctrl+O alone opens a file).
ShortcutKey goToBookmarkKey = {true, false, true, 'O'};

}  // namespace

bool PutCommandItem(int index, const wchar_t* name, PFUNCPLUGINCMD handler, ShortcutKey* shortcut,
                    bool checked) {
    if (index < 0 || index >= kCommandCount || !handler) return false;
    FuncItem& item = CommandTable[index];
    wmemset(item._itemName, L'\0', kMenuItemSize);
    if (name) wcsncpy(item._itemName, name, kMenuItemSize - 1);
    item._pFunc = handler;
    item._init2Check = checked;
    item._pShKey = shortcut;
    return true;
}

bool PutSeparatorItem(int index) {
    if (index < 0 || index >= kCommandCount) return false;
    FuncItem& item = CommandTable[index];
    wmemset(item._itemName, L'\0', kMenuItemSize);
    item._pFunc = nullptr;
    item._init2Check = false;
    item._pShKey = nullptr;
    return true;
}

void BuildCommandTable() {
    PutCommandItem(kCommandStepBack, L"上一跳转位置", StepBackHandler, &stepBackKey, false);
    PutCommandItem(kCommandStepForward, L"下一跳转位置", StepForwardHandler, &stepForwardKey, false);
    PutCommandItem(kCommandMarkLinkLines, L"重新标记文件超链接行", MarkLinkLinesHandler, nullptr, false);
    PutCommandItem(kCommandReloadAutosave, L"更新自动保存配置", ReloadAutosaveHandler, nullptr, false);
    PutCommandItem(kCommandToggleAutosave, L"自动保存", ToggleAutosaveHandler, nullptr,
                   pluginConfig.autosaveEnabled);
    PutCommandItem(kCommandEditConfiguration, L"编辑配置文件", EditConfigurationHandler, nullptr, false);
    PutCommandItem(kCommandShowBookmarkWindow, L"显示书签窗口", ShowBookmarkWindowHandler, nullptr, false);
    PutCommandItem(kCommandAbout, L"About", AboutHandler, nullptr, false);
    PutSeparatorItem(kCommandSeparator);
    PutCommandItem(kCommandGoToBookmark, kGoToBookmarkMenuText, GoToBookmarkHandler, &goToBookmarkKey, false);
}
