// The Scintilla views of the double: the document model (lines, markers, the
// link indicator) and the answers to the messages the plugin sends a view.
#include "tests/double/double_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace dbl {

namespace {

// Messages the plugin does not need but a caret-moving helper may use.
const UINT SCI_GETANCHOR = 2009;
const UINT SCI_GOTOPOS = 2025;
const UINT SCI_SETANCHOR = 2026;
const UINT SCI_SETCURRENTPOS = 2141;
const UINT SCI_GETSELECTIONSTART = 2143;
const UINT SCI_GETSELECTIONEND = 2145;
const UINT SCI_SETSEL = 2160;
const UINT SCI_SETFOLDLEVEL = 2222;
const UINT SCI_GETFOLDLEVEL = 2223;
const UINT SCI_GETFOLDPARENT = 2225;
const UINT SCI_GETLINEVISIBLE = 2228;
const UINT SCI_GETFOLDEXPANDED = 2230;
const UINT SCI_TOGGLEFOLD = 2231;
const UINT SCI_FOLDLINE = 2237;
const int SC_FOLDACTION_CONTRACT = 0, SC_FOLDACTION_EXPAND = 1, SC_FOLDACTION_TOGGLE = 2;
const int SC_MARK_CIRCLE = 0;   // what Scintilla answers for a marker never defined

// A text of exactly this size still counts as small. SameText and BuildLineStarts must agree on
// that, or a text would be compared with a copy that was never kept.
const size_t kCopiedTextLimit = 64 * 1024;

// Small texts are compared by content (a short string moves with its
// document), large ones by storage and length.
bool SameText(const Document& doc) {
    const Document::TextIndex& index = doc.index;
    if (!index.valid || index.size != doc.bytes.size()) return false;
    // Contents are not looked at here, so a change in place that keeps the length of a large text
    // goes unnoticed. Such a change has to be followed by TextChanged.
    if (doc.bytes.size() > kCopiedTextLimit) return index.data == doc.bytes.data();
    return index.copy == doc.bytes;
}

void BuildLineStarts(Document& doc) {
    const std::string& b = doc.bytes;
    std::vector<intptr_t>& starts = doc.index.lineStarts;
    starts.clear();
    starts.push_back(0);
    const size_t n = b.size();
    for (size_t i = 0; i < n; ++i) {
        char c = b[i];
        // A "\r\n" counts once, at its '\n'; a '\r' on its own ends a line too. "a\r\nb\rc" gives
        // the starts 0, 3 and 5. A text that finishes with a line end gets one more, empty line.
        if (c == '\n' || (c == '\r' && (i + 1 == n || b[i + 1] != '\n'))) starts.push_back(static_cast<intptr_t>(i + 1));
    }
    // These four fields are what SameText later checks the text against, so they are set together
    // with the line starts.
    doc.index.data = b.data();
    doc.index.size = n;
    doc.index.copy = n <= kCopiedTextLimit ? b : std::string();
    doc.index.valid = true;
}

bool IsLinkEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool StartsLink(const std::string& b, size_t at) {
    static const char kPrefix[] = "file://";
    const size_t length = sizeof kPrefix - 1;
    // `at` must not lie beyond the text: the subtraction is unsigned and would wrap round.
    if (b.size() - at < length) return false;
    for (size_t k = 0; k < length; ++k) {
        char c = b[at + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kPrefix[k]) return false;
    }
    return true;
}

unsigned char IndicatorAt(const Document& doc, intptr_t pos) {
    // A position outside the array reads as 0, so the run functions may ask about the end of the
    // text, where no byte is.
    if (pos < 0 || static_cast<size_t>(pos) >= doc.linkIndicator.size()) return 0;
    return doc.linkIndicator[static_cast<size_t>(pos)];
}

// The run of equal indicator values around `pos`, as Scintilla's run list has it.
intptr_t RunStart(const Document& doc, intptr_t pos) {
    pos = ClampPosition(doc, pos);
    // With the values 0 0 1 1 1 0 and position 3, the run starts at 2 and RunEnd answers 5. A
    // position among zeros gives the run of zeros in the same way: from position 1 it is 0 to 2.
    unsigned char value = IndicatorAt(doc, pos);
    while (pos > 0 && IndicatorAt(doc, pos - 1) == value) --pos;
    return pos;
}

intptr_t RunEnd(const Document& doc, intptr_t pos) {
    pos = ClampPosition(doc, pos);
    // The length has to bound the loop: beyond the text IndicatorAt keeps answering 0, and a run
    // of zeros would not end.
    const intptr_t length = static_cast<intptr_t>(doc.bytes.size());
    unsigned char value = IndicatorAt(doc, pos);
    while (pos < length && IndicatorAt(doc, pos) == value) ++pos;
    return pos;
}

// True when some byte of the range had the indicator.
bool ClearIndicatorRange(Document& doc, intptr_t start, intptr_t length) {
    // The part before the text is taken off the length: start -2 with length 5 becomes start 0
    // with length 3.
    if (start < 0) {
        length += start;
        start = 0;
    }
    bool changed = false;
    const intptr_t size = static_cast<intptr_t>(doc.linkIndicator.size());
    for (intptr_t i = start; i < size && i < start + length; ++i) {
        // `changed` tells the caller whether to send a notification. The loop goes on after the
        // first hit because the whole range has to be cleared.
        changed = changed || doc.linkIndicator[static_cast<size_t>(i)] != 0;
        doc.linkIndicator[static_cast<size_t>(i)] = 0;
    }
    return changed;
}

// A pass over the lines adds markers in line order: after the last marked
// line the map takes the new one at its end without a search.
void AddMarker(Document& doc, intptr_t line, int marker) {
    // A line's markers are the bits of one 32-bit mask, and a shift by a number outside 0 to 31
    // would be undefined.
    if (marker < 0 || marker >= 32) return;
    const unsigned bit = 1u << marker;
    // A line beyond the last key cannot have an entry yet, so the bit is its whole mask. Other
    // lines go through the search below, which starts a new entry at 0.
    if (doc.markers.empty() || doc.markers.rbegin()->first < line) {
        doc.markers.emplace_hint(doc.markers.end(), line, bit);
        return;
    }
    doc.markers[line] |= bit;
}

void DeleteMarker(Document& doc, intptr_t line, int marker) {
    auto found = doc.markers.find(line);
    if (found == doc.markers.end()) return;
    // Marker -1 stands for all markers of the line. Numbers outside 0 to 31 leave the mask as it
    // is.
    if (marker == -1)
        found->second = 0;
    else if (marker >= 0 && marker < 32)
        found->second &= ~(1u << marker);
    // An entry without markers is removed, so the keys of the map are just the marked lines.
    if (found->second == 0) doc.markers.erase(found);
}

void DeleteAllMarkers(Document& doc, int marker) {
    for (auto it = doc.markers.begin(); it != doc.markers.end();) {
        if (marker == -1)
            it->second = 0;
        else if (marker >= 0 && marker < 32)
            it->second &= ~(1u << marker);
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
        // steps forward itself only when the entry stays.
        if (it->second == 0)
            it = doc.markers.erase(it);
        else
            ++it;
    }
}

LRESULT CopyTextRange(Document& doc, Sci_TextRange* range) {
    if (!range || !range->lpstrText) return 0;
    const intptr_t length = static_cast<intptr_t>(doc.bytes.size());
    // Both ends are clamped to the text, and a cpMax of -1 means its end. For "hello", 1 to 3
    // copies "el" and answers 2. A reversed range copies nothing and answers 0.
    intptr_t from = std::min(std::max<intptr_t>(range->cpMin, 0), length);
    intptr_t to = range->cpMax == -1 ? length : std::min(std::max<intptr_t>(range->cpMax, 0), length);
    intptr_t count = to > from ? to - from : 0;
    if (count > 0) memcpy(range->lpstrText, doc.bytes.data() + from, static_cast<size_t>(count));
    // The terminator is written even for an empty range and is not counted, so the buffer needs
    // room for count + 1 bytes.
    range->lpstrText[count] = '\0';
    return count;
}

// The record of 64-bit editors before 8.3: 32-bit positions, then the pointer.
struct TextRange32 {
    int32_t cpMin;
    int32_t cpMax;
    char* lpstrText;
};

// No program owns the lowest 64 KiB: writing there is the real view's crash.
const uintptr_t kLowestOwnedAddress = 0x10000;

LRESULT CopyTextRange32(Document& doc, TextRange32* old) {
    if (!old) return 0;
    // This catches a caller that filled in 64-bit positions. With 5 and 9, the two 32-bit fields
    // read 5 and the upper half of the 5, which is 0, and the pointer field lands on the 9.
    // Writing through address 9 would crash, so the test fails with a message instead.
    if (reinterpret_cast<uintptr_t>(old->lpstrText) < kLowestOwnedAddress) {
        ADD_FAILURE() << "SCI_GETTEXTRANGE read with 32-bit positions: the view would write through "
                      << static_cast<const void*>(old->lpstrText) << " and crash the editor";
        return 0;
    }
    Sci_TextRange range = {old->cpMin, old->cpMax, old->lpstrText};
    return CopyTextRange(doc, &range);
}

LRESULT CopyLine(Document& doc, intptr_t line, char* buffer) {
    intptr_t length = LineLength(doc, line);
    // The line is copied with its line end and without a terminator, so the caller has to go by
    // the returned length. A null buffer just asks for that length.
    if (length > 0 && buffer) memcpy(buffer, doc.bytes.data() + LineStart(doc, line), static_cast<size_t>(length));
    return length;
}

int FoldLevel(const Document& doc, intptr_t line) {
    auto found = doc.foldLevels.find(line);
    // A line that was never given a level counts as the base level and is no header.
    return found == doc.foldLevels.end() ? kFoldLevelBase : found->second;
}

bool IsFoldHeader(const Document& doc, intptr_t line) { return (FoldLevel(doc, line) & kFoldLevelHeaderFlag) != 0; }

// The nearest header above the line with a lower level number, or -1. Lines
// without a level of their own are never headers, so only the lines with one
// need looking at.
intptr_t FoldParent(const Document& doc, intptr_t line) {
    const int number = FoldLevel(doc, line) & kFoldLevelNumberMask;
    for (auto it = doc.foldLevels.lower_bound(line); it != doc.foldLevels.begin();) {
        --it;
        // The number must be strictly lower: a header of the same level is a neighbour, not a
        // parent.
        if ((it->second & kFoldLevelHeaderFlag) && (it->second & kFoldLevelNumberMask) < number) return it->first;
    }
    return -1;
}

void FoldLine(Document& doc, intptr_t line, int action) {
    if (!IsFoldHeader(doc, line)) return;
    const bool contracted = doc.contractedHeaders.count(line) != 0;
    // A toggle contracts a header that is open and opens one that is contracted. An action other
    // than the three known ones reaches neither branch and changes nothing.
    const bool contract = action == SC_FOLDACTION_CONTRACT || (action == SC_FOLDACTION_TOGGLE && !contracted);
    if (contract)
        doc.contractedHeaders.insert(line);
    else if (action == SC_FOLDACTION_EXPAND || action == SC_FOLDACTION_TOGGLE)
        doc.contractedHeaders.erase(line);
}

void EnsureVisible(Document& doc, intptr_t line) {
    if (doc.contractedHeaders.empty()) return;
    // The walk goes through the outer headers too, since one that stayed contracted would still
    // hide the line. If the line is itself a contracted header, its own fold stays closed.
    for (intptr_t parent = FoldParent(doc, line); parent >= 0; parent = FoldParent(doc, parent))
        doc.contractedHeaders.erase(parent);
}

// The lines after `line` move by `by` (up when negative); lines that would
// land on `line` or before it join it.
void ShiftMarkersAfter(Document& doc, intptr_t line, intptr_t by) {
    if (by == 0 || doc.markers.empty()) return;
    // Keys of a map cannot be changed in place, so the entries are moved into a new one.
    std::map<intptr_t, unsigned> moved;
    for (const auto& entry : doc.markers) {
        intptr_t at = entry.first;
        if (at > line) at = std::max(at + by, line);
        moved[at] |= entry.second;
    }
    doc.markers.swap(moved);
}

}  // namespace

