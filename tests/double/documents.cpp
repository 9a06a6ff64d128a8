// The editor's documents: opening, switching, editing, saving, and the
// notifications each of these sends the plugin.
#include "tests/double/double_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace dbl {

namespace {

// As the editor normalises a path it opens: GetFullPathName, and
// GetLongPathName only when the result holds "~".
std::wstring FullPath(const std::wstring& path) {
    // The first call asks for the size and counts the terminator; the second returns the length
    // without it, so the resize drops the terminator. For "C:\a.txt", needed is 9 and written is
    // 8. A failure of either call hands back the path as it was given.
    DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return path;
    std::wstring full(needed, L'\0');
    DWORD written = GetFullPathNameW(path.c_str(), needed, &full[0], nullptr);
    // A result that no longer fits can come from a current directory that changed between the two
    // calls.
    if (written == 0 || written >= needed) return path;
    full.resize(written);
    if (full.find(L'~') == std::wstring::npos) return full;
    wchar_t longForm[4096] = {};
    DWORD longWritten = GetLongPathNameW(full.c_str(), longForm, 4096);
    // GetLongPathName answers 0 for a path that does not exist, and the needed size when the
    // buffer is too small. Both keep the full path with its "~".
    return longWritten > 0 && longWritten < 4096 ? std::wstring(longForm, longWritten) : full;
}

// False for a folder as well as for a path that does not exist, so openPath and restoreSession
// turn both away with one test.
bool IsFile(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The editor's _wcsicmp folds ASCII letters only: Łódź and łÓDŹ are two files.
bool SamePath(const std::wstring& a, const std::wstring& b) {
    // Equal lengths first: the loop indexes both strings by the length of a.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // "C:\Dir\A.txt" and "c:\dir\a.TXT" are the same path here; a letter outside A to Z has to
        // match exactly.
        wchar_t x = a[i] >= L'A' && a[i] <= L'Z' ? a[i] - L'A' + L'a' : a[i];
        wchar_t y = b[i] >= L'A' && b[i] <= L'Z' ? b[i] - L'A' + L'a' : b[i];
        if (x != y) return false;
    }
    return true;
}

// Not the opposite of IsFile: a path that does not exist is neither a file nor a folder.
bool IsFolder(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Every file under a folder, in the order the system lists them.
void FilesUnder(const std::wstring& folder, std::vector<std::wstring>* files) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    // A folder that cannot be listed adds nothing, and the files gathered so far stay in the list.
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::wstring name = found.cFileName;
        // Without this the recursion would enter the same folder again through "." and climb out
        // of it through "..".
        if (name == L"." || name == L"..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            FilesUnder(folder + L"\\" + name, files);
        else
            files->push_back(folder + L"\\" + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// A position exactly at the insertion moves behind the new text, which is how the caret ends up
// after typed characters: 3 bytes inserted at 5 take a caret from 5 to 8 and leave one at 4.
intptr_t ShiftedByInsertion(intptr_t at, intptr_t pos, intptr_t length) { return at >= pos ? at + length : at; }

// Positions inside the removed range fall back to its start. With 3 bytes removed at 4, a caret at
// 9 goes to 6, one at 5 or 7 goes to 4, and one at 3 stays.
intptr_t ShiftedByDeletion(intptr_t at, intptr_t pos, intptr_t length) {
    if (at <= pos) return at;
    return at >= pos + length ? at - length : pos;
}

}  // namespace

// CR LF counts once, at its LF; a CR counts by itself when no LF follows or the text ends there.
// "a\r\nb\rc\n" holds 3.
intptr_t CountLineEnds(const std::string& bytes) {
    intptr_t ends = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++ends;
    return ends;
}

// --- State: views, notifications, documents

Document& EditorDouble::State::shownIn(int view) {
    // A view without a document (-1) works on its own scratch document, so callers need no check
    // for it. The reference points into docs, and a document added later may move the entries:
    // fetch it again after addDocument.
    int doc = viewDoc[view];
    return doc >= 0 ? docs[static_cast<size_t>(doc)] : scratch[view];
}

// setCurrentView stores whatever it is given; an index outside the views counts as view 0 here.
int EditorDouble::State::activeView() const { return currentView >= 0 && currentView < kViewCount ? currentView : 0; }

// The main window and foreign windows give -1, which sendNotification and notify use to tell a
// view from the rest.
int EditorDouble::State::viewOf(HWND window) const {
    for (int v = 0; v < kViewCount; ++v)
        if (views[v] == window) return v;
    return -1;
}

// Fields that have no parameter stay zero. The plugin handles the notification before this
// returns, so text has to stay valid just that long, and the state may have changed by the time
// the caller goes on.
void EditorDouble::State::send(HWND from, uintptr_t idFrom, unsigned code, intptr_t position, const char* text,
                               intptr_t length, int modificationType, intptr_t linesAdded, int updated) {
    SCNotification n;
    memset(&n, 0, sizeof n);
    n.nmhdr.hwndFrom = from;
    n.nmhdr.idFrom = idFrom;
    n.nmhdr.code = code;
    n.position = position;
    n.text = text;
    n.length = length;
    n.modificationType = modificationType;
    n.linesAdded = linesAdded;
    n.updated = updated;
    sendNotification(n);
}

void EditorDouble::State::sendNotification(SCNotification& n) {
    // After the shutdown notifications are neither recorded nor delivered.
    if (shutDown) return;
    NotificationSent record;
    record.from = static_cast<HWND>(n.nmhdr.hwndFrom);
    record.idFrom = n.nmhdr.idFrom;
    record.code = n.nmhdr.code;
    record.position = n.position;
    record.modificationType = n.modificationType;
    record.updated = n.updated;
    // Recorded before the plugin is called: what the plugin sets off while handling this one comes
    // after it in the list, so the list is in order of sending.
    notifications.push_back(record);
    // Text changes count towards the undo steps when a view sends them. This too happens before
    // the plugin's turn.
    if (n.nmhdr.code == SCN_MODIFIED && ChangesText(n)) {
        int view = viewOf(record.from);
        if (view >= 0) countUndoStep(view);
    }
    if (api.beNotified) api.beNotified(&n);
}

// Ids start at 1, so 0 stands for "no document", as in NPPN_FILEBEFORELOAD, which goes out before
// the document exists.
void EditorDouble::State::sendEditor(unsigned code, int doc) {
    uintptr_t id = doc >= 0 ? static_cast<uintptr_t>(docs[static_cast<size_t>(doc)].id) : 0;
    send(main, id, code);
}

void EditorDouble::State::sendUpdateUI(int view, int updated) {
    // The plugin is still handling this view's update. A second one must not nest inside the
    // first, so it is posted and comes from the message loop.
    if (inUpdateUI[view]) {
        requestUpdateUI(view, updated);
        return;
    }
    // What a pending update would have reported goes with this one.
    updated |= pendingUpdated[view];
    // Cleared before sending: a request the plugin makes while it handles the update then counts
    // as a new one and posts its own message. Cleared afterwards, that request would be lost.
    updatePending[view] = false;
    pendingUpdated[view] = 0;
    inUpdateUI[view] = true;
    send(views[view], static_cast<uintptr_t>(GetDlgCtrlID(views[view])), SCN_UPDATEUI, 0, nullptr, 0, 0, 0, updated);
    inUpdateUI[view] = false;

    // The editor's smart highlighting marks the selected word after the
    // update and takes the marks away at the first update without selection.
    Document& d = shownIn(view);
    // Read after the notification, as the plugin may have moved the selection or switched the
    // document. Selecting 4 to 9 reports an indicator change at 4 with each update; the first
    // update without selection reports it once more at 4, and the ones after that report nothing.
    const bool selection = d.anchor != d.caret;
    if (!selection && !d.smartHighlight) return;
    // Kept when the selection goes, so that taking the marks away is reported where they were set.
    if (selection) d.highlightStart = d.anchor < d.caret ? d.anchor : d.caret;
    d.smartHighlight = selection;
    sendIndicatorChange(view, d.highlightStart, 0);
}

void EditorDouble::State::sendIndicatorChange(int view, intptr_t position, intptr_t length) {
    send(views[view], static_cast<uintptr_t>(GetDlgCtrlID(views[view])), SCN_MODIFIED, position, nullptr, length,
         SC_MOD_CHANGEINDICATOR | SC_PERFORMED_USER);
}

void EditorDouble::State::sendPainted(int view) {
    send(views[view], static_cast<uintptr_t>(GetDlgCtrlID(views[view])), SCN_PAINTED);
}

// Like the real view, which reports caret and selection changes at its next
// update: a jump made of several messages is reported once.
void EditorDouble::State::requestUpdateUI(int view, int updated) {
    // The flags add up while one message waits: a selection change (2) and then a vertical scroll
    // (4) arrive as one update with 6.
    pendingUpdated[view] |= updated;
    if (updatePending[view]) return;
    updatePending[view] = true;
    PostMessageW(views[view], kDeferredUpdateMessage, 0, 0);
}

// A test's next action comes after the views have been updated.
void EditorDouble::State::flushUpdates() {
    // 0 is enough, because sendUpdateUI adds the pending flags itself. A request the plugin makes
    // for a view this loop has already passed waits for its posted message.
    for (int v = 0; v < kViewCount; ++v)
        if (updatePending[v]) sendUpdateUI(v, 0);
}

// The active view comes last, so the other view reports an edit first. With a document in both
// views and view 1 active the result is 0, 1; a document in neither gives an empty list.
std::vector<int> EditorDouble::State::viewsShowing(int doc) const {
    std::vector<int> showing;
    const int current = activeView();
    for (int v = 0; v < 2; ++v)
        if (v != current && viewDoc[v] == doc) showing.push_back(v);
    if (viewDoc[current] == doc) showing.push_back(current);
    return showing;
}

// The plugin first gets the modifications, then the update of the active view, then that of the
// other view showing the document. The views are listed before the edit, so a switch the plugin
// makes while handling it does not change who reports.
void EditorDouble::State::editText(const EditStep& step, int performed, int updated) {
    const int view = activeView();
    const int doc = viewDoc[view];
    const std::vector<int> showing = doc >= 0 ? viewsShowing(doc) : std::vector<int>{view};
    applyEdits(step, performed, showing);
    const bool scrolled = scrollCaretIntoView(view);
    // The scroll flag goes along only when the caret had to be brought into view.
    sendUpdateUI(view, updated | (scrolled ? SC_UPDATE_V_SCROLL : 0));
    // Selection and scrolling belong to the active view: the low four bits, Scintilla's own
    // SC_UPDATE flags, are dropped for the other view, and it reports changed content instead.
    for (int v : showing)
        if (v != view) sendUpdateUI(v, SC_UPDATE_CONTENT | (updated & ~0xF));
}

// An edit that both removes and inserts is played as a deletion and then an insertion at the same
// place, each with its own SCN_MODIFIED. Replacing "ab" at 10 by "xyz" takes a caret from 12 to 10
// and on to 13. With no senders the text changes unreported, which replaceAll relies on.
void EditorDouble::State::applyEdits(const EditStep& step, int performed, const std::vector<int>& senders) {
    Document& d = shownIn(activeView());
    const std::vector<int>& showing = senders;
    for (const TextEdit& edit : step) {
        const intptr_t pos = ClampPosition(d, edit.position);
        if (!edit.removed.empty()) {
            const intptr_t length = static_cast<intptr_t>(edit.removed.size());
            // The markers move while the text still has its old lines. Bytes, caret and index
            // follow before any view reports, so a plugin that reads the text during SCN_MODIFIED
            // finds the new one.
            MoveMarkersForDeletion(d, pos, edit.removed);
            d.bytes.erase(static_cast<size_t>(pos), edit.removed.size());
            d.caret = ShiftedByDeletion(d.caret, pos, length);
            d.anchor = ShiftedByDeletion(d.anchor, pos, length);
            TextChanged(d, linkIndicators);
            // The plugin gets a pointer into this copy, which lives until the last view has
            // reported.
            const std::string removed = edit.removed;
            for (int v : showing)
                send(views[v], static_cast<uintptr_t>(GetDlgCtrlID(views[v])), SCN_MODIFIED, pos, removed.c_str(),
                     length, SC_MOD_DELETETEXT | performed, -CountLineEnds(removed));
        }
        // Starts from the text the deletion left; pos is still right, since a deletion does not
        // move its own start.
        if (!edit.inserted.empty()) {
            const intptr_t length = static_cast<intptr_t>(edit.inserted.size());
            MoveMarkersForInsertion(d, pos, edit.inserted);
            d.bytes.insert(static_cast<size_t>(pos), edit.inserted);
            d.caret = ShiftedByInsertion(d.caret, pos, length);
            d.anchor = ShiftedByInsertion(d.anchor, pos, length);
            TextChanged(d, linkIndicators);
            const std::string inserted = edit.inserted;
            for (int v : showing)
                send(views[v], static_cast<uintptr_t>(GetDlgCtrlID(views[v])), SCN_MODIFIED, pos, inserted.c_str(),
                     length, SC_MOD_INSERTTEXT | performed, CountLineEnds(inserted));
        }
    }
    // Set after the reports: while the plugin handles the first edit of an unmodified document,
    // the flag is still false.
    d.modified = true;
}

// Returns the index, which is one less than the id: the third document has index 2 and id 3.
// Closing a document sets its flag and leaves the entry in place, so indices and ids stay valid
// and are not used twice.
int EditorDouble::State::addDocument(const std::wstring& path, bool untitled, const std::string& bytes, int view) {
    Document doc;
    doc.id = static_cast<int>(docs.size()) + 1;
    doc.path = path;
    doc.untitled = untitled;
    doc.bytes = bytes;
    doc.codePage = newCodePage;
    doc.view = view;
    docs.push_back(std::move(doc));
    // Indexed where it stays: the index knows a large text by its storage,
    // and a copy indexed before it moved would be indexed again on the first
    // message to its view, inside the plugin's handling.
    TextChanged(docs.back(), linkIndicators);
    return static_cast<int>(docs.size()) - 1;
}

// Changes the state without telling the plugin; callers send NPPN_BUFFERACTIVATED afterwards. The
// view also becomes the current one, and doc has to be a valid index.
void EditorDouble::State::show(int doc, int view) {
    viewDoc[view] = doc;
    docs[static_cast<size_t>(doc)].view = view;
    currentView = view;
}

// Switching documents redraws the views, and with them their link indicators.
void EditorDouble::State::refreshShownLinks() {
    for (int v = 0; v < 2; ++v)
        if (viewDoc[v] >= 0) ComputeLinkIndicator(docs[static_cast<size_t>(viewDoc[v])], linkIndicators);
}

// Opening at the plugin's request reports the views' update later, from the
// message loop; opening as the user does reports it before returning.
int EditorDouble::State::openPath(const std::wstring& path, int view, bool byPlugin) {
    // Returns the document's index, or -1 when nothing was opened or a folder was given. A path
    // that is already open is activated in the view it has, whatever view was asked for; an
    // unknown one is loaded into the given view.
    std::wstring full = FullPath(path);
    if (byPlugin && full.size() >= kLongestOpenedPath) return -1;
    // Given a folder, the editor opens every file inside it and answers 0.
    if (byPlugin && IsFolder(full)) {
        // The list is complete before the first file opens, so what the plugin does during those
        // openings does not disturb the search. Each file goes through the checks above by itself,
        // and one with too long a path is left out.
        std::vector<std::wstring> files;
        FilesUnder(full, &files);
        for (const std::wstring& file : files) openPath(file, view, byPlugin);
        return -1;
    }
    int existing = self->findDocument(full);
    if (existing >= 0) {
        int itsView = docs[static_cast<size_t>(existing)].view;
        // Compared before show(), which makes itsView the active view. Coming from the other view,
        // the activation is sent twice.
        bool otherView = itsView != activeView();
        // Reloaded before the activation, so the plugin already reads the new text while handling
        // it.
        reloadIfChangedOnDisk(existing);
        // Taken before show() changes what the view displays; shownUpdate needs the earlier value
        // to work out the flags.
        const intptr_t before = firstVisibleIn(itsView);
        show(existing, itsView);
        refreshShownLinks();
        sendEditor(NPPN_BUFFERACTIVATED, existing);
        if (otherView) sendEditor(NPPN_BUFFERACTIVATED, existing);
        if (byPlugin)
            requestUpdateUI(itsView, shownUpdate(itsView, before));
        else
            sendUpdateUI(itsView, shownUpdate(itsView, before));
        return existing;
    }
    // A missing file ends here, before any notification and without a new document.
    if (!IsFile(full)) return -1;

    const intptr_t before = firstVisibleIn(view);
    // An empty, unmodified, untitled document gives way to the opened file, but only as the sole
    // open document of its view. The count includes the document itself, hence the test for 1.
    // With a second tab in the view it stays open.
    int replaced = -1;
    int shown = viewDoc[view];
    if (shown >= 0) {
        const Document& candidate = docs[static_cast<size_t>(shown)];
        if (candidate.untitled && !candidate.modified && candidate.bytes.empty()) {
            int openInView = 0;
            for (const Document& d : docs)
                if (!d.closed && d.view == view) ++openInView;
            if (openInView == 1) replaced = shown;
        }
    }
    // The order differs between the branches. Beside other documents the plugin gets before-load,
    // before-open, opened, activated; in place of the untitled one it gets before-load,
    // before-open, activated, opened, activated.
    int doc = -1;
    if (replaced < 0) {
        // The new document has its tab, but the view still shows the one
        // shown before until the activation.
        doc = openUnshown(full, view);
        show(doc, view);
        refreshShownLinks();
    } else {
        // The clean untitled document gives way at once: shown first.
        sendEditor(NPPN_FILEBEFORELOAD, -1);
        doc = addDocument(full, false, ReadFileBytes(full), view);
        sendEditor(NPPN_FILEBEFOREOPEN, doc);
        show(doc, view);
        refreshShownLinks();
        // Closed by its flag alone: no NPPN_FILEBEFORECLOSE or NPPN_FILECLOSED goes out for it.
        docs[static_cast<size_t>(replaced)].closed = true;
        sendEditor(NPPN_BUFFERACTIVATED, doc);
        sendEditor(NPPN_FILEOPENED, doc);
    }
    sendEditor(NPPN_BUFFERACTIVATED, doc);
    const int updated = shownUpdate(view, before);
    if (byPlugin)
        requestUpdateUI(view, updated);
    else
        sendUpdateUI(view, updated);
    return doc;
}

// viewDoc is left alone, so while the plugin handles these three notifications the view still
// shows its earlier document. The caller shows the new one if it wants to.
int EditorDouble::State::openUnshown(const std::wstring& full, int view) {
    sendEditor(NPPN_FILEBEFORELOAD, -1);
    int doc = addDocument(full, false, ReadFileBytes(full), view);
    sendEditor(NPPN_FILEBEFOREOPEN, doc);
    sendEditor(NPPN_FILEOPENED, doc);
    return doc;
}

// The editor notices that an open, unmodified file changed on disk and
// reloads it silently (as with its "update silently" setting).
void EditorDouble::State::reloadIfChangedOnDisk(int doc) {
    Document& d = docs[static_cast<size_t>(doc)];
    // A modified document keeps its edits, and a file that is gone leaves the text as it was.
    if (d.modified || !IsFile(d.path)) return;
    std::string onDisk = ReadFileBytes(d.path);
    // The bytes decide, not the file's time: a file rewritten with the same content is not
    // reloaded.
    if (onDisk == d.bytes) return;
    d.bytes = onDisk;
    // The new text may be shorter, so both positions are brought back into it. This has to follow
    // the assignment of the bytes, and no notification goes out.
    d.caret = ClampPosition(d, d.caret);
    d.anchor = ClampPosition(d, d.anchor);
    TextChanged(d, linkIndicators);
}

void EditorDouble::State::closeDocument(int doc) {
    // An index outside the list or a document already closed is ignored, so closing twice sends
    // nothing the second time.
    if (doc < 0 || static_cast<size_t>(doc) >= docs.size() || docs[static_cast<size_t>(doc)].closed) return;
    const int view = docs[static_cast<size_t>(doc)].view;
    // Kept for NPPN_FILECLOSED, which goes out after the next document has been activated and
    // still names this one.
    const uintptr_t id = static_cast<uintptr_t>(docs[static_cast<size_t>(doc)].id);
    send(main, id, NPPN_FILEBEFORECLOSE);
    docs[static_cast<size_t>(doc)].closed = true;
    if (viewDoc[view] == doc) {
        // The last match wins: with 0, 2 and 5 open in the view, closing 2 shows 5 and closing 5
        // shows 2. When none is left, the view gets -1 and falls back to its scratch document.
        int next = -1;
        for (size_t i = 0; i < docs.size(); ++i)
            if (!docs[i].closed && docs[i].view == view) next = static_cast<int>(i);
        const intptr_t before = firstVisibleIn(view);
        viewDoc[view] = next;
        if (next >= 0) {
            // This also makes the view current, even if the other one was active when the document
            // closed.
            show(next, view);
            refreshShownLinks();
            sendEditor(NPPN_BUFFERACTIVATED, next);
            sendUpdateUI(view, shownUpdate(view, before));
        }
    }
    send(main, id, NPPN_FILECLOSED);
}

// Measured: the editor writes only a modified document; saving an unmodified
// one sends nothing.
bool EditorDouble::State::saveCurrent() {
    int doc = viewDoc[activeView()];
    // Without a document or a path there is nowhere to write, and no name is asked for.
    if (doc < 0 || docs[static_cast<size_t>(doc)].untitled) return false;
    Document& d = docs[static_cast<size_t>(doc)];
    // True without writing: savedCount stays as it is, so it counts real writes.
    if (!d.modified) return true;
    sendEditor(NPPN_FILEBEFORESAVE, doc);
    WriteFileBytes(d.path, d.bytes);
    // Cleared before NPPN_FILESAVED, so the plugin finds an unmodified document while handling it.
    d.modified = false;
    ++d.savedCount;
    sendEditor(NPPN_FILESAVED, doc);
    return true;
}

// The editor's answer to a plugin's save request. A file it cannot write is
// reported in a box of its own while the request is still in progress.
LRESULT EditorDouble::State::saveRequested() {
    int doc = viewDoc[activeView()];
    // A counter, not a flag: a save requested while the box of another is open must not end the
    // outer one's progress.
    ++savesInProgress;
    LRESULT saved = FALSE;
    if (doc >= 0 && docs[static_cast<size_t>(doc)].saveFailsBoxMs > 0 && !docs[static_cast<size_t>(doc)].untitled) {
        Document& d = docs[static_cast<size_t>(doc)];
        // In this branch nothing is written, no save notification goes out and the modified flag
        // stays. The answer is FALSE, and whileOpen is what a test wants done while the box is up.
        ++d.failedSaves;
        EditorBoxRequest request;
        request.openMs = d.saveFailsBoxMs;
        request.whileOpen = d.saveBoxWhileOpen;
        ShowEditorBox(*this, (L"Please check whether if this file is opened in another program\n" + d.path).c_str(),
                      L"Save failed", request);
    } else {
        saved = saveCurrent() ? TRUE : FALSE;
    }
    --savesInProgress;
    return saved;
}

// --- EditorDouble: documents

int EditorDouble::newUntitled(int inView) {
    State& s = *state_;
    // Updates still pending from earlier actions are reported first, so the plugin sees them
    // before anything this action sends. The other actions of the user start the same way.
    s.flushUpdates();
    const intptr_t before = s.firstVisibleIn(inView);
    // The count goes up with each new document and does not come down on closing: after "new 1" is
    // closed the next one is "new 2".
    int doc = s.addDocument(L"new " + std::to_wstring(++s.untitledCount), true, std::string(), inView);
    s.show(doc, inView);
    s.refreshShownLinks();
    s.sendEditor(NPPN_BUFFERACTIVATED, doc);
    s.sendUpdateUI(inView, s.shownUpdate(inView, before));
    return doc;
}

int EditorDouble::openFile(const std::wstring& path, int inView) {
    state_->flushUpdates();
    return state_->openPath(path, inView, false);
}

std::vector<int> EditorDouble::restoreSession(const std::vector<std::wstring>& paths, size_t shown, int inView) {
    State& s = *state_;
    s.flushUpdates();
    // The results line up with the paths, with -1 for a missing file. In an empty editor, three
    // paths of which the second is missing give 0, -1, 1, and shown = 2 then activates document 1.
    std::vector<int> opened;
    for (const std::wstring& path : paths) {
        std::wstring full = FullPath(path);
        opened.push_back(IsFile(full) ? s.openUnshown(full, inView) : -1);
    }
    // An index past the list, or one whose file is missing, activates nothing: the files stay
    // loaded and the view keeps what it showed.
    if (shown < opened.size() && opened[shown] >= 0) {
        const intptr_t before = s.firstVisibleIn(inView);
        s.show(opened[shown], inView);
        s.refreshShownLinks();
        s.sendEditor(NPPN_BUFFERACTIVATED, opened[shown]);
        s.sendUpdateUI(inView, s.shownUpdate(inView, before));
    }
    return opened;
}

void EditorDouble::closeDocument(int doc) {
    state_->flushUpdates();
    state_->closeDocument(doc);
}

// An index outside the views gives the settings of view 0. The caller gets the live settings, so a
// change shows in the next drawnMarkers.
ViewSettings& EditorDouble::viewSettings(int view) { return state_->viewSettings[view >= 0 && view < kViewCount ? view : 0]; }

unsigned EditorDouble::drawnMarkers(int view, intptr_t line) {
    if (view < 0 || view >= kViewCount) return 0;
    State& s = *state_;
    const ViewSettings& settings = s.viewSettings[view];
    // A marker is drawn when three things hold: it is on the line, its symbol is defined, and a
    // margin wider than 0 has it in its mask. With markers 2 and 5 on the line (0x24), both
    // defined, and 5 only in a margin of width 0, the result is 0x04.
    unsigned inMargins = 0;
    for (int m = 0; m < kMarginCount; ++m)
        if (settings.marginWidth[m] > 0) inMargins |= settings.marginMask[m];
    unsigned defined = 0;
    for (const auto& symbol : settings.markerSymbols) defined |= 1u << symbol.first;
    const Document& doc = s.shownIn(view);
    auto found = doc.markers.find(line);
    const unsigned onLine = found == doc.markers.end() ? 0u : found->second;
    return onLine & inMargins & defined;
}

bool EditorDouble::markerDrawn(int view, intptr_t line, int marker) {
    // The range is checked first, because shifting a 32-bit value by 32 or more, or by a negative
    // number, is undefined.
    return marker >= 0 && marker < 32 && (drawnMarkers(view, line) & (1u << marker)) != 0;
}

void EditorDouble::activate(int doc, int inView) {
    State& s = *state_;
    s.flushUpdates();
    // A negative inView means the view the document belongs to; another view takes the document
    // over, since show() records it. The activation is sent even if the document is already shown.
    int view = inView >= 0 ? inView : s.docs[static_cast<size_t>(doc)].view;
    const intptr_t before = s.firstVisibleIn(view);
    s.show(doc, view);
    s.refreshShownLinks();
    s.sendEditor(NPPN_BUFFERACTIVATED, doc);
    s.sendUpdateUI(view, s.shownUpdate(view, before));
}

// Stored unchecked and without a notification. currentView() returns this raw value, while edits
// and activations go by activeView().
void EditorDouble::setCurrentView(int which) { state_->currentView = which; }
int EditorDouble::currentView() const { return state_->currentView; }
int EditorDouble::currentDocument() const { return state_->viewDoc[state_->activeView()]; }
int EditorDouble::documentIn(int view) const { return view >= 0 && view < kViewCount ? state_->viewDoc[view] : -1; }
// at() throws on an index outside the list. The reference holds until a document is added; closed
// documents can still be reached.
Document& EditorDouble::document(int doc) { return state_->docs.at(static_cast<size_t>(doc)); }
std::vector<Document>& EditorDouble::documents() { return state_->docs; }

int EditorDouble::findDocument(const std::wstring& path) const {
    // Normalised the same way as the stored paths, so a relative or short form finds its document.
    // Untitled documents are skipped, as their path is just a name such as "new 1", and so are
    // closed ones.
    std::wstring full = FullPath(path);
    const std::vector<Document>& docs = state_->docs;
    for (size_t i = 0; i < docs.size(); ++i)
        if (!docs[i].closed && !docs[i].untitled && SamePath(docs[i].path, full)) return static_cast<int>(i);
    return -1;
}

// --- EditorDouble: text

void EditorDouble::setText(int doc, const std::string& bytes) {
    // A silent change: no notification, no undo step, and the modified flag stays as it was. Use
    // insertText or deleteText for what the plugin should hear about.
    Document& d = document(doc);
    d.bytes = bytes;
    d.caret = ClampPosition(d, d.caret);
    d.anchor = ClampPosition(d, d.anchor);
    TextChanged(d, state_->linkIndicators);
}

void EditorDouble::insertText(intptr_t pos, const std::string& bytes) {
    State& s = *state_;
    s.flushUpdates();
    Document& d = s.shownIn(s.activeView());
    State::TextEdit edit;
    // The step keeps the position actually used, so undo takes the text out where it went in.
    edit.position = ClampPosition(d, pos);
    edit.inserted = bytes;
    // A new edit ends the chance to redo. Both stacks are settled before editText, so they already
    // hold this edit when the plugin reacts to it.
    s.redoSteps[s.viewDoc[s.activeView()]].clear();
    s.undoSteps[s.viewDoc[s.activeView()]].push_back({edit});
    s.editText({edit}, SC_PERFORMED_USER, kUpdateTyped);
}

void EditorDouble::deleteText(intptr_t pos, intptr_t length) {
    State& s = *state_;
    s.flushUpdates();
    Document& d = s.shownIn(s.activeView());
    pos = ClampPosition(d, pos);
    // The end is limited, not the length: in a text of 10 bytes, 5 bytes from 7 become 3. A
    // negative length counts as 0.
    length = ClampPosition(d, pos + (length < 0 ? 0 : length)) - pos;
    State::TextEdit edit;
    edit.position = pos;
    // The removed bytes go into the step, since undo has no other source for them.
    edit.removed = d.bytes.substr(static_cast<size_t>(pos), static_cast<size_t>(length));
    s.redoSteps[s.viewDoc[s.activeView()]].clear();
    s.undoSteps[s.viewDoc[s.activeView()]].push_back({edit});
    s.editText({edit}, SC_PERFORMED_USER, kUpdateTyped);
}

namespace {

// Scintilla's modificationType flags, which ReplayStep adds to the performed flag.
const int SC_LASTSTEPINUNDOREDO = 0x100;
const int SC_MULTILINEUNDOREDO = 0x1000;

// The same edits taken back, last first.
EditorDouble::State::EditStep Inverse(const EditorDouble::State::EditStep& step) {
    // Each position is valid in the text left by the edits before it, hence the reverse order.
    // Replacing X by YY in "aXbX" makes edits at 1 and 4. Taking back the one at 4 first gives
    // "aYYbX", then the one at 1 gives "aXbX".
    EditorDouble::State::EditStep inverse;
    for (auto edit = step.rbegin(); edit != step.rend(); ++edit) {
        EditorDouble::State::TextEdit back;
        back.position = edit->position;
        back.removed = edit->inserted;
        back.inserted = edit->removed;
        inverse.push_back(back);
    }
    return inverse;
}

// Removed and inserted text both count, so a step and its inverse give the same answer.
bool HoldsLineEnds(const EditorDouble::State::EditStep& step) {
    for (const auto& edit : step)
        if (CountLineEnds(edit.removed) + CountLineEnds(edit.inserted) > 0) return true;
    return false;
}

// The newest step of the document's undo (or redo) stack goes onto the other
// stack and is played: backwards for an undo.
bool ReplayStep(EditorDouble::State& s, bool undoing) {
    s.flushUpdates();
    const int doc = s.viewDoc[s.activeView()];
    std::vector<EditorDouble::State::EditStep>& from = undoing ? s.undoSteps[doc] : s.redoSteps[doc];
    std::vector<EditorDouble::State::EditStep>& to = undoing ? s.redoSteps[doc] : s.undoSteps[doc];
    // Nothing to replay: false, with pending updates reported but no text changed.
    if (from.empty()) return false;
    // A copy, moved between the stacks before the edits are played, so the plugin meets both
    // stacks in their final state during the notifications.
    EditorDouble::State::EditStep step = from.back();
    from.pop_back();
    to.push_back(step);
    const EditorDouble::State::EditStep played = undoing ? Inverse(step) : step;
    Document& d = s.shownIn(s.activeView());
    // The caret starts at the edit played last, and applyEdits then shifts it. Undoing a deletion
    // of 3 bytes at 5 inserts them again and takes the caret from 5 to 8; undoing an insertion at
    // 5 leaves it at 5.
    d.caret = d.anchor = ClampPosition(d, played.back().position);
    const int performed = (undoing ? SC_PERFORMED_UNDO : SC_PERFORMED_REDO) | SC_LASTSTEPINUNDOREDO |
                          (HoldsLineEnds(step) ? SC_MULTILINEUNDOREDO : 0);
    s.editText(played, performed, kUpdateUndone);
    return true;
}

}  // namespace

bool EditorDouble::undo() { return ReplayStep(*state_, true); }

bool EditorDouble::redo() { return ReplayStep(*state_, false); }

size_t EditorDouble::replaceAll(const std::string& find, const std::string& replacement) {
    State& s = *state_;
    s.flushUpdates();
    // An empty search text matches everywhere without moving on, and the loop below would not end.
    if (find.empty()) return 0;
    const int view = s.activeView();
    const int doc = s.viewDoc[view];
    Document& d = s.shownIn(view);
    // Each edit at its place in the text as the edits before it left it.
    State::EditStep step;
    // The search runs over the unchanged text, and shift turns its hits into positions in the
    // growing or shrinking one. Replacing "ab" by "xyz" in "ab-ab" finds 0 and 3 and stores edits
    // at 0 and 4.
    intptr_t shift = 0;
    // The search goes on behind the whole hit, so hits do not overlap: "aa" is found once in
    // "aaa".
    for (size_t at = d.bytes.find(find); at != std::string::npos; at = d.bytes.find(find, at + find.size())) {
        State::TextEdit edit;
        edit.position = static_cast<intptr_t>(at) + shift;
        edit.removed = find;
        edit.inserted = replacement;
        step.push_back(edit);
        shift += static_cast<intptr_t>(replacement.size()) - static_cast<intptr_t>(find.size());
    }
    if (step.empty()) return 0;
    s.redoSteps[doc].clear();
    // All replacements form one step, so a single undo takes them back together.
    s.undoSteps[doc].push_back(step);
    // No view reports the changes; the other views of the document hear of
    // them at their next update.
    s.applyEdits(step, SC_PERFORMED_USER, {});
    // This notification carries the document's id in hwndFrom, where others have a window, and
    // idFrom is 0.
    s.send(reinterpret_cast<HWND>(static_cast<uintptr_t>(d.id)), 0, NPPN_GLOBALMODIFIED);
    s.sendUpdateUI(view, kUpdateTyped);
    // Reported over the whole text, from 0 to its new length.
    s.sendIndicatorChange(view, 0, static_cast<intptr_t>(d.bytes.size()));
    for (int v : s.viewsShowing(doc))
        if (v != view) s.requestUpdateUI(v, kUpdateTyped);
    return step.size();
}

void EditorDouble::doubleClick(intptr_t pos) {
    State& s = *state_;
    s.flushUpdates();
    const int view = s.activeView();
    {
        Document& d = s.shownIn(view);
        pos = ClampPosition(d, pos);
        const std::string& b = d.bytes;
        const intptr_t length = static_cast<intptr_t>(b.size());
        // The word grows by characters: a click never lands inside one, and
        // a character of two bytes is a word character.
        const std::vector<bool> starts = CharacterStarts(d);
        while (!starts[static_cast<size_t>(pos)]) --pos;
        // Both helpers move at least one byte before testing, so next needs a position before the
        // end and previous one after 0. Their callers check that first.
        auto next = [&](intptr_t at) {
            do ++at;
            while (at < length && !starts[static_cast<size_t>(at)]);
            return at;
        };
        auto previous = [&](intptr_t at) {
            do --at;
            while (at > 0 && !starts[static_cast<size_t>(at)]);
            return at;
        };
        auto word = [&](intptr_t at) {
            return next(at) - at == 2 || IsWordByte(static_cast<unsigned char>(b[static_cast<size_t>(at)]));
        };
        intptr_t start = pos, end = pos;
        // A click right behind a word selects it too: in "foo bar" a click at 3 meets the space,
        // but the character before it belongs to a word, so 0 to 3 is selected. With no word on
        // either side the selection is empty at pos.
        if ((pos < length && word(pos)) || (pos > 0 && word(previous(pos)))) {
            while (start > 0 && word(previous(start))) start = previous(start);
            while (end < length && word(end)) end = next(end);
        }
        d.anchor = start;
        d.caret = end;
    }
    const bool scrolled = s.scrollCaretIntoView(view);
    // The selection is reported before SCN_DOUBLECLICK, so the plugin knows the selected word when
    // the click arrives.
    s.sendUpdateUI(view, SC_UPDATE_SELECTION | (scrolled ? SC_UPDATE_V_SCROLL : 0));
    s.send(s.views[view], static_cast<uintptr_t>(GetDlgCtrlID(s.views[view])), SCN_DOUBLECLICK, pos);

    // The editor's own link check, on the view as it is now.
    if (!s.linkIndicators) return;
    // Fetched and indexed again, because the plugin may have changed the text or the document
    // during the two notifications. pos dates from before them, hence the check against the size
    // below.
    Document& now = s.shownIn(view);
    RefreshIndex(now);
    if (pos >= static_cast<intptr_t>(now.linkIndicator.size()) || !now.linkIndicator[static_cast<size_t>(pos)]) return;
    // Grows over the neighbouring marked bytes; from is the first and to is one past the last.
    // With 10 to 24 marked and a click at 15 the address is the 15 bytes from 10.
    size_t from = static_cast<size_t>(pos), to = static_cast<size_t>(pos);
    while (from > 0 && now.linkIndicator[from - 1]) --from;
    while (to < now.linkIndicator.size() && now.linkIndicator[to]) ++to;
    ShellOpening opening;
    opening.url = now.bytes.substr(from, to - from);
    // The opening is noted for the test to look at; nothing is launched here.
    s.shellOpenings.push_back(opening);
}

void EditorDouble::setCaret(intptr_t pos) {
    State& s = *state_;
    s.flushUpdates();
    int view = s.activeView();
    // Moving the caret closes an open list. This comes before the document is fetched and the
    // caret set.
    if (s.lists[view].active) cancelList();
    Document& d = s.shownIn(view);
    d.caret = d.anchor = ClampPosition(d, pos);
    const bool scrolled = s.scrollCaretIntoView(view);
    s.sendUpdateUI(view, SC_UPDATE_SELECTION | (scrolled ? SC_UPDATE_V_SCROLL : 0));
}

void EditorDouble::scroll() {
    state_->flushUpdates();
    // Reports a scroll without moving the first visible line; scrollBy really moves it.
    state_->sendUpdateUI(state_->activeView(), SC_UPDATE_V_SCROLL);
}

namespace {

// The first visible line the view may show: the last screen ends at the
// document's last visible line.
intptr_t HighestFirstVisible(Document& doc) {
    // A document of kLinesOnScreen visible lines or fewer cannot scroll and gives 0; one line more
    // gives 1.
    const intptr_t highest = VisibleLineCount(doc) - kLinesOnScreen;
    return highest > 0 ? highest : 0;
}

}  // namespace

void EditorDouble::scrollBy(intptr_t lines, int inView) {
    State& s = *state_;
    s.flushUpdates();
    const int view = inView == 0 || inView == 1 ? inView : s.activeView();
    intptr_t& first = s.firstVisibleIn(view);
    const intptr_t wanted = std::min(std::max<intptr_t>(first + lines, 0), HighestFirstVisible(s.shownIn(view)));
    // At the top or bottom edge nothing moves, so no update is sent, as opposed to pageDown, which
    // reports one even then.
    if (wanted == first) return;
    first = wanted;
    s.sendUpdateUI(view, SC_UPDATE_V_SCROLL);
}

void EditorDouble::pageDown() {
    State& s = *state_;
    s.flushUpdates();
    const int view = s.activeView();
    Document& d = s.shownIn(view);
    intptr_t& first = s.firstVisibleIn(view);
    // Counted in visible lines, so folded ones are jumped over; the target is turned back into a
    // document line for the caret. Near the end the caret stops at the last visible line, and it
    // lands at the start of the line.
    const intptr_t visibleLines = VisibleLineCount(d);
    const intptr_t caretLine = VisibleFromDocLine(d, LineFromPosition(d, d.caret));
    const intptr_t target = std::min(caretLine + kLinesOnScreen, visibleLines > 0 ? visibleLines - 1 : 0);
    d.caret = d.anchor = LineStart(d, DocLineFromVisible(d, target));
    first = std::min(first + kLinesOnScreen, HighestFirstVisible(d));
    s.scrollCaretIntoView(view);
    s.sendUpdateUI(view, SC_UPDATE_SELECTION | SC_UPDATE_V_SCROLL);
}

void EditorDouble::cloneToOtherView() {
    State& s = *state_;
    s.flushUpdates();
    const int from = s.activeView();
    const int doc = s.viewDoc[from];
    if (doc < 0) return;
    const int to = from == 0 ? 1 : 0;
    const intptr_t first = s.firstVisibleIn(from);
    const intptr_t before = s.firstVisibleIn(to);
    // Set here and not by show(), so the document's own view stays the one it was opened in. Both
    // views now show the same entry and share its text, caret and markers.
    s.viewDoc[to] = doc;
    s.currentView = to;
    // The clone starts at the scroll position of the view it came from; before holds what the
    // target view had until now.
    s.firstVisibleIn(to) = first;
    s.refreshShownLinks();
    s.sendEditor(NPPN_BUFFERACTIVATED, doc);
    s.sendUpdateUI(to, s.shownUpdate(to, before));
}

void EditorDouble::foldByUser(intptr_t headerLine, bool contract) {
    State& s = *state_;
    s.flushUpdates();
    const int view = s.activeView();
    Document& d = s.shownIn(view);
    // Folding a contracted header again, or opening one that is not contracted, changes nothing in
    // the set.
    if (contract)
        d.contractedHeaders.insert(headerLine);
    else
        d.contractedHeaders.erase(headerLine);
    intptr_t& first = s.firstVisibleIn(view);
    // Folding lowers the number of visible lines, and the first line shown may then lie past the
    // highest one allowed.
    first = std::min(first, HighestFirstVisible(d));
    s.sendPainted(view);
}

void EditorDouble::paint(int view) {
    if (view >= 0 && view < kViewCount) state_->sendPainted(view);
}

void EditorDouble::saveCurrent() { state_->saveCurrent(); }

void EditorDouble::saveCurrentAs(const std::wstring& path) {
    State& s = *state_;
    s.flushUpdates();
    int doc = s.viewDoc[s.activeView()];
    if (doc < 0) return;
    // Sent while the document still has its old path and untitled state; NPPN_FILESAVED below
    // finds the new ones. Unlike saveCurrent, this writes an unmodified document too.
    s.sendEditor(NPPN_FILEBEFORESAVE, doc);
    Document& d = s.docs[static_cast<size_t>(doc)];
    d.path = FullPath(path);
    d.untitled = false;
    WriteFileBytes(d.path, d.bytes);
    d.modified = false;
    ++d.savedCount;
    s.sendEditor(NPPN_FILESAVED, doc);
}

void EditorDouble::renameCurrent(const std::wstring& path) {
    State& s = *state_;
    s.flushUpdates();
    int doc = s.viewDoc[s.activeView()];
    if (doc < 0) return;
    // The plugin can still read the old path here, and the new one at NPPN_FILERENAMED.
    s.sendEditor(NPPN_FILEBEFORERENAME, doc);
    Document& d = s.docs[static_cast<size_t>(doc)];
    const std::wstring full = FullPath(path);
    // An untitled document has no file to move, so the move is skipped for it. A failed move marks
    // the test as failed but does not stop the function.
    EXPECT_TRUE(d.untitled || MoveFileW(d.path.c_str(), full.c_str())) << WideToUtf8(full);
    d.path = full;
    d.untitled = false;
    s.sendEditor(NPPN_FILERENAMED, doc);
}

void EditorDouble::checkFilesOnDisk(int questionOpenMs, const std::function<void()>& whileOpen) {
    State& s = *state_;
    s.flushUpdates();
    int doc = s.viewDoc[s.activeView()];
    if (doc < 0) return;
    const Document& d = s.docs[static_cast<size_t>(doc)];
    if (d.untitled || !IsFile(d.path)) return;
    // Without edits to lose there is no question: the text is reloaded silently if it differs.
    if (!d.modified) {
        s.reloadIfChangedOnDisk(doc);
        return;
    }
    // The question comes up when the edited text differs from the file, whichever of the two
    // changed. The box's outcome is not used: the document keeps its edits.
    if (ReadFileBytes(d.path) == d.bytes) return;
    EditorBoxRequest request;
    request.openMs = questionOpenMs;
    request.whileOpen = whileOpen;
    ShowEditorBox(s,
                  (L"\"" + d.path + L"\"\r\n\r\nThis file has been modified by another program.\r\n"
                                    L"Do you want to reload it and lose the changes made in Notepad++?")
                      .c_str(),
                  L"Reload", request);
}

void EditorDouble::deleteCurrent() {
    State& s = *state_;
    s.flushUpdates();
    int doc = s.viewDoc[s.activeView()];
    if (doc < 0 || s.docs[static_cast<size_t>(doc)].untitled) return;
    // Kept for NPPN_FILEDELETED, the last in the row: before-delete, then the file goes, then the
    // notifications of closing, then deleted.
    const uintptr_t id = static_cast<uintptr_t>(s.docs[static_cast<size_t>(doc)].id);
    s.sendEditor(NPPN_FILEBEFOREDELETE, doc);
    DeleteFileW(s.docs[static_cast<size_t>(doc)].path.c_str());
    s.closeDocument(doc);
    s.send(s.main, id, NPPN_FILEDELETED);
}

// --- EditorDouble: notifications by hand

void EditorDouble::notify(HWND from, unsigned code, intptr_t position, const char* text, int modificationType) {
    State& s = *state_;
    // The id follows the sender: the current document's for the main window, the control id for a
    // view, 0 for any other window. The document itself is not touched.
    uintptr_t id = 0;
    if (from == s.main) {
        int doc = currentDocument();
        id = doc >= 0 ? static_cast<uintptr_t>(s.docs[static_cast<size_t>(doc)].id) : 0;
    } else if (s.viewOf(from) >= 0) {
        id = static_cast<uintptr_t>(GetDlgCtrlID(from));
    }
    // Without a text the length is 0, and strlen is not called on a null pointer.
    s.send(from, id, code, position, text, text ? static_cast<intptr_t>(strlen(text)) : 0, modificationType);
}

void EditorDouble::notifyForeign() {
    State& s = *state_;
    // These come from the main window, as the editor's own notifications do, but idFrom names a
    // control and not a document. The codes are negative, as common controls use them, and cast
    // because the field is unsigned.
    const int kRebarId = 0x7D1, kTabBarId = 0x7D2;
    s.send(s.main, kRebarId, static_cast<unsigned>(-839));
    s.send(s.main, kTabBarId, static_cast<unsigned>(-831));
    s.send(s.main, kTabBarId, static_cast<unsigned>(-554));
    // A view besides the two that show documents, so its notifications have a real window and
    // control id and differ from theirs in the sender alone.
    HWND hidden = s.views[2];
    uintptr_t id = static_cast<uintptr_t>(GetDlgCtrlID(hidden));
    // With the flags that would make the plugin read a screen, were the view one of the two.
    s.send(hidden, id, SCN_UPDATEUI, 0, nullptr, 0, 0, 0, SC_UPDATE_CONTENT | SC_UPDATE_V_SCROLL);
    s.send(hidden, id, SCN_MODIFIED, 0, nullptr, 0, SC_MOD_CHANGEINDICATOR | SC_PERFORMED_USER);
    s.send(hidden, id, SCN_DOUBLECLICK, 0);
}

// The live list, not a copy: it goes on growing with later notifications, and a test may clear it
// between steps.
std::vector<NotificationSent>& EditorDouble::notifications() { return state_->notifications; }

}  // namespace dbl
