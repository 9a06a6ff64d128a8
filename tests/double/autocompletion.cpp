// The views' autocompletion lists, as Scintilla keeps them, and the editor's
// word completion, which shows its own list when none is open; typing, the
// choice of an item, and the undo steps of a change.
#include "tests/double/double_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace dbl {

namespace {

// Named so that HandleListMessage can fail a test that sends one of them.
const UINT SCI_AUTOCSTOPS = 2105;
const UINT SCI_AUTOCSELECT = 2108;
const UINT SCI_AUTOCSETMULTI = 2636;
const int SC_AC_TAB = 3, SC_AC_NEWLINE = 4, SC_AC_SINGLE_CHOICE = 6;
// The editor's word completion sets these before it shows its list.
const int kEditorTypeSeparator = 0x1E;

// Folds A to Z byte by byte, whatever the code page; bytes from 0x80 up stay as they are.
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// An empty word begins every item, so a list opened with nothing typed selects its first item.
bool StartsWith(const std::string& item, const std::string& word, bool ignoreCase) {
    if (item.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        char a = item[i], b = word[i];
        if (ignoreCase ? Folded(a) != Folded(b) : a != b) return false;
    }
    return true;
}

// Splits the list text as the view's settings stand at the call; null text gives no items. With
// separator ' ' and type separator '?', "foo?1 bar" gives "foo" and "bar".
std::vector<std::string> ParseItems(const char* text, const ListSettings& settings) {
    std::vector<std::string> items;
    std::string item;
    for (const char* p = text ? text : ""; ; ++p) {
        if (*p && *p != static_cast<char>(settings.separator)) {
            item += *p;
            continue;
        }
        size_t type = item.find(static_cast<char>(settings.typeSeparator));
        if (type != std::string::npos) item.resize(type);
        // Doubled, leading or trailing separators leave empty pieces, which are dropped.
        if (!item.empty()) items.push_back(item);
        item.clear();
        // Tested after the push, so the last item, which ends at the terminator and not at a
        // separator, is kept.
        if (!*p) break;
    }
    // Sorted by byte value; for another order the items stay as given. Indexes such as `selected`
    // refer to the list after this step.
    if (settings.order == SC_ORDER_PERFORMSORT) std::sort(items.begin(), items.end());
    return items;
}

// The item the typed word selects: the first in the list's order that
// begins with it; without letter case, one of the same case first unless
// the behaviour ignores case altogether.
int SelectFor(const AutocompletionList& list, const ListSettings& settings, const std::string& word) {
    // For "fo" in the list "Foo", "foo", behaviour 0 picks index 1 by this first pass; another
    // behaviour goes straight to the second pass and picks index 0.
    if (settings.ignoreCase && settings.caseInsensitiveBehaviour == 0) {
        for (size_t i = 0; i < list.items.size(); ++i)
            if (StartsWith(list.items[i], word, false)) return static_cast<int>(i);
    }
    for (size_t i = 0; i < list.items.size(); ++i)
        if (StartsWith(list.items[i], word, settings.ignoreCase)) return static_cast<int>(i);
    // No item matches: filterList then closes the list, or leaves it open with nothing selected.
    return -1;
}

// The editor's word completion: the document's other words that begin with
// the word before the caret.
std::string WordListFor(const Document& doc, std::string* word) {
    const std::string& b = doc.bytes;
    intptr_t start = doc.caret;
    while (start > 0 && IsWordByte(static_cast<unsigned char>(b[static_cast<size_t>(start - 1)]))) --start;
    *word = b.substr(static_cast<size_t>(start), static_cast<size_t>(doc.caret - start));
    // No word byte stands before the caret, and the empty text keeps typeText from showing a list.
    if (word->empty()) return std::string();
    std::vector<std::string> words;
    for (size_t at = 0; at < b.size();) {
        if (!IsWordByte(static_cast<unsigned char>(b[at]))) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < b.size() && IsWordByte(static_cast<unsigned char>(b[end]))) ++end;
        std::string candidate = b.substr(at, end - at);
        // The run that starts where the typed word starts is the word itself, with whatever
        // follows the caret, and is not offered. In "foobar foo" with the caret at the end, the
        // run at 7 is skipped and "foobar" remains.
        bool typed = static_cast<intptr_t>(at) == start;
        // Case is ignored in the match but not in the inequality, so "Foo" is offered for "foo".
        if (!typed && candidate != *word && StartsWith(candidate, *word, true)) words.push_back(candidate);
        at = end;
    }
    // std::unique drops only neighbouring duplicates, so the words have to be sorted first.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::string text;
    // Joined by a space, the separator typeText sets just before it shows this list.
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

// The character at `at` of typed bytes: its length, and the `ch` of its
// SCN_CHARADDED.
size_t NextCharacter(const std::string& bytes, size_t at, int codePage, int* ch) {
    unsigned char lead = static_cast<unsigned char>(bytes[at]);
    // A lead byte and the byte after it make one character: 0xD6 0xD0 gives ch 0xD6D0. A lead byte
    // that ends the text falls through and counts as a single byte.
    if (codePage == 936 && lead >= 0x81 && lead <= 0xFE && at + 1 < bytes.size()) {
        *ch = lead * 256 + static_cast<unsigned char>(bytes[at + 1]);
        return 2;
    }
    if (codePage == 65001 && lead >= 0xC0) {
        size_t length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : 2);
        // A sequence cut off by the end of the text is shortened to the bytes left, so nothing is
        // read past them.
        length = std::min(length, bytes.size() - at);
        int value = lead & (length == 2 ? 0x1F : (length == 3 ? 0x0F : 0x07));
        // Each further byte adds six bits: E4 BD A0 starts at 4, becomes 317, then 20320 (U+4F60).
        for (size_t i = 1; i < length; ++i) value = value * 64 + (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
        *ch = value;
        return length;
    }
    *ch = lead;
    return 1;
}

LRESULT Flag(bool on) { return on ? 1 : 0; }

}  // namespace