bool LineVisible(const Document& doc, intptr_t line) {
    if (doc.contractedHeaders.empty()) return true;
    // One contracted header anywhere above in the chain hides the line. The line's own state does
    // not count, so a contracted header stays visible.
    for (intptr_t parent = FoldParent(doc, line); parent >= 0; parent = FoldParent(doc, parent))
        if (doc.contractedHeaders.count(parent)) return false;
    return true;
}

intptr_t VisibleFromDocLine(Document& doc, intptr_t line) {
    const intptr_t count = LineCount(doc);
    if (line > count) line = count;
    // With nothing contracted the two numberings are the same, and the walk over the lines is
    // saved. Negative lines come back unchanged.
    if (doc.contractedHeaders.empty() || line <= 0) return line;
    intptr_t visible = 0;
    for (intptr_t at = 0; at < line; ++at)
        if (LineVisible(doc, at)) ++visible;
    return visible;
}

intptr_t DocLineFromVisible(Document& doc, intptr_t visible) {
    if (doc.contractedHeaders.empty() || visible < 0) return visible;
    const intptr_t count = LineCount(doc);
    for (intptr_t at = 0; at < count; ++at) {
        if (!LineVisible(doc, at)) continue;
        if (visible-- == 0) return at;
    }
    return count;
}

