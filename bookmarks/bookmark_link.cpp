#include "bookmarks/bookmark_link.h"

#include <string.h>

#include <algorithm>

namespace {

bool IsStopCharacter(char byte) {
    return byte == '\v' || byte == '\t' || byte == '\r' || byte == '\n' || byte == ' ';
}

// What a source copied, kept inside the range asked for.
size_t CopiedLength(intptr_t copied, intptr_t from, intptr_t to) {
    if (copied <= 0) return 0;
    return static_cast<size_t>(std::min(copied, to - from));
}

}  // namespace

intptr_t FindBookmarkLinkStart(const char* before, size_t length) {
    if (!before) return -1;
    for (size_t i = length; i > 0; --i) {
        char byte = before[i - 1];
        if (byte == '@') return static_cast<intptr_t>(i - 1);
        if (IsStopCharacter(byte)) return -1;
    }
    return -1;
}

std::string CutBookmarkLinkName(const char* after, size_t length) {
    std::string name;
    if (!after) return name;
    for (size_t i = 1; i < length; ++i) {
        char byte = after[i];
        if (byte == '\0' || IsStopCharacter(byte)) break;
        name.push_back(byte);
    }
    return name;
}

bool ExtractBookmarkLinkAt(LinkTextSource& source, intptr_t caret, std::string* name) {
    if (caret < 0) return false;
    char before[kBookmarkLinkBufferSize];
    memset(before, 0, sizeof before);
    intptr_t from = std::max<intptr_t>(caret - kBookmarkLinkWindow, 0);
    size_t length = CopiedLength(source.ReadRange(from, caret, before), from, caret);
    intptr_t at = FindBookmarkLinkStart(before, length);
    if (at < 0) return false;

    intptr_t start = std::max<intptr_t>(caret - static_cast<intptr_t>(length) + at, 0);
    intptr_t end = std::min(start + kBookmarkLinkWindow, source.DocumentLength());
    char after[kBookmarkLinkBufferSize];
    memset(after, 0, sizeof after);
    size_t afterLength = 0;
    if (end > start) afterLength = CopiedLength(source.ReadRange(start, end, after), start, end);
    if (name) *name = CutBookmarkLinkName(after, afterLength);
    return true;
}
