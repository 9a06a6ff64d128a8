// The bookmark list window: a dockable panel listing the current document's
// bookmarks by name in a virtual list view (the control asks for the text of
// the lines it shows), narrowed by the filter box above it; a double-click
// or Enter on a name selects its definition line.
#pragma once

#include "bookmarks/bookmarks.h"
#include "bookmarks/panel_layout.h"
#include "text/entry_list.h"
#include "ui/docking_dlg_interface.h"

#include <commctrl.h>

#include <stdint.h>

#include <string>
#include <vector>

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
    // Shows the current document's list, from the cache when its text has
    // not changed (see ShowDocumentBookmarks).
    void Update(uintptr_t bufferHint = 0);
    // Selects the definition of the entry shown on `row`.
    void OpenListEntry(int32_t row);
    void Show();
    // The texts of the controls in the plugin's language, laid out anew.
    void Relabel();
    // The keyboard's way in: the focus in the filter box, its text selected.
    void FocusFilter();

    bool initialised() const { return initialised_; }
    // The panel is on screen as far as the docking manager is concerned: the
    // dialog exists and is shown itself (a docking tab switched away hides it).
    bool IsShown() const;
    // Lines of the list: the shown names and, when the index was cut, "……".
    int32_t RowCount() const;

protected:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnInitDialog();
    void SetTexts();
    void OnCommand(WPARAM wParam);
    INT_PTR OnNotify(const NMHDR* header);
    void OnAutoRefreshClicked();
    void OnAutoSortClicked();
    void OnFilterChanged();
    void AskForLayOut();
    bool MakeColumn();
    int ListWidth() const;
    void LayOut();
    void MeasureTexts();
    void ForgetControls();
    void ApplyFilter(bool narrowing = false);
    const EntryList& ShownList() const;
    void ShowRows();
    void ApplyColours();
    // The entry of `row` in the list shown, false for "……" and beyond.
    bool EntryOfRow(int32_t row, int32_t* position) const;
    void WriteRowText(int32_t row, wchar_t* out, int size) const;
    // A double-click reports NM_DBLCLK and LVN_ITEMACTIVATE; it jumps once.
    void Activate(int32_t row);
    void OpenFirstShown();
    void FocusEditor();
    void FocusList();

    static LRESULT CALLBACK FilterKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self);
    static LRESULT CALLBACK ListKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);

    bool initialised_ = false;
    HWND list_ = nullptr;
    HWND filter_ = nullptr;
    HWND refreshButton_ = nullptr;
    HWND hiddenButton2_ = nullptr;
    HWND hiddenButton3_ = nullptr;
    HWND captionLabel_ = nullptr;
    HWND refreshCheckBox_ = nullptr;
    HWND sortCheckBox_ = nullptr;
    tTbData docking_ = {};

    // What the list shows: the code page of its names, the filter's text,
    // and, while a filter is set, the positions of the matching entries.
    int32_t codePage_ = 0;
    bool sorted_ = false;        // the sorted copy, or the index in line order
    std::wstring filterText_;
    bool filterHeld_ = false;    // the filter's text went into the names' code page
    std::vector<int32_t> rows_;
    int32_t entryCount_ = 0;     // entries shown without a filter
    bool cut_ = false;
    bool activatedByClick_ = false;
    COLORREF background_ = CLR_NONE, text_ = CLR_NONE;
    // What the list control was last told: its item count, and whether the
    // user (or anything) may have selected or scrolled in it since.
    int32_t countSet_ = 0;
    bool listMoved_ = false;
    // The layout's fixed measures, and what was placed last.
    PanelMeasures measures_ = {};
    PanelLayout placed_ = {};
    bool laidOut_ = false;
    bool layOutAsked_ = false;   // a kLayOutNow is on its way
    bool columnMade_ = false;    // the list has its column and shows
    int columnWidth_ = -1;
};

extern marklist bookmarkWindow;

