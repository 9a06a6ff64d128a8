// The base of the docking-dialog kit: a window of the plugin, its module
// instance and its parent.
#pragma once

#include <windows.h>

class Window {
public:
    Window() = default;
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    virtual void Init(HINSTANCE instance, HWND parent) {
        instance_ = instance;
        parent_ = parent;
    }

    HINSTANCE Instance() const { return instance_; }
    HWND Parent() const { return parent_; }
    void SetParent(HWND parent) { parent_ = parent; }
    HWND Self() const { return self_; }

    void GetClientRect(RECT* rect) const { ::GetClientRect(self_, rect); }
    // Invalidates the whole window, background erased; painting waits for
    // the message loop unless an immediate update is asked for.
    void Redraw(bool updateNow = false) const {
        ::InvalidateRect(self_, nullptr, TRUE);
        if (updateNow) ::UpdateWindow(self_);
    }

protected:
    HINSTANCE instance_ = nullptr;
    HWND parent_ = nullptr;
    HWND self_ = nullptr;
};
