// The six functions the editor calls by name, and the start-up the library
// entry point runs.
#pragma once

#include "host/host_abi.h"
#include "plugin/startup.h"

extern "C" {
void setInfo(NppData data);
const wchar_t* getName();
FuncItem* getFuncsArray(int* count);
void beNotified(SCNotification* notification);
LRESULT messageProc(UINT message, WPARAM wParam, LPARAM lParam);
BOOL isUnicode();
}