// The bytes from the start of the word to the caret now. A list opened at caret 7 with 3 bytes
// entered starts at 4; after one more typed byte the result is 4 bytes long. A caret before that
// start gives an empty string.
std::string EditorDouble::State::typedForList(int view) {
    const AutocompletionList& list = lists[view];
    Document& doc = shownIn(view);
    intptr_t from = std::max<intptr_t>(list.posStart - list.lenEntered, 0);
    intptr_t to = std::max(doc.caret, from);
    return doc.bytes.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

// Sends no notification, unlike cancelList. The entry is overwritten in place, so references to
// lists[view] held by callers stay valid and see the list closed.
void EditorDouble::State::cancelListQuietly(int view) { lists[view] = AutocompletionList(); }

// Replaces whatever list the view had, without a cancel notification. `lenEntered` counts the
// bytes before the caret that belong to the word already typed.
void EditorDouble::State::showList(int view, intptr_t lenEntered, const char* text, bool byEditor) {
    AutocompletionList list;
    list.posStart = shownIn(view).caret;
    list.lenEntered = lenEntered;
    list.items = ParseItems(text, listSettings[view]);
    list.byEditor = byEditor;
    list.active = !list.items.empty();
    // Recorded before any choice or filtering, with a copy of the settings: tests see each request
    // as it was made, even one that gave no items.
    listsShown.push_back({view, list, listSettings[view]});
    lists[view] = list;
    if (!list.active) return;
    // A single item is inserted at once, without being matched against the typed word; `selected`
    // is set by hand because chooseSelected does nothing while it is negative.
    if (listSettings[view].chooseSingle && list.items.size() == 1) {
        lists[view].selected = 0;
        chooseSelected(view, SC_AC_SINGLE_CHOICE);
        return;
    }
    filterList(view);
}

void EditorDouble::State::filterList(int view) {
    AutocompletionList& list = lists[view];
    if (!list.active) return;
    Document& doc = shownIn(view);
    // The caret has moved before the word's start. With posStart 7 and 3 bytes entered, caret 4
    // keeps the list and caret 3 closes it.
    if (doc.caret < list.posStart - list.lenEntered) {
        cancelListQuietly(view);
        return;
    }
    list.selected = SelectFor(list, listSettings[view], typedForList(view));
    // Without autoHide the list stays open with selection -1, and later typing or a caret move can
    // find a match again.
    if (list.selected < 0 && listSettings[view].autoHide) cancelListQuietly(view);
}

// Plays the choice in Scintilla's order: the selection notification, the closing of the list, the
// edit, then the completed notification. Does nothing when no item is selected.
void EditorDouble::State::chooseSelected(int view, int method) {
    AutocompletionList& list = lists[view];
    if (!list.active || list.selected < 0) return;
    // Copied, since closing the list destroys its items while the edit and both notifications
    // still need the text.
    const std::string item = list.items[static_cast<size_t>(list.selected)];
    const intptr_t first = std::max<intptr_t>(list.posStart - list.lenEntered, 0);
    SCNotification n;
    memset(&n, 0, sizeof n);
    n.nmhdr.hwndFrom = views[view];
    n.nmhdr.idFrom = static_cast<uintptr_t>(GetDlgCtrlID(views[view]));
    n.nmhdr.code = SCN_AUTOCSELECTION;
    n.position = first;
    n.lParam = first;
    n.text = item.c_str();
    n.listCompletionMethod = method;
    // The plugin runs inside this call and may close the list, which the next line looks for.
    sendNotification(n);
    if (!lists[view].active) return;   // cancelled by the plugin: nothing is inserted
    cancelListQuietly(view);

    Document& doc = shownIn(view);
    // The caret is read only now, after the plugin has had its turn. With `first` 4 and the caret
    // at 7, "foobar" replaces bytes 4 to 7 and leaves the caret at 10.
    const intptr_t end = std::max(doc.caret, first);
    TextEdit edit;
    edit.position = first;
    edit.removed = doc.bytes.substr(static_cast<size_t>(first), static_cast<size_t>(end - first));
    edit.inserted = item;
    replaceText(view, edit);

    // The same structure goes out again with a new code, once the item is in the text.
    n.nmhdr.code = SCN_AUTOCCOMPLETED;
    n.text = item.c_str();
    sendNotification(n);
}

// Inside an undo group only the first edit counts: three edits between begin and end add one step,
// three outside a group add three. The group's state is kept by view, the count by document id.
void EditorDouble::State::countUndoStep(int view) {
    Document& doc = shownIn(view);
    if (undoGroupDepth[view] > 0) {
        if (undoGroupCounted[view]) return;
        undoGroupCounted[view] = true;
    }
    ++undoStepCount[doc.id];
}

// The text at `edit.position` replaced as one edit: markers move with the
// text, every view of the document reports it, it is a step to undo, and the
// caret stands after the new text.
void EditorDouble::State::replaceText(int view, const TextEdit& edit) {
    const int doc = viewDoc[view];
    // A new edit ends the chance to redo what was undone before it.
    redoSteps[doc].clear();
    undoSteps[doc].push_back({edit});
    // A view whose document number is negative reports the edit by itself; otherwise each view
    // showing the document does.
    const std::vector<int> showing = doc >= 0 ? viewsShowing(doc) : std::vector<int>{view};
    applyEdits({edit}, SC_PERFORMED_USER, showing);
    Document& d = shownIn(view);
    d.caret = d.anchor = edit.position + static_cast<intptr_t>(edit.inserted.size());
}

LRESULT EditorDouble::State::replaceSelection(int view, const char* text) {
    Document& doc = shownIn(view);
    TextEdit edit;
    // The anchor may stand after the caret: anchor 8 and caret 5 remove the 3 bytes from 5. With
    // both at one place nothing is removed, and null text only deletes.
    edit.position = std::min(doc.anchor, doc.caret);
    const intptr_t to = std::max(doc.anchor, doc.caret);
    edit.removed = doc.bytes.substr(static_cast<size_t>(edit.position), static_cast<size_t>(to - edit.position));
    edit.inserted = text ? text : "";
    // Scintilla makes the replacement one undo step of its own.
    ++undoGroupDepth[view];
    replaceText(view, edit);
    // When the caller already has a group open the depth stays above 0, so the flag is kept and
    // this edit belongs to that group's single step.
    if (--undoGroupDepth[view] == 0) undoGroupCounted[view] = false;
    requestUpdateUI(view, kUpdateTyped);
    return 0;
}

// Returns true when the message is one of those handled here, with the answer in `result` (0
// unless a case sets it), and false to leave it to the caller.
bool HandleListMessage(EditorDouble::State& s, int view, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    AutocompletionList& list = s.lists[view];
    ListSettings& settings = s.listSettings[view];
    const int value = static_cast<int>(wParam);
    *result = 0;
    switch (message) {
    // The final false marks the list as asked for by message; typeText passes true for the
    // editor's own.
    case SCI_AUTOCSHOW: s.showList(view, static_cast<intptr_t>(wParam), reinterpret_cast<const char*>(lParam), false); return true;
    // Sent by a plugin during SCN_AUTOCSELECTION, this makes chooseSelected stop before it inserts
    // anything.
    case SCI_AUTOCCANCEL: s.cancelListQuietly(view); return true;
    case SCI_AUTOCACTIVE: *result = Flag(list.active); return true;
    // The caret's place when the list was shown, not the start of the typed word, which is
    // lenEntered bytes earlier.
    case SCI_AUTOCPOSSTART: *result = list.posStart; return true;
    case SCI_AUTOCGETCURRENT: *result = list.active ? list.selected : -1; return true;
    case SCI_AUTOCGETCURRENTTEXT: {
        // A null buffer asks for the length alone. The length leaves out the terminator but the
        // copy includes it: "foobar" answers 6 and writes 7 bytes.
        std::string text = list.active && list.selected >= 0 ? list.items[static_cast<size_t>(list.selected)] : "";
        if (char* out = reinterpret_cast<char*>(lParam)) memcpy(out, text.c_str(), text.size() + 1);
        *result = static_cast<LRESULT>(text.size());
        return true;
    }
    // Settings belong to the view and outlive its lists. Separators and order act when the next
    // list is parsed; case and autoHide are read at each filtering, so they also affect an open
    // list.
    case SCI_AUTOCSETSEPARATOR: settings.separator = value; return true;
    case SCI_AUTOCGETSEPARATOR: *result = settings.separator; return true;
    case SCI_AUTOCSETTYPESEPARATOR: settings.typeSeparator = value; return true;
    case SCI_AUTOCGETTYPESEPARATOR: *result = settings.typeSeparator; return true;
    case SCI_AUTOCSETIGNORECASE: settings.ignoreCase = value != 0; return true;
    case SCI_AUTOCGETIGNORECASE: *result = Flag(settings.ignoreCase); return true;
    case SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR: settings.caseInsensitiveBehaviour = value; return true;
    case SCI_AUTOCGETCASEINSENSITIVEBEHAVIOUR: *result = settings.caseInsensitiveBehaviour; return true;
    case SCI_AUTOCSETORDER: settings.order = value; return true;
    case SCI_AUTOCGETORDER: *result = settings.order; return true;
    case SCI_AUTOCSETAUTOHIDE: settings.autoHide = value != 0; return true;
    case SCI_AUTOCGETAUTOHIDE: *result = Flag(settings.autoHide); return true;
    case SCI_AUTOCSETCHOOSESINGLE: settings.chooseSingle = value != 0; return true;
    case SCI_AUTOCGETCHOOSESINGLE: *result = Flag(settings.chooseSingle); return true;
    case SCI_AUTOCSETDROPRESTOFWORD: settings.dropRestOfWord = value != 0; return true;
    case SCI_AUTOCGETDROPRESTOFWORD: *result = Flag(settings.dropRestOfWord); return true;
    case SCI_AUTOCSETCANCELATSTART: settings.cancelAtStart = value != 0; return true;
    case SCI_AUTOCGETCANCELATSTART: *result = Flag(settings.cancelAtStart); return true;
    case SCI_AUTOCSTOPS:
    case SCI_AUTOCSELECT:
    case SCI_AUTOCSETMULTI:
        // Fails the test instead of letting an ignored message look as if it had worked.
        ADD_FAILURE() << "autocompletion message " << message << " is not played by the double";
        return true;
    case SCI_REPLACESEL: *result = s.replaceSelection(view, reinterpret_cast<const char*>(lParam)); return true;
    case SCI_BEGINUNDOACTION: ++s.undoGroupDepth[view]; return true;
    case SCI_ENDUNDOACTION:
        // Groups nest, and only the outermost end lets the next edit count anew. An end without a
        // begin is ignored, so the depth cannot go below 0.
        if (s.undoGroupDepth[view] > 0 && --s.undoGroupDepth[view] == 0) s.undoGroupCounted[view] = false;
        return true;
    default: return false;
    }
}

// --- EditorDouble: typing and the list

void EditorDouble::typeText(const std::string& bytes) {
    // Each character goes through a full round before the next: edit, scroll, SCN_CHARADDED, the
    // editor's word completion, filtering, updates. The view is chosen once, so all the text goes
    // to the view active at the start.
    State& s = *state_;
    s.flushUpdates();
    const int view = s.activeView();
    const uintptr_t id = static_cast<uintptr_t>(GetDlgCtrlID(s.views[view]));
    for (size_t at = 0; at < bytes.size();) {
        int ch = 0;
        const size_t length = NextCharacter(bytes, at, s.shownIn(view).codePage, &ch);
        const std::string character = bytes.substr(at, length);
        at += length;
        // Inserted as any edit is: markers move with the text, every view of
        // the document reports it, and it is a step to undo.
        State::TextEdit edit;
        edit.position = s.shownIn(view).caret;
        edit.inserted = character;
        const int doc = s.viewDoc[view];
        s.redoSteps[doc].clear();
        // One step is pushed for each character, so "abc" leaves three.
        s.undoSteps[doc].push_back({edit});
        const std::vector<int> showing = doc >= 0 ? s.viewsShowing(doc) : std::vector<int>{view};
        s.applyEdits({edit}, SC_PERFORMED_USER, showing);
        const bool scrolled = s.scrollCaretIntoView(view);
        SCNotification n;
        memset(&n, 0, sizeof n);
        n.nmhdr.hwndFrom = s.views[view];
        n.nmhdr.idFrom = id;
        n.nmhdr.code = SCN_CHARADDED;
        n.ch = ch;
        // Sent when the character is already in the text, so a plugin can read the grown word and
        // open its own list here.
        s.sendNotification(n);
        // The editor's handling comes after the plugins', and leaves an open list alone.
        const bool wordCharacter = length > 1 || IsWordByte(static_cast<unsigned char>(character[0]));
        // Checked after the plugin's turn: a list it has just opened keeps the editor from showing
        // another. A character of several bytes counts as part of a word.
        if (s.wordCompletion && wordCharacter && !s.lists[view].active) {
            std::string word;
            std::string words = WordListFor(s.shownIn(view), &word);
            if (!words.empty()) {
                ListSettings& settings = s.listSettings[view];
                // These stay set after the list closes: a plugin that shows a list later in this
                // view gets a space as separator unless it sets its own.
                settings.separator = ' ';
                settings.typeSeparator = kEditorTypeSeparator;
                settings.ignoreCase = true;
                settings.caseInsensitiveBehaviour = 1;
                s.showList(view, static_cast<intptr_t>(word.size()), words.c_str(), true);
            }
        }
        // Narrows the list, whoever opened it, to the word as it now stands, and closes it when
        // nothing matches and autoHide is on.
        s.filterList(view);
        s.sendUpdateUI(view, kUpdateTyped | (scrolled ? SC_UPDATE_V_SCROLL : 0));
        // Other views of the same document had their text changed too, and are told so without a
        // scroll flag.
        for (int v : showing)
            if (v != view) s.sendUpdateUI(v, SC_UPDATE_CONTENT | kUpdateEditorTyped);
    }
}

// False means no list was open. True does not promise an insertion: nothing may have been
// selected, or the plugin may have cancelled the choice.
bool EditorDouble::chooseListItem(bool byTab) {
    State& s = *state_;
    s.flushUpdates();
    const int view = s.activeView();
    if (!s.lists[view].active) return false;
    s.chooseSelected(view, byTab ? SC_AC_TAB : SC_AC_NEWLINE);
    s.sendUpdateUI(view, kUpdateTyped);
    return true;
}

void EditorDouble::cancelList() {
    State& s = *state_;
    const int view = s.activeView();
    if (!s.lists[view].active) return;
    // Sent before the list is cleared, so a plugin that asks during the notification still finds
    // it active.
    s.send(s.views[view], static_cast<uintptr_t>(GetDlgCtrlID(s.views[view])), SCN_AUTOCCANCELLED);
    s.cancelListQuietly(view);
}

const AutocompletionList& EditorDouble::list(int view) const { return state_->lists[view]; }
// Hands out the live settings: a test can change them without a message, and the next list or
// filtering uses them.
ListSettings& EditorDouble::listSettings(int view) { return state_->listSettings[view]; }
std::vector<ListShown>& EditorDouble::listsShown() { return state_->listsShown; }
void EditorDouble::setWordCompletion(bool on) { state_->wordCompletion = on; }

int EditorDouble::undoSteps(int doc) const {
    // Looked up without adding an entry, so a document with no counted edit answers 0; a document
    // number out of range throws from at().
    auto found = state_->undoStepCount.find(state_->docs.at(static_cast<size_t>(doc)).id);
    return found == state_->undoStepCount.end() ? 0 : found->second;
}

}  // namespace dbl
