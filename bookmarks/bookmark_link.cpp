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

// The bytes right before `from` that place the character at `from`: read
// backwards until a read holds a byte that is not a lead byte, the
// document's start or kBoundaryLookBack bytes. `fromDocumentStart` tells
// whether they reach the document's start.
std::string ReadLookBack(LinkTextSource& source, intptr_t from, LeadByteTest isLeadByte, bool* fromDocumentStart) {
    std::string lookBack;
    intptr_t start = from;
    while (start > 0 && lookBack.size() < kBoundaryLookBack) {
        intptr_t room = static_cast<intptr_t>(kBoundaryLookBack - lookBack.size());
        intptr_t piece = std::min(std::min(room, kBookmarkLinkWindow), start);
        char bytes[kBookmarkLinkBufferSize];
        memset(bytes, 0, sizeof bytes);
        size_t copied = CopiedLength(source.ReadRange(start - piece, start, bytes), start - piece, start);
        if (copied != static_cast<size_t>(piece)) break;   // a short read places nothing
        lookBack.insert(0, bytes, copied);
        start -= piece;
        if (TrailingLeadBytes(bytes, copied, isLeadByte) < copied) break;
    }
    *fromDocumentStart = start == 0;
    return lookBack;
}

// How many of the `length` bytes read from `from` on belong to a character
// that starts before them.
size_t SkipIntoWindow(LinkTextSource& source, intptr_t from, const char* window, size_t length,
                      LeadByteTest isLeadByte) {
    if (!isLeadByte) return 0;
    bool fromDocumentStart = false;
    std::string lookBack = ReadLookBack(source, from, isLeadByte, &fromDocumentStart);
    return SkipToCharacterStart(lookBack.data(), lookBack.size(), fromDocumentStart, window, length, isLeadByte);
}

}  // namespace

intptr_t FindBookmarkLinkStart(const char* before, size_t length, LeadByteTest isLeadByte) {
    if (!before) return -1;
    intptr_t start = -1;
    for (size_t at = 0; at < length; at += CharacterLength(before, length, at, isLeadByte)) {
        char byte = before[at];
        if (byte == '@') {
            start = static_cast<intptr_t>(at);
        } else if (IsStopCharacter(byte)) {
            start = -1;
        }
    }
    return start;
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

bool ExtractBookmarkLinkAt(LinkTextSource& source, intptr_t caret, LeadByteTest isLeadByte, std::string* name) {
    if (caret < 0) return false;
    char before[kBookmarkLinkBufferSize];
    memset(before, 0, sizeof before);
    intptr_t from = std::max<intptr_t>(caret - kBookmarkLinkWindow, 0);
    size_t length = CopiedLength(source.ReadRange(from, caret, before), from, caret);
    size_t skip = length > 0 ? SkipIntoWindow(source, from, before, length, isLeadByte) : 0;
    intptr_t found = FindBookmarkLinkStart(before + skip, length - skip, isLeadByte);
    if (found < 0) return false;
    intptr_t at = found + static_cast<intptr_t>(skip);

    intptr_t start = std::max<intptr_t>(caret - static_cast<intptr_t>(length) + at, 0);
    intptr_t end = std::min(start + kBookmarkLinkWindow, source.DocumentLength());
    char after[kBookmarkLinkBufferSize];
    memset(after, 0, sizeof after);
    size_t afterLength = 0;
    if (end > start) afterLength = CopiedLength(source.ReadRange(start, end, after), start, end);
    if (name) *name = CutBookmarkLinkName(after, afterLength);
    return true;
}
