// The library entry point: start-up on process attach; on detach, when the
// library is freed while the process goes on, the end of its timers.
#include "plugin/exports.h"
#include "host/guard.h"
#include "plugin/startup.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        Guarded([&] { InitializePlugin(instance); });
    } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        // A timer left on a window would call code that is gone. At process
        // exit (reserved set) the windows go with the process, and other
        // threads may be gone already.
        Guarded([] { StopPlugin(); });
    }
    return TRUE;
}
