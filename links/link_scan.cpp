#include "links/link_scan.h"

#include <string.h>

namespace {

const char kLowerPrefix[] = "file://";
const char kUpperPrefix[] = "FILE://";

unsigned char ByteAt(const char* text, size_t at) { return static_cast<unsigned char>(text[at]); }

bool IsPrefixAt(const char* text, size_t length, size_t at) {
    if (at + kLinkPrefixLength > length) return false;
    return memcmp(text + at, kLowerPrefix, kLinkPrefixLength) == 0 ||
           memcmp(text + at, kUpperPrefix, kLinkPrefixLength) == 0;
}

// The start of the rightmost prefix that begins a character and ends at or
// before `limit`, or `limit` itself when there is none.
size_t FindRightmostPrefix(const char* text, size_t limit, LeadByteTest isLeadByte) {
    size_t found = limit;
    for (size_t at = 0; at < limit; at += CharacterLength(text, limit, at, isLeadByte)) {
        if (IsPrefixAt(text, limit, at)) found = at;
    }
    return found;
}

bool HoldsNulOrDetectionTerminator(const char* text, size_t from, size_t to, LeadByteTest isLeadByte) {
    for (size_t at = from; at < to; at += CharacterLength(text, to, at, isLeadByte)) {
        unsigned char byte = ByteAt(text, at);
        if (byte == '\0' || IsDetectionTerminator(byte)) return true;
    }
    return false;
}

// The end of the link whose first character starts at text[first]. The first
// character always belongs to the link; every later one ends it when it is a
// link terminator not followed by "/", and so does the end of the text.
size_t FindLinkEnd(const char* text, size_t end, size_t first, LeadByteTest isLeadByte) {
    if (first >= end) return first;
    for (size_t next = first + CharacterLength(text, end, first, isLeadByte); next < end;
         next += CharacterLength(text, end, next, isLeadByte)) {
        bool slashFollows = next + 1 < end && text[next + 1] == '/';
        if (IsLinkTerminator(ByteAt(text, next)) && !slashFollows) return next;
    }
    return end;
}

// The first "@" that begins a character in text[from, to), or `to`.
size_t FindTargetSign(const char* text, size_t from, size_t to, LeadByteTest isLeadByte) {
    for (size_t at = from; at < to; at += CharacterLength(text, to, at, isLeadByte)) {
        if (text[at] == '@') return at;
    }
    return to;
}

// A target ends at its first space or, when it holds none, at its first tab.
std::string CutTarget(const char* start, size_t length) {
    std::string target(start, length);
    size_t cut = target.find(' ');
    if (cut == std::string::npos) cut = target.find('\t');
    if (cut != std::string::npos) target.resize(cut);
    return target;
}

}  // namespace

bool IsDetectionTerminator(unsigned char byte) {
    return byte != '\0' && strchr("*?\"<>|\r\n", byte) != nullptr;
}

bool IsLinkTerminator(unsigned char byte) {
    return byte != '\0' && strchr(":*?\"<>|\r\n\v", byte) != nullptr;
}

ByteRange DetectionRange(intptr_t caret) {
    if (caret < 0) caret = 0;
    ByteRange range = {caret > kDetectionReach ? caret - kDetectionReach : 0, caret};
    return range;
}

ByteRange ExtractionRange(intptr_t caret, intptr_t documentLength) {
    if (documentLength < 0) documentLength = 0;
    if (caret < 0) caret = 0;
    if (caret > documentLength) caret = documentLength;
    ByteRange range;
    range.start = caret > kExtractionReach ? caret - kExtractionReach : 0;
    range.end = documentLength - caret > kExtractionReach ? caret + kExtractionReach : documentLength;
    return range;
}

ByteRange WithLookBack(ByteRange window, LeadByteTest isLeadByte) {
    if (!isLeadByte || window.start <= 0) return window;
    const intptr_t reach = static_cast<intptr_t>(kBoundaryLookBack);
    ByteRange fetched = {window.start > reach ? window.start - reach : 0, window.end};
    return fetched;
}

size_t WindowStartIn(const char* fetched, ByteRange fetchedRange, ByteRange window, LeadByteTest isLeadByte) {
    if (!fetched || window.start < fetchedRange.start || window.end < window.start) return 0;
    size_t lookBack = static_cast<size_t>(window.start - fetchedRange.start);
    size_t windowLength = static_cast<size_t>(window.end - window.start);
    return lookBack + SkipToCharacterStart(fetched, lookBack, fetchedRange.start == 0, fetched + lookBack,
                                           windowLength, isLeadByte);
}

bool HasLinkBeforeCaret(const char* before, size_t length, LeadByteTest isLeadByte) {
    if (!before) return false;
    size_t textLength = strnlen(before, length);
    if (textLength < 2) return false;
    // The rightmost prefix counts, unless a terminator follows it.
    bool onLink = false;
    for (size_t at = 0; at < textLength; at += CharacterLength(before, textLength, at, isLeadByte)) {
        if (IsPrefixAt(before, textLength, at)) {
            onLink = true;
        } else if (IsDetectionTerminator(ByteAt(before, at))) {
            onLink = false;
        }
    }
    return onLink;
}

bool ExtractLinkAtCaret(const char* text, size_t length, size_t caret, LeadByteTest isLeadByte, LinkText* link) {
    if (!text || !link || caret > length) return false;
    size_t prefix = FindRightmostPrefix(text, caret, isLeadByte);
    if (prefix == caret) return false;
    size_t first = prefix + kLinkPrefixLength;
    if (HoldsNulOrDetectionTerminator(text, first, caret, isLeadByte)) return false;

    size_t textEnd = first + strnlen(text + first, length - first);
    size_t linkEnd = FindLinkEnd(text, textEnd, first, isLeadByte);

    const char* start = text + first;
    size_t linkLength = linkEnd - first;
    size_t sign = FindTargetSign(text, first, linkEnd, isLeadByte);
    if (sign < linkEnd) {
        size_t pathLength = sign - first;
        size_t afterAt = linkLength - pathLength - 1;
        link->path.assign(start, pathLength);
        link->target = CutTarget(start + pathLength + 1, afterAt < kLinkTargetMaxBytes ? afterAt : kLinkTargetMaxBytes);
    } else {
        link->path.assign(start, linkLength);
        link->target.clear();
    }
    return true;
}
