#include "host/timer_window.h"

const wchar_t kTimerWindowClass[] = L"QuillstoneTimers";

namespace {

HWND timerWindow = nullptr;
HINSTANCE classInstance = nullptr;   // the module the class is registered for

// The ids set so far, so that the end kills each one by name. The plugin
// has three; an id beyond the bound still dies with the window.
const int kTrackedTimers = 8;
UINT_PTR timerIds[kTrackedTimers] = {};
int timerCount = 0;

void Track(UINT_PTR id) {
    for (int i = 0; i < timerCount; ++i)
        if (timerIds[i] == id) return;
    if (timerCount < kTrackedTimers) timerIds[timerCount++] = id;
}

// Nothing but timers arrive here; their procedures are called by the
// message loop's dispatch.
LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterTimerClass(HINSTANCE instance) {
    if (classInstance == instance) return true;
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = TimerWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kTimerWindowClass;
    // A class left behind by an earlier load of the module at the same
    // address would point at code that is gone: replace it.
    if (!RegisterClassExW(&windowClass)) {
        if (GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
        UnregisterClassW(kTimerWindowClass, instance);
        if (!RegisterClassExW(&windowClass)) return false;
    }
    classInstance = instance;
    return true;
}

}  // namespace

bool CreateTimerWindow(HINSTANCE instance) {
    DestroyTimerWindow();
    if (!RegisterTimerClass(instance)) return false;
    timerWindow = CreateWindowExW(0, kTimerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    return timerWindow != nullptr;
}

void DestroyTimerWindow() {
    if (timerWindow) {
        for (int i = 0; i < timerCount; ++i) KillTimer(timerWindow, timerIds[i]);
        DestroyWindow(timerWindow);
        timerWindow = nullptr;
    }
    timerCount = 0;
    if (classInstance) {
        UnregisterClassW(kTimerWindowClass, classInstance);
        classInstance = nullptr;
    }
}

HWND TimerWindow() { return timerWindow; }

bool SetPluginTimer(UINT_PTR id, UINT periodMs, TIMERPROC procedure) {
    if (!timerWindow) return false;
    if (!SetTimer(timerWindow, id, periodMs, procedure)) return false;
    Track(id);
    return true;
}

bool KillPluginTimer(UINT_PTR id) {
    if (!timerWindow) return false;
    return KillTimer(timerWindow, id) != FALSE;
}
