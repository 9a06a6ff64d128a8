#include "text/line_reader.h"

#include "host/host.h"
#include "text/line_split.h"

#include <algorithm>
#include <new>
#include <string.h>

const LineLengthClasses kBookmarkLineClasses = {0, 520, 1400, 5000, 10000, "&<", LineWithoutSoughtText::kEmptyText};
const LineLengthClasses kMarkerLineClasses = {8, 499, 500, 5000, 10000, "://", LineWithoutSoughtText::kNotRead};

namespace {

// The storage of the last table of line starts, for the next reader: under
// Wine, a fresh table for 10^6 lines costs more to fault in than to fill.
// Only the storage is kept, never what it held; and only up to this many
// starts, so that a huge document does not keep its table after its pass.
const size_t kKeptStarts = size_t(1) << 21;
std::vector<size_t> keptStarts;

}  // namespace

LineReader::LineReader(HWND view, const LineLengthClasses& classes)
    : view_(view), classes_(classes), fixed_(new char[classes.fixedBufferSize]) {
    if (classes_.everySoughtTextHolds) soughtLength_ = strlen(classes_.everySoughtTextHolds);
}

LineReader::~LineReader() {
    delete[] fixed_;
    delete[] heap_;
    if (starts_.capacity() <= kKeptStarts && starts_.capacity() > keptStarts.capacity()) keptStarts.swap(starts_);
}

intptr_t LineReader::LineCount() {
    LinesFromBytes();
    if (lineCount_ < 0) lineCount_ = SendToView(view_, SCI_GETLINECOUNT);
    return lineCount_;
}

intptr_t LineReader::Length(intptr_t line) {
    if (split_ != Split::kAgrees) return SendToView(view_, SCI_LINELENGTH, static_cast<WPARAM>(line));
    // As the view answers for lines that do not exist.
    if (line < 0 || static_cast<size_t>(line) >= starts_.size()) return 0;
    size_t index = static_cast<size_t>(line);
    return static_cast<intptr_t>(LineEndPosition(starts_, length_, index) - starts_[index]);
}

intptr_t LineReader::NextLineToRead(intptr_t line) {
    if (split_ != Split::kAgrees || !classes_.everySoughtTextHolds || line < 0) return line;
    size_t index = static_cast<size_t>(line);
    if (index >= starts_.size()) return line;
    size_t at = SoughtTextFrom(starts_[index]);
    if (at == kNoBytePosition) return static_cast<intptr_t>(starts_.size());
    return static_cast<intptr_t>(LineOfPositionFrom(starts_, at, index));
}

bool LineReader::InReadClass(intptr_t length) const {
    return length >= classes_.notReadBelow && length < classes_.notReadFrom;
}

// From the bytes the line is copied and terminated; the callers see nothing
// beyond its terminator, so the buffer is not cleared.
const char* LineReader::Read(intptr_t line) {
    size_t textLength = 0;
    const char* text = ReadInPlace(line, &textLength);
    if (!text || split_ != Split::kAgrees) return text;
    size_t size = 0;
    char* buffer = BufferFor(Length(line), &size);
    memcpy(buffer, text, textLength);
    buffer[textLength] = '\0';
    return buffer;
}

// A line too long for its buffer, or whose heap buffer cannot be had, is
// not read, from the bytes as by message.
const char* LineReader::ReadInPlace(intptr_t line, size_t* textLength) {
    *textLength = 0;
    intptr_t length = Length(line);
    if (!InReadClass(length)) return nullptr;
    size_t size = 0;
    char* buffer = BufferFor(length, &size);
    if (!buffer) return nullptr;
    if (split_ == Split::kAgrees) return TextInBytes(line, length, textLength);
    memset(buffer, 0, size);
    SendToView(view_, SCI_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer));
    buffer[length] = '\0';
    *textLength = strlen(buffer);
    return buffer;
}

