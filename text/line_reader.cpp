#include "text/line_reader.h"

#include "plugin/host.h"

#include <new>
#include <string.h>

const LineLengthClasses kBookmarkLineClasses = {0, 520, 1400, 5000, 10000};
const LineLengthClasses kMarkerLineClasses = {8, 499, 500, 5000, 10000};

LineReader::LineReader(HWND view, const LineLengthClasses& classes)
    : view_(view), classes_(classes), fixed_(new char[classes.fixedBufferSize]) {}

LineReader::~LineReader() {
    delete[] fixed_;
    delete[] heap_;
}

intptr_t LineReader::LineCount() {
    if (lineCount_ < 0) lineCount_ = SendToView(view_, SCI_GETLINECOUNT);
    return lineCount_;
}

intptr_t LineReader::Length(intptr_t line) {
    return SendToView(view_, SCI_LINELENGTH, static_cast<WPARAM>(line));
}

const char* LineReader::Read(intptr_t line) {
    intptr_t length = Length(line);
    if (length < classes_.notReadBelow || length >= classes_.notReadFrom) return nullptr;
    char* buffer = fixed_;
    size_t size = classes_.fixedBufferSize;
    if (length >= classes_.fixedBelow) {
        if (!heap_) heap_ = new (std::nothrow) char[classes_.heapBufferSize];
        if (!heap_) return nullptr;
        buffer = heap_;
        size = classes_.heapBufferSize;
    }
    // The classes keep every line that is read well inside its buffer.
    if (length < 0 || static_cast<size_t>(length) >= size) return nullptr;
    memset(buffer, 0, size);
    SendToView(view_, SCI_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer));
    buffer[length] = '\0';
    return buffer;
}
