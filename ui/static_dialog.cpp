#include "ui/static_dialog.h"

#include "host/guard.h"
#include "host/host_abi.h"

// By now the derived parts of the object are gone: the window's messages
// must not reach them while it is destroyed.
StaticDialog::~StaticDialog() {
    if (IsCreated()) ::SetWindowLongPtrW(self_, GWLP_USERDATA, 0);
    DestroyDialog();
}

bool StaticDialog::IsCreated() const { return self_ != nullptr && ::IsWindow(self_); }

void StaticDialog::CreateFromTemplate(int templateId) {
    if (IsCreated()) return;
    self_ = nullptr;
    HWND dialog = ::CreateDialogParamW(instance_, MAKEINTRESOURCEW(templateId), parent_, DialogProc,
                                       reinterpret_cast<LPARAM>(this));
    if (!dialog) return;
    self_ = dialog;
    ::SendMessageW(parent_, NPPM_MODELESSDIALOG, MODELESSDIALOGADD, reinterpret_cast<LPARAM>(dialog));
}

void StaticDialog::DestroyDialog() {
    if (!IsCreated()) {
        self_ = nullptr;
        return;
    }
    HWND dialog = self_;
    ::SendMessageW(parent_, NPPM_MODELESSDIALOG, MODELESSDIALOGREMOVE, reinterpret_cast<LPARAM>(dialog));
    ::DestroyWindow(dialog);
    self_ = nullptr;
}

INT_PTR CALLBACK StaticDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedResult<INT_PTR>(FALSE, [&]() -> INT_PTR {
        StaticDialog* owner = nullptr;
        if (message == WM_INITDIALOG) {
            owner = reinterpret_cast<StaticDialog*>(lParam);
            ::SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        } else {
            owner = reinterpret_cast<StaticDialog*>(::GetWindowLongPtrW(dialog, GWLP_USERDATA));
        }
        // Messages before WM_INITDIALOG (the font, the frame) get the
        // system's default handling.
        if (!owner) return FALSE;
        return owner->Route(dialog, message, wParam, lParam);
    });
}

INT_PTR StaticDialog::Route(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) self_ = dialog;
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(dialog, GWLP_USERDATA, 0);
        if (self_ == dialog) self_ = nullptr;
        return FALSE;
    }
    return HandleMessage(message, wParam, lParam);
}
