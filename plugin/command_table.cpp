#include "plugin/command_table.h"

#include "bookmarks/bookmarks.h"
#include "config/config.h"
#include "history/history.h"
#include "plugin/about.h"
#include "plugin/guard.h"
#include "services/services.h"

#include <wchar.h>

FuncItem CommandTable[kCommandCount];

namespace {

// The editor calls the handlers directly: each one keeps exceptions inside.
void StepBackHandler() { Guarded(StepBackCommand); }
void StepForwardHandler() { Guarded(StepForwardCommand); }
void MarkLinkLinesHandler() { Guarded(MarkLinkLines); }
void ReloadAutosaveHandler() { Guarded(ReloadAutosaveSettings); }
void ToggleAutosaveHandler() { Guarded(ToggleAutosave); }
void EditConfigurationHandler() { Guarded(EditConfigurationFile); }
void ShowBookmarkWindowHandler() { Guarded(ShowBookmarkWindow); }
void AboutHandler() { Guarded(ShowAbout); }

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

void BuildCommandTable() {
    PutCommandItem(kCommandStepBack, L"上一跳转位置", StepBackHandler, nullptr, false);
    PutCommandItem(kCommandStepForward, L"下一跳转位置", StepForwardHandler, nullptr, false);
    PutCommandItem(kCommandMarkLinkLines, L"重新标记文件超链接行", MarkLinkLinesHandler, nullptr, false);
    PutCommandItem(kCommandReloadAutosave, L"更新自动保存配置", ReloadAutosaveHandler, nullptr, false);
    PutCommandItem(kCommandToggleAutosave, L"自动保存", ToggleAutosaveHandler, nullptr,
                   pluginConfig.autosaveEnabled);
    PutCommandItem(kCommandEditConfiguration, L"编辑配置文件", EditConfigurationHandler, nullptr, false);
    PutCommandItem(kCommandShowBookmarkWindow, L"显示书签窗口", ShowBookmarkWindowHandler, nullptr, false);
    PutCommandItem(kCommandAbout, L"About", AboutHandler, nullptr, false);
}
