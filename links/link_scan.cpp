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

// How the scan of a link ended.
struct LinkRun {
    size_t end;            // the link is text[first, end)
    size_t pathEnd;        // before its line: the path (and target) end here
    int32_t line;          // 0: none
    int32_t column;        // 0: none
    bool reachedTextEnd;   // the end was decided by the end of the text
};

// The number of ASCII digits from text[at] on, counting no further than
// kLongestLinkNumber + 1.
size_t DigitRun(const char* text, size_t end, size_t at) {
    size_t count = 0;
    while (at + count < end && count <= kLongestLinkNumber && text[at + count] >= '0' && text[at + count] <= '9')
        ++count;
    return count;
}

// Numbers count from 1; a written 0 counts as 1.
int32_t NumberOf(const char* digits, size_t count) {
    int32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value * 10 + (digits[i] - '0');
    return value < 1 ? 1 : value;
}

// A number after the colon at text[colon]: its digit count, 0 when the colon
// is followed by no number (none, or one too long).
size_t NumberAfter(const char* text, size_t end, size_t colon, bool* reachedTextEnd) {
    size_t digits = DigitRun(text, end, colon + 1);
    if (digits == 0 || digits > kLongestLinkNumber) return 0;
    // Digits up to the end of the text may go on beyond it.
    if (colon + 1 + digits >= end) *reachedTextEnd = true;
    return digits;
}

// A colon that ends the path may name a line, and a second one a column:
// the link then ends right after the last digit.
void ReadLineAndColumn(const char* text, size_t end, LinkRun* run) {
    size_t colon = run->end;
    size_t digits = NumberAfter(text, end, colon, &run->reachedTextEnd);
    if (digits == 0) return;
    run->line = NumberOf(text + colon + 1, digits);
    run->pathEnd = colon;
    run->end = colon + 1 + digits;
    if (run->end >= end || text[run->end] != ':') return;
    if (run->end + 1 >= end) {
        run->reachedTextEnd = true;
        return;
    }
    colon = run->end;
    digits = NumberAfter(text, end, colon, &run->reachedTextEnd);
    if (digits == 0) return;
    run->column = NumberOf(text + colon + 1, digits);
    run->end = colon + 1 + digits;
}

// The link whose first character starts at text[first]. The first character
// always belongs to the link; every later one ends it when it is a link
// terminator not followed by "/" (a colon, by "/" or "\"), and so does the
// end of the text. A colon before any "@" may add a line and a column.
LinkRun ScanLink(const char* text, size_t end, size_t first, LeadByteTest isLeadByte) {
    LinkRun run = {end, end, 0, 0, true};
    if (first >= end) return run;
    bool afterSign = text[first] == '@';
    for (size_t next = first + CharacterLength(text, end, first, isLeadByte); next < end;
         next += CharacterLength(text, end, next, isLeadByte)) {
        unsigned char byte = ByteAt(text, next);
        if (byte == '@') afterSign = true;
        if (!IsLinkTerminator(byte)) continue;
        run.end = run.pathEnd = next;
        run.reachedTextEnd = next + 1 >= end;
        if (run.reachedTextEnd) return run;
        char following = text[next + 1];
        if (following == '/' || (byte == ':' && following == '\\')) continue;
        if (byte == ':' && !afterSign) ReadLineAndColumn(text, end, &run);
        return run;
    }
    run.end = end;
    run.pathEnd = end;
    run.reachedTextEnd = true;
    return run;
}

// "/", an ASCII letter, ":" and "/" or "\": the standard form's absolute path.
bool IsStandardFormPath(const std::string& path) {
    if (path.size() < 4 || path[0] != '/' || path[2] != ':' || (path[3] != '/' && path[3] != '\\')) return false;
    char letter = path[1];
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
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

bool IsLinkPrefixInAnyCaseAt(const char* text, size_t length, size_t at) {
    if (at + kLinkPrefixLength > length) return false;
    for (size_t i = 0; i < kLinkPrefixLength; ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kLowerPrefix[i]) return false;
    }
    return true;
}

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
    LinkRun run = ScanLink(text, textEnd, first, isLeadByte);
    size_t linkEnd = run.pathEnd;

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
    link->line = run.line;
    link->column = run.line > 0 ? run.column : 0;
    // A NUL ends the text for good; the end of the given bytes may not be the document's.
    link->reachesTextEnd = run.reachedTextEnd && textEnd == length;
    link->pathReachesTextEnd = link->reachesTextEnd && sign >= linkEnd && run.line == 0;
    link->pathStart = first;
    link->end = sign < linkEnd ? sign + 1 + link->target.size() : run.end;
    link->standardForm = IsStandardFormPath(link->path);
    if (link->standardForm) {
        link->path.erase(0, 1);
        link->pathStart += 1;
    }
    return true;
}

