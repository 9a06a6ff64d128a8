// The library entry point: start-up on process attach, nothing else.
#include "plugin/exports.h"
#include "host/guard.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        Guarded([&] { InitializePlugin(instance); });
    }
    return TRUE;
}
