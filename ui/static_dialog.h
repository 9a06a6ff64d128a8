// A modeless dialog of the parent window, created from a dialog template of
// the module. Every message from WM_INITDIALOG on goes to HandleMessage.
#pragma once

#include "ui/window.h"

class StaticDialog : public Window {
public:
    StaticDialog() = default;
    // Removes the dialog if it still exists. A derived class that handles
    // the dialog's last messages destroys it in its own destructor.
    ~StaticDialog() override;

    bool IsCreated() const;
    // Creates the dialog (not shown) and tells the parent, the editor, about
    // the new modeless dialog.
    void CreateFromTemplate(int templateId);
    // Tells the editor the modeless dialog goes away, then destroys it.
    void DestroyDialog();

protected:
    // The dialog procedure's answer for one message (TRUE when handled).
    virtual INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Route(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};