namespace {

// The ideographic space and ，。、；：）】」』》！？ in each code page.
const char* const kGbkMarks[] = {"\xA1\xA1", "\xA3\xAC", "\xA1\xA3", "\xA1\xA2", "\xA3\xBB",
                                 "\xA3\xBA", "\xA3\xA9", "\xA1\xBF", "\xA1\xB9", "\xA1\xBB",
                                 "\xA1\xB7", "\xA3\xA1", "\xA3\xBF"};
const char* const kUtf8Marks[] = {"\xE3\x80\x80", "\xEF\xBC\x8C", "\xE3\x80\x82", "\xE3\x80\x81",
                                  "\xEF\xBC\x9B", "\xEF\xBC\x9A", "\xEF\xBC\x89", "\xE3\x80\x91",
                                  "\xE3\x80\x8D", "\xE3\x80\x8F", "\xE3\x80\x8B", "\xEF\xBC\x81",
                                  "\xEF\xBC\x9F"};

bool IsBlankAt(const std::string& path, size_t at, MarkBytes marks) {
    if (at >= path.size()) return true;
    if (path[at] == ' ' || path[at] == '\t') return true;
    if (marks == MarkBytes::Gbk) return path.compare(at, 2, kGbkMarks[0]) == 0;
    if (marks == MarkBytes::Utf8) return path.compare(at, 3, kUtf8Marks[0]) == 0;
    return false;
}

bool IsFullWidthMarkAt(const std::string& path, size_t at, MarkBytes marks) {
    if (marks == MarkBytes::Gbk) {
        for (const char* mark : kGbkMarks)
            if (path.compare(at, 2, mark) == 0) return true;
    } else if (marks == MarkBytes::Utf8) {
        for (const char* mark : kUtf8Marks)
            if (path.compare(at, 3, mark) == 0) return true;
    }
    return false;
}

bool EndsPathAt(const std::string& path, size_t at, MarkBytes marks) {
    char c = path[at];
    if (c == '.') return IsBlankAt(path, at + 1, marks);
    if (strchr(" \t,;)]}'\">", c) != nullptr && c != '\0') return true;
    return IsFullWidthMarkAt(path, at, marks);
}

}  // namespace

MarkBytes MarkBytesOfCodePage(unsigned codePage) {
    if (codePage == 936) return MarkBytes::Gbk;
    if (codePage == 65001) return MarkBytes::Utf8;
    return MarkBytes::AsciiOnly;
}

std::vector<size_t> PathEnds(const LinkText& link, MarkBytes marks, LeadByteTest isLeadByte) {
    std::vector<size_t> ends;
    const std::string& path = link.path;
    if (path.empty()) return ends;
    const char* text = path.data();
    for (size_t at = CharacterLength(text, path.size(), 0, isLeadByte); at < path.size();
         at += CharacterLength(text, path.size(), at, isLeadByte)) {
        if (EndsPathAt(path, at, marks)) ends.push_back(at);
    }
    return ends;
}

LinkCut ChooseLinkCut(const LinkText& link, size_t clicked, bool textEndsDocument, MarkBytes marks,
                      LeadByteTest isLeadByte, const std::function<bool(size_t length)>& namesSomething) {
    std::vector<size_t> cuts = PathEnds(link, marks, isLeadByte);
    const size_t whole = link.path.size();
    if (!link.pathReachesTextEnd || textEndsDocument) cuts.push_back(whole);
    LinkCut cut;
    if (cuts.empty()) return cut;
    auto endOf = [&](size_t length) { return length == whole ? link.end : link.pathStart + length; };
    for (size_t i = cuts.size(); i-- > 0 && endOf(cuts[i]) >= clicked;) {
        if (namesSomething && namesSomething(cuts[i])) {
            cut.verdict = CutVerdict::Open;
            cut.length = cuts[i];
            cut.whole = cuts[i] == whole;
            cut.named = true;
            return cut;
        }
    }
    if (endOf(cuts[0]) < clicked) {
        cut.verdict = CutVerdict::LaterWord;
        return cut;
    }
    cut.verdict = CutVerdict::Open;
    cut.length = cuts[0];
    cut.whole = cuts[0] == whole;
    return cut;
}
