#include "text/line_reader.h"

#include "plugin/host.h"
#include "text/line_split.h"

#include <algorithm>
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
    std::shared_ptr<const std::vector<size_t>> starts;
};

SharedSplit sharedSplit;

void DropSharedSplit() {
    sharedSplit.starts.reset();
    sharedSplit.view = nullptr;
    sharedSplit.bytes = nullptr;
    sharedSplit.length = 0;
    sharedSplit.lineCount = -1;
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

const char* LineReader::Read(intptr_t line) {
    intptr_t length = Length(line);
    if (length < classes_.notReadBelow || length >= classes_.notReadFrom) return nullptr;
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
    if (length < classes_.notReadBelow || length >= classes_.notReadFrom) return nullptr;
    // The same answers as a copy: a line too long for its buffer, or whose
    // heap buffer cannot be had, is not read either.
    size_t size = 0;
    char* buffer = BufferFor(length, &size);
    if (!buffer) return nullptr;
    if (length == 0) return bytes_;
    size_t start = Starts()[static_cast<size_t>(line)];
    if (!LineMayHoldSoughtText(start, start + static_cast<size_t>(length))) {
        return classes_.withoutSoughtText == LineWithoutSoughtText::kNotRead ? nullptr : bytes_ + start;
    }
    const char* text = bytes_ + start;
    const void* nul = memchr(text, '\0', static_cast<size_t>(length));
    *textLength = nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : static_cast<size_t>(length);
    return text;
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
                starts_.reset();
            }
        }
    }
    return split_ == Split::kAgrees;
}

// Only a table that agreed with its view's line count is ever shared.
bool LineReader::TakeSharedSplit() {
    if (sharedSplit.depth == 0 || !sharedSplit.starts) return false;
    if (sharedSplit.view != view_ || sharedSplit.bytes != bytes_ || sharedSplit.length != length_ ||
        sharedSplit.lineCount != lineCount_)
        return false;
    starts_ = sharedSplit.starts;
    return true;
}

void LineReader::ShareSplit() {
    if (sharedSplit.depth == 0) return;
    sharedSplit.view = view_;
    sharedSplit.bytes = bytes_;
    sharedSplit.length = length_;
    sharedSplit.lineCount = lineCount_;
    sharedSplit.starts = starts_;
}

// False when the table of line starts cannot be had: reading line by line
// needs none.
bool LineReader::SplitIntoStarts() {
    try {
        auto starts = std::make_shared<std::vector<size_t>>();
        // The view's count sizes the table at once (a document has at most
        // one line more than it has bytes, whatever the view says).
        if (lineCount_ > 0) starts->reserve(std::min(static_cast<size_t>(lineCount_), length_ + 1));
        SplitLines(bytes_, length_, starts.get());
        starts_ = std::move(starts);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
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
    buffer[0] = '\0';
    if (length == 0) return buffer;
    size_t start = Starts()[static_cast<size_t>(line)];
    if (!LineMayHoldSoughtText(start, start + static_cast<size_t>(length))) {
        return classes_.withoutSoughtText == LineWithoutSoughtText::kNotRead ? nullptr : buffer;
    }
    memcpy(buffer, bytes_ + start, static_cast<size_t>(length));
    buffer[length] = '\0';
    return buffer;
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
        soughtAt_ = FindBytes(bytes_, length_, start, classes_.everySoughtTextHolds, soughtLength_);
        soughtKnown_ = true;
    }
    return soughtAt_;
}