intptr_t VisibleLineCount(Document& doc) { return VisibleFromDocLine(doc, LineCount(doc)); }

// Measured: a newline typed at the start of line 2 moved the markers of
// lines 3 and 5 to 4 and 6; one typed inside line 4 left its marker there.
void MoveMarkersForInsertion(Document& doc, intptr_t position, const std::string& inserted) {
    const intptr_t ends = CountLineEnds(inserted);
    if (ends == 0) return;
    const intptr_t line = LineFromPosition(doc, position);
    ShiftMarkersAfter(doc, position == LineStart(doc, line) ? line - 1 : line, ends);
}

// Measured: a backspace at the start of a marked line gave its marker to the
// line before; deleting two whole lines gave both their markers to the line
// the deletion started in.
void MoveMarkersForDeletion(Document& doc, intptr_t position, const std::string& deleted) {
    const intptr_t ends = CountLineEnds(deleted);
    if (ends == 0) return;
    ShiftMarkersAfter(doc, LineFromPosition(doc, position), -ends);
}

bool IsWordByte(unsigned char c) {
    // Bytes from 0x80 up count as parts of words, so the bytes of a multi-byte character are not
    // split from each other.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

std::vector<bool> CharacterStarts(const Document& doc) {
    const std::string& b = doc.bytes;
    // There is one entry more than there are bytes, so the end of the text counts as a start. For
    // code pages other than 936 each byte is marked, UTF-8 included; FindColumn deals with UTF-8
    // continuation bytes itself.
    std::vector<bool> starts(b.size() + 1, true);
    if (doc.codePage != 936) return starts;
    // GBK: a byte 0x81-0xFE and a second byte 0x40-0x7E or 0x80-0xFE.
    for (size_t at = 0; at + 1 < b.size(); ++at) {
        unsigned char lead = static_cast<unsigned char>(b[at]);
        unsigned char second = static_cast<unsigned char>(b[at + 1]);
        bool pair = lead >= 0x81 && lead <= 0xFE && ((second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFE));
        // The extra step keeps the second byte from being taken as a lead. In 0x81 0x81 0x41 the
        // first two bytes are one character and 'A' stands alone; without it, bytes 1 and 2 would
        // pair up as well.
        if (pair) starts[++at] = false;
    }
    return starts;
}

void ComputeLinkIndicator(Document& doc, bool enabled) {
    const std::string& b = doc.bytes;
    // The setting is kept so that RefreshIndex can rebuild the indicator the same way later.
    doc.index.links = enabled;
    // The array gets one zero for each byte even when links are off, so its size still matches the
    // text.
    doc.linkIndicator.assign(b.size(), 0);
    if (!enabled) return;
    size_t i = 0;
    while (i < b.size()) {
        if ((b[i] == 'f' || b[i] == 'F') && StartsLink(b, i)) {
            size_t end = i;
            while (end < b.size() && !IsLinkEnd(b[end])) ++end;
            std::fill(doc.linkIndicator.begin() + static_cast<ptrdiff_t>(i),
                      doc.linkIndicator.begin() + static_cast<ptrdiff_t>(end), 1);
            i = end;
        } else {
            ++i;
        }
    }
}

namespace {

// Each message to a view compares a small text once: within one message only
// the double itself changes the text, and it indexes it again when it does.
// Outside a message (a test's action) the text is compared every time.
unsigned long messageSerial = 0;
// Zero means that no message is being handled. The serial is raised before use, so the first
// message is number 1.
unsigned long activeMessage = 0;

struct InViewMessage {
    unsigned long outer;
    // A handler may send another message while one is being handled. The inner one gets its own
    // number, and the destructor puts the outer one back.
    InViewMessage() : outer(activeMessage) { activeMessage = ++messageSerial; }
    ~InViewMessage() { activeMessage = outer; }
};

}  // namespace

void RefreshIndex(Document& doc) {
    // The short way out needs a check made during this same message, and storage and length that
    // have not changed since. With no message active it is not taken.
    if (doc.index.valid && activeMessage != 0 && doc.index.checkedInMessage == activeMessage &&
        doc.index.data == doc.bytes.data() && doc.index.size == doc.bytes.size())
        return;
    doc.index.checkedInMessage = activeMessage;
    if (SameText(doc)) {
        // The text is equal but may have moved with its document, so the address is brought up to
        // date. Otherwise the short way out would keep missing for the rest of the message.
        doc.index.data = doc.bytes.data();
        return;
    }
    BuildLineStarts(doc);
    ComputeLinkIndicator(doc, doc.index.links);
}

void TextChanged(Document& doc, bool linkIndicators) {
    // The rebuild is unconditional, unlike in RefreshIndex, so it also covers changes that
    // SameText cannot see.
    BuildLineStarts(doc);
    ComputeLinkIndicator(doc, linkIndicators);
}

intptr_t LineCount(Document& doc) {
    RefreshIndex(doc);
    return static_cast<intptr_t>(doc.index.lineStarts.size());
}

intptr_t LineStart(Document& doc, intptr_t line) {
    RefreshIndex(doc);
    const std::vector<intptr_t>& starts = doc.index.lineStarts;
    if (line < 0) return 0;
    // A line past the last one answers the length of the text, and a negative one answers 0.
    if (static_cast<size_t>(line) >= starts.size()) return static_cast<intptr_t>(doc.bytes.size());
    return starts[static_cast<size_t>(line)];
}

intptr_t LineLength(Document& doc, intptr_t line) {
    intptr_t count = LineCount(doc);
    if (line < 0 || line >= count) return 0;
    intptr_t end = line + 1 < count ? LineStart(doc, line + 1) : static_cast<intptr_t>(doc.bytes.size());
    return end - LineStart(doc, line);
}

intptr_t LineFromPosition(Document& doc, intptr_t pos) {
    RefreshIndex(doc);
    const std::vector<intptr_t>& starts = doc.index.lineStarts;
    if (pos <= 0) return 0;
    auto after = std::upper_bound(starts.begin(), starts.end(), pos);
    return static_cast<intptr_t>(after - starts.begin()) - 1;
}

intptr_t ClampPosition(const Document& doc, intptr_t pos) {
    const intptr_t length = static_cast<intptr_t>(doc.bytes.size());
    // The length itself is allowed: it is the caret's place after the last byte.
    return pos < 0 ? 0 : (pos > length ? length : pos);
}

intptr_t& EditorDouble::State::firstVisibleIn(int view) {
    Document& doc = shownIn(view);
    // A clone scrolls on its own, so a document shown away from its own view uses that view's
    // value and leaves the other's alone. The result is a reference that callers write through.
    if (viewDoc[view] >= 0 && doc.view != view) return cloneFirstVisible[view];
    return doc.firstVisibleLine;
}

int EditorDouble::State::shownUpdate(int view, intptr_t before) {
    // The caller reads the first visible line before the switch and passes it in, so the scroll
    // flag is added just when the line differs.
    return kUpdateShown | (firstVisibleIn(view) != before ? SC_UPDATE_V_SCROLL : 0);
}

bool EditorDouble::State::scrollCaretIntoView(int view) {
    Document& doc = shownIn(view);
    intptr_t& first = firstVisibleIn(view);
    const intptr_t before = first;
    // Scrolling counts visible lines, so hidden lines above the caret must not be counted.
    const intptr_t line = VisibleFromDocLine(doc, LineFromPosition(doc, doc.caret));
    if (line < first) first = line;
    if (line >= first + kLinesOnScreen) first = line - kLinesOnScreen + 1;
    return first != before;
}

// SCI_FINDCOLUMN: a character counts one column, a tab up to the next tab
// stop; a column inside a tab answers the tab's position, and the walk
// stops at the line's end.
intptr_t FindColumn(Document& doc, intptr_t line, intptr_t column) {
    if (line < 0 || line >= LineCount(doc)) return LineStart(doc, line);
    const std::vector<bool> starts = CharacterStarts(doc);
    const std::string& b = doc.bytes;
    const intptr_t end = static_cast<intptr_t>(b.size());
    intptr_t at = LineStart(doc, line);
    intptr_t current = 0;
    while (current < column && at < end) {
        const char c = b[static_cast<size_t>(at)];
        if (c == '\r' || c == '\n') break;
        if (c == '\t') {
            // With a tab width of 4, a tab met at column 2 ends at column 4. Asking for column 3
            // stops before the tab and answers its position, while asking for 4 goes past it.
            current = (current / kTabWidth + 1) * kTabWidth;
            if (current > column) break;
            ++at;
            continue;
        }
        ++current;
        // At least one byte is passed, then the rest of the same character: GBK second bytes
        // through `starts`, UTF-8 continuation bytes (10xxxxxx) through their top bits.
        do ++at;
        while (at < end && (!starts[static_cast<size_t>(at)] ||
                            (doc.codePage == 65001 && (static_cast<unsigned char>(b[static_cast<size_t>(at)]) & 0xC0) == 0x80)));
    }
    return at;
}

// Every answer is computed before a notification goes out: the plugin may
// open documents from its handler, which can move `docs` in memory.
LRESULT HandleViewMessage(EditorDouble::State& s, int view, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT listAnswer = 0;
    if (HandleListMessage(s, view, message, wParam, lParam, &listAnswer)) return listAnswer;
    Document& doc = s.shownIn(view);
    // This must come before RefreshIndex, so that the comparison made there is noted under this
    // message and not repeated by the helpers below.
    InViewMessage inMessage;
    RefreshIndex(doc);
    // The cast to a signed type turns a -1 sent by the caller back into a negative number, which
    // the cases below test for.
    const intptr_t position = static_cast<intptr_t>(wParam);
    switch (message) {
    case SCI_GETLENGTH:
    case SCI_GETTEXTLENGTH:
        return static_cast<LRESULT>(doc.bytes.size());
    case SCI_GETCURRENTPOS:
        return doc.caret;
    case SCI_GETANCHOR:
        return doc.anchor;
    case SCI_GETSELECTIONSTART:
        return std::min(doc.anchor, doc.caret);
    case SCI_GETSELECTIONEND:
        return std::max(doc.anchor, doc.caret);
    case SCI_GETCODEPAGE:
        return doc.codePage;
    case SCI_GETTEXTRANGE:
        if (s.textRangePositions32) return CopyTextRange32(doc, reinterpret_cast<TextRange32*>(lParam));
        return CopyTextRange(doc, reinterpret_cast<Sci_TextRange*>(lParam));
    case SCI_GETCHARACTERPOINTER:
        // The pointer leads straight into the document's bytes and holds until the text changes.
        return s.characterPointer ? reinterpret_cast<LRESULT>(doc.bytes.c_str()) : 0;
    case SCI_GETDIRECTFUNCTION:
        return s.directFunction[view] ? reinterpret_cast<LRESULT>(&ViewDirectFunction) : 0;
    case SCI_GETDIRECTPOINTER:
        return s.directPointer[view] ? reinterpret_cast<LRESULT>(&s.slots[view]) : 0;
    case SCI_GETLINECOUNT:
        // The skew alters this answer alone; the other cases go by the real count.
        return LineCount(doc) + s.lineCountSkew;
    case SCI_LINELENGTH:
        return LineLength(doc, position);
    case SCI_GETLINE:
        return CopyLine(doc, position, reinterpret_cast<char*>(lParam));
    case SCI_LINEFROMPOSITION:
        return LineFromPosition(doc, position);
    case SCI_POSITIONFROMLINE:
        if (position < 0) return LineStart(doc, LineFromPosition(doc, doc.caret));
        // The line just after the last is still accepted and answers the text's length. With 3
        // lines, 3 gives the length and 4 gives -1.
        return position > LineCount(doc) ? -1 : LineStart(doc, position);

    case SCI_GOTOLINE: {
        // Line numbers outside the text go to the first or last line.
        intptr_t line = std::min(std::max<intptr_t>(position, 0), LineCount(doc) - 1);
        doc.caret = doc.anchor = LineStart(doc, line);
        const bool scrolled = s.scrollCaretIntoView(view);
        s.requestUpdateUI(view, SC_UPDATE_SELECTION | (scrolled ? SC_UPDATE_V_SCROLL : 0));
        return 0;
    }
    case SCI_SCROLLCARET:
        if (s.scrollCaretIntoView(view)) s.requestUpdateUI(view, SC_UPDATE_V_SCROLL);
        return 0;
    case SCI_FINDCOLUMN:
        return FindColumn(doc, position, lParam);
    case SCI_ENSUREVISIBLE:
        EnsureVisible(doc, position);
        return 0;
    case SCI_SETFOLDLEVEL:
        if (position >= 0) doc.foldLevels[position] = static_cast<int>(lParam);
        return 0;
    case SCI_GETFOLDLEVEL:
        return FoldLevel(doc, position);
    case SCI_GETFOLDPARENT:
        return FoldParent(doc, position);
    case SCI_GETLINEVISIBLE:
        return LineVisible(doc, position) ? 1 : 0;
    case SCI_GETFOLDEXPANDED:
        // Lines that are not headers count as expanded, since FoldLine does not contract them.
        return doc.contractedHeaders.count(position) ? 0 : 1;
    case SCI_FOLDLINE:
        FoldLine(doc, position, static_cast<int>(lParam));
        return 0;
    case SCI_TOGGLEFOLD:
        FoldLine(doc, position, SC_FOLDACTION_TOGGLE);
        return 0;
    case SCI_GETFIRSTVISIBLELINE:
        return s.firstVisibleIn(view);
    case SCI_LINESONSCREEN:
        return kLinesOnScreen;
    case SCI_DOCLINEFROMVISIBLE:
        return DocLineFromVisible(doc, position);
    case SCI_VISIBLEFROMDOCLINE:
        return VisibleFromDocLine(doc, position);
    case SCI_GETDOCPOINTER:
        // The document's id stands in for the pointer, so both views give the same answer when
        // they show the same document.
        return s.viewDoc[view] >= 0 ? static_cast<LRESULT>(doc.id) : 0;
    case SCI_GOTOPOS:
    case SCI_SETCURRENTPOS:
    case SCI_SETSELECTIONEND:
        doc.caret = ClampPosition(doc, position);
        // SCI_GOTOPOS drops the selection by taking the anchor along; the other two messages leave
        // the anchor and so stretch or shrink it.
        if (message == SCI_GOTOPOS) doc.anchor = doc.caret;
        s.requestUpdateUI(view, SC_UPDATE_SELECTION);
        return 0;
    case SCI_SETANCHOR:
    case SCI_SETSELECTIONSTART:
        doc.anchor = ClampPosition(doc, position);
        s.requestUpdateUI(view, SC_UPDATE_SELECTION);
        return 0;
    case SCI_SETSEL:
        doc.anchor = ClampPosition(doc, position);
        // A negative end means the end of the text, so 0 and -1 select all of it.
        doc.caret = lParam < 0 ? static_cast<intptr_t>(doc.bytes.size()) : ClampPosition(doc, lParam);
        s.requestUpdateUI(view, SC_UPDATE_SELECTION);
        return 0;

    case SCI_MARKERDEFINE:
        // The value is unsigned, so this one test shuts out negative numbers too. Symbols and
        // colours belong to the view, while the markers themselves belong to the document.
        if (wParam < 32) s.viewSettings[view].markerSymbols[static_cast<int>(wParam)] = static_cast<int>(lParam);
        return 0;
    case SCI_MARKERSETFORE:
        if (wParam < 32) s.viewSettings[view].markerFore[static_cast<int>(wParam)] = static_cast<unsigned>(lParam);
        return 0;
    case SCI_MARKERSETBACK:
        if (wParam < 32) s.viewSettings[view].markerBack[static_cast<int>(wParam)] = static_cast<unsigned>(lParam);
        return 0;
    case SCI_MARKERSYMBOLDEFINED: {
        const std::map<int, int>& symbols = s.viewSettings[view].markerSymbols;
        auto found = wParam < 32 ? symbols.find(static_cast<int>(wParam)) : symbols.end();
        return found == symbols.end() ? SC_MARK_CIRCLE : found->second;
    }
    case SCI_MARKERADD:
        if (position < 0 || position >= LineCount(doc)) return -1;
        AddMarker(doc, position, static_cast<int>(lParam));
        // The answer is the constant 1 and does not tell one added marker from another.
        return 1;
    case SCI_MARKERDELETE:
        DeleteMarker(doc, position, static_cast<int>(lParam));
        return 0;
    case SCI_MARKERDELETEALL:
        DeleteAllMarkers(doc, static_cast<int>(wParam));
        return 0;
    case SCI_MARKERGET: {
        auto found = doc.markers.find(position);
        return found == doc.markers.end() ? 0 : static_cast<LRESULT>(found->second);
    }
    case SCI_SETFOLDFLAGS:
        s.viewSettings[view].foldFlags = static_cast<int>(wParam);
        return 0;
    case SCI_SETMARGINMASKN:
        if (wParam < kMarginCount) s.viewSettings[view].marginMask[wParam] = static_cast<unsigned>(lParam);
        return 0;
    case SCI_GETMARGINMASKN:
        // Scintilla answers an int: bit 31 makes it negative.
        return wParam < kMarginCount ? static_cast<int>(s.viewSettings[view].marginMask[wParam]) : 0;
    case SCI_SETMARGINWIDTHN:
        if (wParam < kMarginCount) s.viewSettings[view].marginWidth[wParam] = static_cast<int>(lParam);
        return 0;
    case SCI_GETMARGINWIDTHN:
        return wParam < kMarginCount ? s.viewSettings[view].marginWidth[wParam] : 0;

    case SCI_SETINDICATORCURRENT:
        // This choice matters to SCI_INDICATORCLEARRANGE; the queries below take the indicator's
        // number from wParam instead.
        s.indicatorCurrent[view] = static_cast<int>(wParam);
        return 0;
    case SCI_GETINDICATORCURRENT:
        return s.indicatorCurrent[view];
    case SCI_INDICATORCLEARRANGE:
        // The order matters: the range is cleared only when the link indicator is the current one.
        // A notification follows only if some byte changed, so clearing the same range again from
        // the handler sends no second one.
        if (s.indicatorCurrent[view] == kEditorLinkIndicator && ClearIndicatorRange(doc, position, lParam))
            s.sendIndicatorChange(view, position, lParam);
        return 0;
    case SCI_INDICATORVALUEAT:
        return static_cast<int>(wParam) == kEditorLinkIndicator ? IndicatorAt(doc, lParam) : 0;
    case SCI_INDICATORSTART:
        if (static_cast<int>(wParam) != kEditorLinkIndicator) return 0;
        return RunStart(doc, lParam);
    case SCI_INDICATOREND:
        // Other indicators are treated as absent throughout: their value is 0, in one run from 0
        // to the end of the text.
        if (static_cast<int>(wParam) != kEditorLinkIndicator) return static_cast<LRESULT>(doc.bytes.size());
        return RunEnd(doc, lParam);
    default:
        return 0;
    }
}

}  // namespace dbl