bool LineReader::FindLineHolding(const char* text, intptr_t* line) {
    if (!TakeBytes()) return false;
    const size_t textLength = strlen(text);
    size_t from = 0;
    for (;;) {
        size_t hit = FindBytes(text_, length_, from, text, textLength);
        if (hit == kNoBytePosition) {
            // No line can hold what the bytes do not hold, however the view
            // cuts them.
            *line = -1;
            return true;
        }
        if (!LinesFromBytes()) return false;
        // The hit counts when the line's own text holds it: not across the
        // line's end, not after a NUL, not in a line its class leaves unread.
        size_t candidate = LineOfPosition(starts_, hit);
        size_t candidateLength = 0;
        const char* candidateText = ReadInPlace(static_cast<intptr_t>(candidate), &candidateLength);
        if (candidateText && FindBytes(candidateText, candidateLength, 0, text, textLength) != kNoBytePosition) {
            *line = static_cast<intptr_t>(candidate);
            return true;
        }
        if (candidate + 1 >= starts_.size()) {
            *line = -1;
            return true;
        }
        from = starts_[candidate + 1];
    }
}

bool LineReader::TakeBytes() {
    if (bytes_ == Bytes::kNotAsked) {
        bytes_ = Bytes::kNotAtHand;
        const char* text = reinterpret_cast<const char*>(SendToView(view_, SCI_GETCHARACTERPOINTER));
        if (text) {
            intptr_t length = SendToView(view_, SCI_GETLENGTH);
            if (length >= 0) {
                text_ = text;
                length_ = static_cast<size_t>(length);
                bytes_ = Bytes::kAtHand;
            }
        }
    }
    return bytes_ == Bytes::kAtHand;
}

// Without the table of line starts (it cannot be had, or the view cuts its
// lines otherwise) the lines are read by message. The table's storage goes
// back to keptStarts when the reader ends.
bool LineReader::LinesFromBytes() {
    if (split_ == Split::kNotDone) {
        split_ = Split::kDisagrees;
        if (TakeBytes()) {
            lineCount_ = SendToView(view_, SCI_GETLINECOUNT);
            starts_.swap(keptStarts);
            try {
                // The view's count sizes the table at once (a document has at
                // most one line more than it has bytes, whatever the view says).
                if (lineCount_ > 0) starts_.reserve(std::min(static_cast<size_t>(lineCount_), length_ + 1));
                SplitLines(text_, length_, &starts_);
                if (static_cast<size_t>(lineCount_) == starts_.size()) split_ = Split::kAgrees;
            } catch (const std::bad_alloc&) {
            }
            if (split_ != Split::kAgrees) starts_.clear();
        }
    }
    return split_ == Split::kAgrees;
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

// Where the text of `line` (`length` bytes, a length its class reads) stands
// in the document's bytes, and in `*textLength` its bytes up to the first
// NUL; a line without the sought text has none, or is null when its class
// leaves such lines unread.
const char* LineReader::TextInBytes(intptr_t line, intptr_t length, size_t* textLength) {
    *textLength = 0;
    if (length == 0) return text_;   // the empty last line, or one past it
    const size_t start = starts_[static_cast<size_t>(line)];
    const char* text = text_ + start;
    if (classes_.everySoughtTextHolds) {
        size_t at = SoughtTextFrom(start);
        if (at == kNoBytePosition || at + soughtLength_ > start + static_cast<size_t>(length))
            return classes_.withoutSoughtText == LineWithoutSoughtText::kNotRead ? nullptr : text;
    }
    const char nul = '\0';
    size_t end = FindBytes(text, static_cast<size_t>(length), 0, &nul, 1);
    *textLength = end == kNoBytePosition ? static_cast<size_t>(length) : end;
    return text;
}

size_t LineReader::SoughtTextFrom(size_t start) {
    bool stale = !soughtKnown_ || start < soughtFrom_ || (soughtAt_ != kNoBytePosition && soughtAt_ < start);
    if (stale) {
        soughtFrom_ = start;
        soughtAt_ = FindBytes(text_, length_, start, classes_.everySoughtTextHolds, soughtLength_);
        soughtKnown_ = true;
    }
    return soughtAt_;
}
