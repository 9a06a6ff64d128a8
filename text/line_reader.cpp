#include "text/line_reader.h"

#include "host/host.h"
#include "text/line_split.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <string.h>

const LineLengthClasses kBookmarkLineClasses = {0, 520, 1400, 5000, 10000, "&<", LineWithoutSoughtText::kEmptyText};
const LineLengthClasses kMarkerLineClasses = {8, 499, 500, 5000, 10000, "://", LineWithoutSoughtText::kNotRead};

namespace {

// The split the readers of the current scope share, and what it was cut from.
struct SharedSplit {
    int depth = 0;
    HWND view = nullptr;
    const char* bytes = nullptr;
    size_t length = 0;
    intptr_t lineCount = -1;
    std::shared_ptr<const DocumentLines> lines;
};

SharedSplit sharedSplit;

void DropSharedSplit() {
    sharedSplit.lines.reset();
    sharedSplit.view = nullptr;
    sharedSplit.bytes = nullptr;
    sharedSplit.length = 0;
    sharedSplit.lineCount = -1;
}

// Inside a scope the split looks for what every pass of the plugin looks
// for, so that a later pass finds its places at hand too.
const LineLengthClasses* const kClassesSharingSplits[] = {&kMarkerLineClasses, &kBookmarkLineClasses};

std::vector<std::string> TextsToFind(const LineLengthClasses& own, bool sharing) {
    std::vector<std::string> texts;
    if (own.everySoughtTextHolds) texts.push_back(own.everySoughtTextHolds);
    if (!sharing) return texts;
    for (const LineLengthClasses* classes : kClassesSharingSplits) {
        const char* text = classes->everySoughtTextHolds;
        if (text && std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
    }
    return texts;
}

}  // namespace

LineSplitSharing::LineSplitSharing() {
    ++sharedSplit.depth;
    DropSharedSplit();
}

LineSplitSharing::~LineSplitSharing() {
    --sharedSplit.depth;
    DropSharedSplit();
}

LineReader::LineReader(HWND view, const LineLengthClasses& classes)
    : view_(view), classes_(classes), fixed_(new char[classes.fixedBufferSize]) {
    if (classes_.everySoughtTextHolds) soughtLength_ = strlen(classes_.everySoughtTextHolds);
}

LineReader::~LineReader() {
    delete[] fixed_;
    delete[] heap_;
}

intptr_t LineReader::LineCount() {
    LinesFromDocument();
    if (lineCount_ < 0) lineCount_ = SendToView(view_, SCI_GETLINECOUNT);
    return lineCount_;
}

intptr_t LineReader::Length(intptr_t line) {
    if (split_ != Split::kAgrees) return SendToView(view_, SCI_LINELENGTH, static_cast<WPARAM>(line));
    // As the view answers for lines that do not exist.
    if (line < 0 || static_cast<size_t>(line) >= Starts().size()) return 0;
    size_t index = static_cast<size_t>(line);
    return static_cast<intptr_t>(LineEndPosition(Starts(), length_, index) - Starts()[index]);
}

intptr_t LineReader::NextLineToRead(intptr_t line) {
    if (split_ != Split::kAgrees || !classes_.everySoughtTextHolds || line < 0) return line;
    size_t index = static_cast<size_t>(line);
    if (index >= Starts().size()) return line;
    size_t at = NextSoughtText(Starts()[index]);
    if (at == kNoBytePosition) return static_cast<intptr_t>(Starts().size());
    return static_cast<intptr_t>(LineOfPositionFrom(Starts(), at, index));
}

bool LineReader::InReadClass(intptr_t length) const {
    return length >= classes_.notReadBelow && length < classes_.notReadFrom;
}

const char* LineReader::Read(intptr_t line) {
    intptr_t length = Length(line);
    if (!InReadClass(length)) return nullptr;
    if (split_ == Split::kAgrees) return CopyFromDocument(line, length);
    return ReadByMessage(line, length);
}

const char* LineReader::ReadInPlace(intptr_t line, size_t* textLength) {
    *textLength = 0;
    if (split_ != Split::kAgrees) {
        const char* text = Read(line);
        if (text) *textLength = strlen(text);
        return text;
    }
    intptr_t length = Length(line);
    if (!InReadClass(length)) return nullptr;
    // The same answers as a copy: a line too long for its buffer, or whose
    // heap buffer cannot be had, is not read either.
    size_t size = 0;
    if (!BufferFor(length, &size)) return nullptr;
    return TextInDocument(line, length, textLength);
}

bool LineReader::FindLineHolding(const char* text, intptr_t* line) {
    if (!TakeDocument()) return false;
    try {
        return FindInDocument(text, line);
    } catch (const std::bad_alloc&) {
        // The searcher's tables: the caller reads line by line instead.
        return false;
    }
}

bool LineReader::FindInDocument(const char* text, intptr_t* line) {
    const char* end = bytes_ + length_;
    std::boyer_moore_searcher<const char*> searcher(text, text + strlen(text));
    size_t from = 0;
    for (;;) {
        const char* hit = std::search(bytes_ + from, end, searcher);
        if (hit == end) {
            // No line can hold what the bytes do not hold, however the view
            // cuts them.
            *line = -1;
            return true;
        }
        if (!LinesFromDocument()) return false;
        // The hit counts when the line's own text holds it: not across the
        // line's end, not after a NUL, not in a line its class leaves unread.
        size_t candidate = LineOfPosition(Starts(), static_cast<size_t>(hit - bytes_));
        const char* candidateText = Read(static_cast<intptr_t>(candidate));
        if (candidateText && strstr(candidateText, text)) {
            *line = static_cast<intptr_t>(candidate);
            return true;
        }
        if (candidate + 1 >= Starts().size()) {
            *line = -1;
            return true;
        }
        from = Starts()[candidate + 1];
    }
}

bool LineReader::TakeDocument() {
    if (document_ == Document::kNotAsked) {
        document_ = Document::kNotAtHand;
        const char* bytes = reinterpret_cast<const char*>(SendToView(view_, SCI_GETCHARACTERPOINTER));
        if (bytes) {
            intptr_t length = SendToView(view_, SCI_GETLENGTH);
            if (length >= 0) {
                bytes_ = bytes;
                length_ = static_cast<size_t>(length);
                document_ = Document::kAtHand;
            }
        }
    }
    return document_ == Document::kAtHand;
}

bool LineReader::LinesFromDocument() {
    if (split_ == Split::kNotDone) {
        split_ = Split::kDisagrees;
        if (TakeDocument()) {
            if (lineCount_ < 0) lineCount_ = SendToView(view_, SCI_GETLINECOUNT);
            if (TakeSharedSplit()) {
                split_ = Split::kAgrees;
            } else if (SplitIntoStarts() && static_cast<size_t>(lineCount_) == Starts().size()) {
                split_ = Split::kAgrees;
                ShareSplit();
            } else {
                lines_.reset();
            }
            if (split_ == Split::kAgrees) UseSoughtPlaces();
        }
    }
    return split_ == Split::kAgrees;
}

// Only a table that agreed with its view's line count is ever shared.
bool LineReader::TakeSharedSplit() {
    if (sharedSplit.depth == 0 || !sharedSplit.lines) return false;
    if (sharedSplit.view != view_ || sharedSplit.bytes != bytes_ || sharedSplit.length != length_ ||
        sharedSplit.lineCount != lineCount_)
        return false;
    lines_ = sharedSplit.lines;
    return true;
}

void LineReader::ShareSplit() {
    if (sharedSplit.depth == 0) return;
    sharedSplit.view = view_;
    sharedSplit.bytes = bytes_;
    sharedSplit.length = length_;
    sharedSplit.lineCount = lineCount_;
    sharedSplit.lines = lines_;
}

// False when the table of line starts cannot be had: reading line by line
// needs none.
bool LineReader::SplitIntoStarts() {
    try {
        auto lines = std::make_shared<DocumentLines>();
        // The view's count sizes the table at once (a document has at most
        // one line more than it has bytes, whatever the view says).
        if (lineCount_ > 0) lines->starts.reserve(std::min(static_cast<size_t>(lineCount_), length_ + 1));
        lines->soughtTexts = TextsToFind(classes_, sharedSplit.depth > 0);
        lines->soughtPlaces.resize(lines->soughtTexts.size());
        std::vector<SoughtDuringSplit> sought;
        for (size_t i = 0; i < lines->soughtTexts.size(); ++i) {
            const std::string& text = lines->soughtTexts[i];
            sought.push_back({text.data(), text.size(), &lines->soughtPlaces[i]});
        }
        SplitLinesFinding(bytes_, length_, &lines->starts, sought.data(), sought.size());
        lines_ = std::move(lines);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void LineReader::UseSoughtPlaces() {
    soughtPlaces_ = nullptr;
    if (!classes_.everySoughtTextHolds) return;
    const DocumentLines& lines = *lines_;
    for (size_t i = 0; i < lines.soughtTexts.size(); ++i)
        if (lines.soughtTexts[i] == classes_.everySoughtTextHolds) soughtPlaces_ = &lines.soughtPlaces[i];
}

// The first place at or after `start`. Lines are mostly read in order, so
// the place wanted is mostly at or just after the last answer.
size_t LineReader::SoughtPlaceFrom(size_t start) {
    const std::vector<size_t>& places = *soughtPlaces_;
    if (soughtIndex_ > places.size() || (soughtIndex_ > 0 && places[soughtIndex_ - 1] >= start)) soughtIndex_ = 0;
    size_t index = soughtIndex_;
    for (int probe = 0; probe < 8 && index < places.size() && places[index] < start; ++probe) ++index;
    if (index < places.size() && places[index] < start) {
        index = static_cast<size_t>(
            std::lower_bound(places.begin() + static_cast<std::ptrdiff_t>(index), places.end(), start) - places.begin());
    }
    soughtIndex_ = index;
    return index < places.size() ? places[index] : kNoBytePosition;
}

char* LineReader::BufferFor(intptr_t length, size_t* size) {
    char* buffer = fixed_;
    *size = classes_.fixedBufferSize;
    if (length >= classes_.fixedBelow) {
        if (!heap_) heap_ = new (std::nothrow) char[classes_.heapBufferSize];
        if (!heap_) return nullptr;
        buffer = heap_;
        *size = classes_.heapBufferSize;
    }
    // The classes keep every line that is read well inside its buffer.
    if (length < 0 || static_cast<size_t>(length) >= *size) return nullptr;
    return buffer;
}

const char* LineReader::ReadByMessage(intptr_t line, intptr_t length) {
    size_t size = 0;
    char* buffer = BufferFor(length, &size);
    if (!buffer) return nullptr;
    memset(buffer, 0, size);
    SendToView(view_, SCI_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer));
    buffer[length] = '\0';
    return buffer;
}

// The document's bytes are not terminated per line: the copy is, and the
// callers see nothing beyond its terminator, so the buffer is not cleared.
const char* LineReader::CopyFromDocument(intptr_t line, intptr_t length) {
    size_t size = 0;
    char* buffer = BufferFor(length, &size);
    if (!buffer) return nullptr;
    size_t textLength = 0;
    const char* text = TextInDocument(line, length, &textLength);
    if (!text) return nullptr;
    memcpy(buffer, text, textLength);
    buffer[textLength] = '\0';
    return buffer;
}

// Where the text of `line` (`length` bytes, a length its class reads) stands
// in the document's bytes, and in `*textLength` its bytes up to the first
// NUL; a line without the sought text has none, or is null when its class
// leaves such lines unread.
const char* LineReader::TextInDocument(intptr_t line, intptr_t length, size_t* textLength) {
    *textLength = 0;
    if (length == 0) return bytes_;
    size_t start = Starts()[static_cast<size_t>(line)];
    if (!LineMayHoldSoughtText(start, start + static_cast<size_t>(length))) {
        return classes_.withoutSoughtText == LineWithoutSoughtText::kNotRead ? nullptr : bytes_ + start;
    }
    const char* text = bytes_ + start;
    size_t nul = FindBytes(text, static_cast<size_t>(length), 0, "", 1);   // the terminator of "" is the NUL sought
    *textLength = nul == kNoBytePosition ? static_cast<size_t>(length) : nul;
    return text;
}

bool LineReader::LineMayHoldSoughtText(size_t start, size_t end) {
    if (!classes_.everySoughtTextHolds) return true;
    size_t at = NextSoughtText(start);
    return at != kNoBytePosition && at + soughtLength_ <= end;
}

// The first place of the sought text at or after `start`. The answer is kept:
// a pass asks for the next line to read and then reads it, and both questions
// are answered by one search.
size_t LineReader::NextSoughtText(size_t start) {
    bool stale = !soughtKnown_ || start < soughtFrom_ || (soughtAt_ != kNoBytePosition && soughtAt_ < start);
    if (stale) {
        soughtFrom_ = start;
        soughtAt_ = soughtPlaces_ ? SoughtPlaceFrom(start)
                                  : FindBytes(bytes_, length_, start, classes_.everySoughtTextHolds, soughtLength_);
        soughtKnown_ = true;
    }
    return soughtAt_;
}
