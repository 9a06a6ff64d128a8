// In-process bookmark tests: the plugin attached to the double, with the
// bookmark lists, the pending jump, the recording state and the bookmark
// window as a freshly loaded library has them.
#pragma once

#include "bookmarks/bookmark_index.h"
#include "bookmarks/bookmark_jump.h"
#include "bookmarks/marklist.h"
#include "navigation/pending_jump.h"
#include "navigation/pending_jump_tick.h"
#include "config/config.h"
#include "navigation/recording_state.h"
#include "host/host.h"
#include "resources/resource_ids.h"

#include <windows.h>
#include <commctrl.h>
#include "tests/inproc/plugin_fixture.h"

#include <string>
#include <utility>
#include <vector>

inline void ResetBookmarkState() {
    BookmarkIndex.Clear();
    SortedBookmarks.Clear();
    BookmarkIndexCut = false;
    bookmarkCache.Clear();
    // The dialog's end (WM_DESTROY) makes the window forget its controls, as
    // a freshly loaded library has none; Show fills the docking record anew.
    bookmarkWindow.DestroyDialog();
    PendingJump = PendingJumpRecord{};
    recordingState = RecordingState{};
    pluginConfig.autoRefreshMarkView = false;
    pluginConfig.autoSortMarkView = false;
}

typedef std::vector<std::pair<std::string, int32_t>> EntryRows;

// The panel's list as the list view itself reads it: its count of lines and
// the text of each (LVM_GETITEMCOUNT, LVM_GETITEMTEXT).
inline size_t PanelLineCount() {
    return static_cast<size_t>(SendDlgItemMessageW(bookmarkWindow.Self(), IDC_MARKLIST_LIST, LVM_GETITEMCOUNT, 0, 0));
}

inline std::wstring PanelLine(size_t index) {
    wchar_t text[300] = {};
    LVITEMW item = {};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = 300;
    SendDlgItemMessageW(bookmarkWindow.Self(), IDC_MARKLIST_LIST, LVM_GETITEMTEXTW, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(&item));
    return text;
}

inline std::vector<std::wstring> PanelLines() {
    std::vector<std::wstring> lines;
    for (size_t i = 0, count = PanelLineCount(); i < count; ++i) lines.push_back(PanelLine(i));
    return lines;
}

// A notification of the list view about line `index`, as the control sends it.
inline void NotifyFromPanelList(UINT code, int index) {
    NMITEMACTIVATE note = {};
    note.hdr.hwndFrom = GetDlgItem(bookmarkWindow.Self(), IDC_MARKLIST_LIST);
    note.hdr.idFrom = IDC_MARKLIST_LIST;
    note.hdr.code = code;
    note.iItem = index;
    SendMessageW(bookmarkWindow.Self(), WM_NOTIFY, IDC_MARKLIST_LIST, reinterpret_cast<LPARAM>(&note));
}

// What the list view tells its dialog about a double-click on line `index`
// (-1: on no line): NM_DBLCLK, then LVN_ITEMACTIVATE for a line, with the
// line selected as the click leaves it.
inline void DoubleClickPanelLine(int index) {
    HWND list = GetDlgItem(bookmarkWindow.Self(), IDC_MARKLIST_LIST);
    LVITEMW state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    if (index >= 0) SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&state));
    NotifyFromPanelList(NM_DBLCLK, index);
    if (index >= 0) NotifyFromPanelList(LVN_ITEMACTIVATE, index);
    // The panel takes the next activation as a new one once the click's
    // messages are handled.
    MSG message;
    while (PeekMessageW(&message, bookmarkWindow.Self(), 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

inline EntryRows Rows(const EntryList& list) {
    EntryRows rows;
    for (int32_t i = 0; i < static_cast<int32_t>(list.Count()); ++i) {
        std::string name;
        int32_t value = 0;
        list.GetAt(i, &name, &value);
        rows.emplace_back(name, value);
    }
    return rows;
}

// The byte positions [start, end) of `line`, its line end included (lines
// end in "\r\n", "\n" or "\r").
inline std::pair<intptr_t, intptr_t> LineSelection(const std::string& text, int line) {
    const intptr_t size = static_cast<intptr_t>(text.size());
    intptr_t start = 0;
    for (int i = 0;; ++i) {
        intptr_t end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
        if (end < size && text[end] == '\r') {
            ++end;
            if (end < size && text[end] == '\n') ++end;
        } else if (end < size && text[end] == '\n') {
            ++end;
        }
        if (i == line) return {start, end};
        start = end;
    }
}

inline intptr_t LineStart(const std::string& text, int line) { return LineSelection(text, line).first; }

class BookmarkTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        ResetBookmarkState();
        folder_ = dbl::TempDir(L"bookmarks");
    }
    void TearDown() override {
        ResetBookmarkState();
        PluginTest::TearDown();
    }

    // A file in the test's folder, opened in `view` and shown there with
    // `codePage`.
    int Open(const std::wstring& name, const std::string& bytes, int codePage = 65001, int view = 0) {
        std::wstring path = folder_ + L"\\" + name;
        dbl::WriteFileBytes(path, bytes);
        int doc = editor().openFile(path, view);
        if (doc < 0) return doc;
        // A file opened before keeps its document: it gets the new text.
        editor().setText(doc, bytes);
        editor().document(doc).codePage = codePage;
        return doc;
    }
    std::string PathOf(int doc) { return dbl::WideToUtf8(editor().document(doc).path); }
    // The key of `name` in a document whose path is plain ASCII.
    std::string KeyIn(int doc, const std::string& name) { return name + " " + PathOf(doc); }
    std::pair<intptr_t, intptr_t> Selection(int doc) {
        dbl::Document& d = editor().document(doc);
        return {d.anchor, d.caret};
    }

    std::wstring folder_;
};
