/*
 * Passes the editor's calls on to start-up, the command table and the dispatcher. Start-up and
 * notifications run inside the guard, so that exceptions do not cross into the editor.
 */
#include "plugin/exports.h"

#include "config/config.h"
#include "plugin/command_table.h"
#include "plugin/dispatch.h"
#include "host/guard.h"
#include "host/host.h"
#include "plugin/startup.h"

extern "C" {

void setInfo(NppData data) {
    Guarded([&] { StartPlugin(data); });
}

const wchar_t* getName() { return kPluginName; }

FuncItem* getFuncsArray(int* count) {
    // The count is optional; the table is returned either way.
    if (count) *count = kCommandCount;
    return CommandTable;
}

void beNotified(SCNotification* notification) {
    Guarded([&] {
        if (notification) DispatchNotification(*notification);
    });
}

LRESULT messageProc(UINT, WPARAM, LPARAM) { return TRUE; }

BOOL isUnicode() { return TRUE; }

}  // extern "C"
