// The bookmark list window: a dockable panel listing the current document's
// bookmarks by name; a double-click on a name selects its definition line.
#pragma once

#include "ui/docking_dlg_interface.h"

#include <stdint.h>

// The panel's record in the editor's docking manager: filed under command 6,
// docked at the right the first time, with a tab icon.
const int kBookmarkWindowDialogId = 6;
const UINT kBookmarkWindowDockingMask = DWS_DF_CONT_RIGHT | DWS_ICONTAB;

class marklist : public DockingDlgInterface {
public:
    explicit marklist(int templateId) : DockingDlgInterface(templateId) {}
    ~marklist() override;

    void FillList(int32_t codePage);
    // Rebuilds the index, then fills the list from it.
    void Refresh();
    void AddListLine(const wchar_t* text);
    void OpenListEntry(int32_t lineIndex);
    void Show();
    // The texts of the controls in the plugin's language, laid out anew.
    void Relabel();

    bool initialised() const { return initialised_; }
    // The panel is on screen as far as the docking manager is concerned: the
    // dialog exists and is shown itself (a docking tab switched away hides it).
    bool IsShown() const;

protected:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnInitDialog();
    void SetTexts();
    void OnCommand(WPARAM wParam);
    void OnAutoRefreshClicked();
    void OnAutoSortClicked();
    void LayOut();
    void ForgetControls();

    bool initialised_ = false;
    HWND list_ = nullptr;
    HWND refreshButton_ = nullptr;
    HWND hiddenButton2_ = nullptr;
    HWND hiddenButton3_ = nullptr;
    HWND captionLabel_ = nullptr;
    HWND refreshCheckBox_ = nullptr;
    HWND sortCheckBox_ = nullptr;
    tTbData docking_ = {};
};

extern marklist bookmarkWindow;

// What the rest of the plugin asks of the window.
void InitBookmarkWindow(HINSTANCE instance);
void ShowBookmarkWindow();
void RefreshBookmarkWindow();
void RelabelBookmarkWindow();
bool BookmarkWindowShown();
