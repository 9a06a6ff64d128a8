#include "links/link_scan.h"

#include <string.h>

namespace {

const char kLowerPrefix[] = "file://";
const char kUpperPrefix[] = "FILE://";

bool IsPrefixAt(const char* text, size_t length, size_t at) {
    if (at + kLinkPrefixLength > length) return false;
    return memcmp(text + at, kLowerPrefix, kLinkPrefixLength) == 0 ||
           memcmp(text + at, kUpperPrefix, kLinkPrefixLength) == 0;
}

// The start of the rightmost prefix that ends at or before `limit`, or
// `limit` itself when there is none.
size_t FindRightmostPrefix(const char* text, size_t limit) {
    if (limit < kLinkPrefixLength) return limit;
    for (size_t at = limit - kLinkPrefixLength + 1; at-- > 0;) {
        if (IsPrefixAt(text, limit, at)) return at;
    }
    return limit;
}

bool HoldsNulOrDetectionTerminator(const char* text, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == '\0' || IsDetectionTerminator(byte)) return true;
    }
    return false;
}

// The end of the link whose first byte is text[first]. The first byte always
// belongs to the link; every later byte ends it when it is a link terminator
// not followed by "/", and so does the end of the text.
size_t FindLinkEnd(const char* text, size_t end, size_t first) {
    if (first >= end) return first;
    for (size_t next = first + 1; next < end; ++next) {
        bool slashFollows = next + 1 < end && text[next + 1] == '/';
        if (IsLinkTerminator(static_cast<unsigned char>(text[next])) && !slashFollows) return next;
    }
    return end;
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

bool HasLinkBeforeCaret(const char* before, size_t length) {
    if (!before) return false;
    size_t textLength = strnlen(before, length);
    if (textLength < 2) return false;
    // From the caret backwards: a terminator seen before any prefix ends the search.
    for (size_t i = textLength - 1; i-- > 0;) {
        if (IsDetectionTerminator(static_cast<unsigned char>(before[i + 1]))) return false;
        if (IsPrefixAt(before, textLength, i)) return true;
    }
    return false;
}

bool ExtractLinkAtCaret(const char* text, size_t length, size_t caret, LinkText* link) {
    if (!text || !link || caret > length) return false;
    size_t prefix = FindRightmostPrefix(text, caret);
    if (prefix == caret) return false;
    size_t first = prefix + kLinkPrefixLength;
    if (HoldsNulOrDetectionTerminator(text, first, caret)) return false;

    size_t textEnd = first + strnlen(text + first, length - first);
    size_t linkEnd = FindLinkEnd(text, textEnd, first);

    const char* start = text + first;
    size_t linkLength = linkEnd - first;
    const void* at = memchr(start, '@', linkLength);
    if (at) {
        size_t pathLength = static_cast<const char*>(at) - start;
        size_t afterAt = linkLength - pathLength - 1;
        link->path.assign(start, pathLength);
        link->target = CutTarget(start + pathLength + 1, afterAt < kLinkTargetMaxBytes ? afterAt : kLinkTargetMaxBytes);
    } else {
        link->path.assign(start, linkLength);
        link->target.clear();
    }
    return true;
}
