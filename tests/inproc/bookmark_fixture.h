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
#include "tests/inproc/plugin_fixture.h"

#include <string>
#include <utility>
#include <vector>

inline void ResetBookmarkState() {
    BookmarkIndex.Clear();
    SortedBookmarks.Clear();
    BookmarkIndexCut = false;
    // The dialog's end (WM_DESTROY) makes the window forget its controls, as
    // a freshly loaded library has none; Show fills the docking record anew.
    bookmarkWindow.DestroyDialog();
    PendingJump = PendingJumpRecord{};
    recordingState = RecordingState{};
    pluginConfig.autoRefreshMarkView = false;
    pluginConfig.autoSortMarkView = false;
}

typedef std::vector<std::pair<std::string, int32_t>> EntryRows;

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
