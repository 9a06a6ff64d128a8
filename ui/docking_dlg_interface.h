// A dialog that the editor's docking manager can hold: it is created from a
// docking record, and it knows the module file name the editor files the
// panel under.
#pragma once

#include "ui/static_dialog.h"
#include "host/host_abi.h"

class DockingDlgInterface : public StaticDialog {
public:
    explicit DockingDlgInterface(int templateId) : templateId_(templateId) {}

    // Also records the module's file name, without its folder.
    void Init(HINSTANCE instance, HWND parent) override;

    // Creates the dialog and fills the record's client window and name; the
    // mask and the additional information are left zero for the caller.
    void Create(tTbData* data);
    const wchar_t* ModuleFileName() const { return moduleFileName_; }
    // Asks the editor to show the panel.
    void Display() const;

protected:
    // The kit's own handling of the messages a derived dialog leaves alone.
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static const int kNameSize = 260;
    int templateId_;
    wchar_t moduleFileName_[kNameSize] = {};
    wchar_t caption_[kNameSize] = {};
};
