// The character walk of the scanners against a reference that decodes GBK
// byte by byte from the document's start: the window starts, the detection,
// the extraction and the bookmark link's "@" in a code-page-936 view.
#include "bookmarks/bookmark_link.h"
#include "links/link_scan.h"
#include "text/characters.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

bool Gbk(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

[[noreturn]] void Fail() { __builtin_trap(); }

// Where each character of the document starts (1) or not (0), decoded from
// its first byte: a byte 0x81-0xFE followed by one of 0x40-0x7E or 0x80-0xFE
// is one character.
typedef std::vector<unsigned char> Starts;

void DecodeStarts(const std::string& doc, Starts* table) {
    Starts& starts = *table;
    starts.assign(doc.size() + 1, 0);
    size_t at = 0;
    while (at < doc.size()) {
        starts[at] = 1;
        unsigned char lead = static_cast<unsigned char>(doc[at]);
        unsigned char next = at + 1 < doc.size() ? static_cast<unsigned char>(doc[at + 1]) : 0;
        bool pair = lead >= 0x81 && lead <= 0xFE && at + 1 < doc.size() &&
                    ((next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFE));
        at += pair ? 2 : 1;
    }
    starts[doc.size()] = 1;
}

bool PrefixAt(const std::string& doc, size_t at, size_t limit) {
    if (at + 7 > limit || (doc[at] != 'f' && doc[at] != 'F')) return false;
    return doc.compare(at, 7, "file://") == 0 || doc.compare(at, 7, "FILE://") == 0;
}

bool IsStop(char byte) { return byte == '\v' || byte == '\t' || byte == '\r' || byte == '\n' || byte == ' '; }

// Both walk back from the window's end, so that "no such character after p"
// is known at each p from the characters already passed: one step a byte.
bool ReferenceDetect(const Starts& starts, const std::string& doc, size_t from, size_t caret) {
    size_t end = from + strnlen(doc.data() + from, caret - from);
    bool terminatorAfter = false;
    for (size_t p = end; p-- > from;) {
        if (!starts[p]) continue;
        if (!terminatorAfter && PrefixAt(doc, p, end)) return true;
        if (IsDetectionTerminator(static_cast<unsigned char>(doc[p]))) terminatorAfter = true;
    }
    return false;
}

intptr_t ReferenceAtSign(const Starts& starts, const std::string& doc, size_t from, size_t caret) {
    for (size_t p = caret; p-- > from;) {
        if (!starts[p]) continue;
        if (doc[p] == '@') return static_cast<intptr_t>(p);
        // A stop between the caret and any earlier "@".
        if (IsStop(doc[p])) return -1;
    }
    return -1;
}

bool ReferenceExtract(const Starts& starts, const std::string& doc, size_t from, size_t caret,
                      size_t to, LinkText* link) {
    size_t prefix = caret;
    for (size_t p = from; p < caret; ++p)
        if (starts[p] && PrefixAt(doc, p, caret)) prefix = p;
    if (prefix == caret) return false;
    size_t first = prefix + 7;
    for (size_t q = first; q < caret; ++q)
        if (starts[q] && (doc[q] == '\0' || IsDetectionTerminator(static_cast<unsigned char>(doc[q])))) return false;
    size_t textEnd = first + strnlen(doc.data() + first, to - first);
    size_t linkEnd = textEnd;
    bool afterSign = first < textEnd && doc[first] == '@';
    for (size_t q = first + 1; q < textEnd; ++q) {
        if (!starts[q]) continue;
        if (doc[q] == '@') afterSign = true;
        char next = q + 1 < textEnd ? doc[q + 1] : '\0';
        if (IsLinkTerminator(static_cast<unsigned char>(doc[q])) && next != '/' && !(doc[q] == ':' && next == '\\')) {
            linkEnd = q;
            break;
        }
    }
    // A line: 1 to 9 digits after a colon that comes before any "@".
    link->line = 0;
    if (linkEnd < textEnd && doc[linkEnd] == ':' && !afterSign) {
        size_t digits = 0;
        while (linkEnd + 1 + digits < textEnd && digits < 10 && doc[linkEnd + 1 + digits] >= '0' &&
               doc[linkEnd + 1 + digits] <= '9')
            ++digits;
        if (digits >= 1 && digits <= 9) link->line = std::max(1, atoi(doc.substr(linkEnd + 1, digits).c_str()));
    }
    size_t sign = linkEnd;
    for (size_t q = first; q < linkEnd; ++q)
        if (starts[q] && doc[q] == '@') {
            sign = q;
            break;
        }
    link->path = doc.substr(first, sign - first);
    link->target.clear();
    if (sign < linkEnd) {
        std::string target = doc.substr(sign + 1, std::min(linkEnd - sign - 1, kLinkTargetMaxBytes));
        size_t cut = target.find(' ');
        if (cut == std::string::npos) cut = target.find('\t');
        link->target = target.substr(0, cut);
    }
    const std::string& path = link->path;
    if (path.size() >= 4 && path[0] == '/' && ((path[1] | 0x20) >= 'a' && (path[1] | 0x20) <= 'z') && path[2] == ':' &&
        (path[3] == '/' || path[3] == '\\'))
        link->path.erase(0, 1);
    return true;
}

bool IsGbkMarkAt(const std::string& doc, size_t at, size_t end) {
    static const char* const marks[] = {"\xA1\xA1", "\xA3\xAC", "\xA1\xA3", "\xA1\xA2", "\xA3\xBB",
                                        "\xA3\xBA", "\xA3\xA9", "\xA1\xBF", "\xA1\xB9", "\xA1\xBB",
                                        "\xA1\xB7", "\xA3\xA1", "\xA3\xBF"};
    if (at + 2 > end) return false;
    for (const char* mark : marks)
        if (doc.compare(at, 2, mark) == 0) return true;
    return false;
}

// Where the path of `length` bytes at doc[at] may end, from the decoded
// character starts: before a blank, a closing ASCII mark, a dot before a
// blank or the path's end, or a full-width mark.
std::vector<size_t> ReferenceEnds(const Starts& starts, const std::string& doc, size_t at, size_t length) {
    std::vector<size_t> ends;
    const size_t end = at + length;
    size_t first = at + 1;
    while (first < end && !starts[first]) ++first;
    for (size_t q = first; q < end; ++q) {
        if (!starts[q]) continue;
        const char c = doc[q];
        bool blankAfter = q + 1 >= end || doc[q + 1] == ' ' || doc[q + 1] == '\t' ||
                          (starts[q + 1] && doc.compare(q + 1, 2, "\xA1\xA1") == 0 && q + 3 <= end);
        if ((c == '.' && blankAfter) || (c != '.' && c != '\0' && strchr(" \t,;)]}'\">", c)) || IsGbkMarkAt(doc, q, end))
            ends.push_back(q - at);
    }
    return ends;
}

// Whether the look-back before `windowStart` places the window's first
// character for certain: it holds a byte that is no lead byte, or it begins
// the document.
bool Anchored(const std::string& doc, size_t lookBackStart, size_t windowStart) {
    if (lookBackStart == 0) return true;
    for (size_t q = lookBackStart; q < windowStart; ++q)
        if (!Gbk(static_cast<unsigned char>(doc[q]))) return true;
    return false;
}

// The window [start, end) with `lookBack` bytes before it: where the walk
// starts, checked against the decoded starts.
size_t CheckedWindowStart(const Starts& starts, const std::string& doc, size_t start, size_t end,
                          size_t lookBack) {
    size_t lookBackStart = start - std::min(lookBack, start);
    size_t skip = SkipToCharacterStart(doc.data() + lookBackStart, start - lookBackStart, lookBackStart == 0,
                                       doc.data() + start, end - start, Gbk);
    size_t walkStart = start + skip;
    if (walkStart > end) Fail();
    if (walkStart < end && !starts[walkStart]) Fail();
    size_t firstStart = start;
    while (!starts[firstStart]) ++firstStart;
    if (Anchored(doc, lookBackStart, start)) {
        if (walkStart != std::min(firstStart, end)) Fail();
    } else {
        if (walkStart < std::min(firstStart, end)) Fail();
        // Only lead bytes are passed over, but for the one byte in doubt.
        for (size_t q = start; q + 1 < walkStart; ++q)
            if (!Gbk(static_cast<unsigned char>(doc[q]))) Fail();
    }
    return walkStart;
}

class DocumentSource : public LinkTextSource {
public:
    explicit DocumentSource(const std::string& doc) : doc_(doc) {}
    intptr_t ReadRange(intptr_t from, intptr_t to, char* out) override {
        if (from < 0 || to > static_cast<intptr_t>(doc_.size()) || to < from || to - from > kBookmarkLinkWindow)
            Fail();
        memcpy(out, doc_.data() + from, static_cast<size_t>(to - from));
        return to - from;
    }
    intptr_t DocumentLength() override { return static_cast<intptr_t>(doc_.size()); }

private:
    const std::string& doc_;
};

std::string ReferenceName(const std::string& doc, size_t sign) {
    std::string name;
    for (size_t q = sign + 1; q < doc.size() && q < sign + 256; ++q) {
        if (doc[q] == '\0' || IsStop(doc[q])) break;
        name.push_back(doc[q]);
    }
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const std::string doc(reinterpret_cast<const char*>(data + 3), size - 3);
    const size_t n = doc.size();
    const size_t caret = (static_cast<size_t>(data[0]) << 8 | data[1]) % (n + 1);
    const size_t lookBack = std::min<size_t>(static_cast<size_t>(data[2]) * 8, kBoundaryLookBack);
    // Kept from run to run: a fresh table of every size costs more than the checks.
    static Starts starts;
    DecodeStarts(doc, &starts);

    // The walk itself: it lands on every character's start and on nothing else.
    for (size_t at = 0; at < n;) {
        if (!starts[at]) Fail();
        const size_t next = at + CharacterLength(doc.data(), n, at, Gbk);
        while (++at < next)
            if (starts[at]) Fail();
    }

    // Detection over the reach before the caret.
    size_t from = static_cast<size_t>(DetectionRange(static_cast<intptr_t>(caret)).start);
    size_t walkStart = CheckedWindowStart(starts, doc, from, caret, lookBack);
    {
        std::unique_ptr<char[]> before(new char[caret - walkStart + 1]);
        memcpy(before.get(), doc.data() + walkStart, caret - walkStart);
        if (HasLinkBeforeCaret(before.get(), caret - walkStart, Gbk) != ReferenceDetect(starts, doc, walkStart, caret))
            Fail();
    }

    // Extraction over the reach on each side.
    ByteRange range = ExtractionRange(static_cast<intptr_t>(caret), static_cast<intptr_t>(n));
    walkStart = CheckedWindowStart(starts, doc, static_cast<size_t>(range.start), static_cast<size_t>(range.end),
                                   lookBack);
    if (walkStart <= caret) {
        size_t length = static_cast<size_t>(range.end) - walkStart;
        std::unique_ptr<char[]> window(new char[length + 1]);
        memcpy(window.get(), doc.data() + walkStart, length);
        window[length] = '\0';
        LinkText link, expected;
        bool extracted = ExtractLinkAtCaret(window.get(), length, caret - walkStart, Gbk, &link);
        bool reference = ReferenceExtract(starts, doc, walkStart, caret, static_cast<size_t>(range.end), &expected);
        if (extracted != reference) Fail();
        if (extracted && (link.path != expected.path || link.target != expected.target || link.line != expected.line))
            Fail();
        // The path's ends are characters of the document, and each is one
        // by the decoded reference.
        if (extracted) {
            const size_t pathAt = walkStart + link.pathStart;
            std::vector<size_t> ends = PathEnds(link, MarkBytes::Gbk, Gbk);
            if (ends != ReferenceEnds(starts, doc, pathAt, link.path.size())) Fail();
        }
    }

    // The bookmark link's walk back over the 256 bytes before the caret.
    from = caret > 256 ? caret - 256 : 0;
    walkStart = CheckedWindowStart(starts, doc, from, caret, lookBack);
    intptr_t at = FindBookmarkLinkStart(doc.data() + walkStart, caret - walkStart, Gbk);
    intptr_t expectedAt = ReferenceAtSign(starts, doc, walkStart, caret);
    if ((at < 0 ? -1 : at + static_cast<intptr_t>(walkStart)) != expectedAt) Fail();

    // The whole bookmark extraction, reading its own look-back.
    DocumentSource source(doc);
    std::string name;
    bool found = ExtractBookmarkLinkAt(source, static_cast<intptr_t>(caret), Gbk, &name);
    size_t ownLookBack = from - std::min(kBoundaryLookBack, from);
    if (Anchored(doc, ownLookBack, from)) {
        size_t firstStart = from;
        while (!starts[firstStart]) ++firstStart;
        intptr_t sign = ReferenceAtSign(starts, doc, std::min(firstStart, caret), caret);
        if (found != (sign >= 0)) Fail();
        if (found && name != ReferenceName(doc, static_cast<size_t>(sign))) Fail();
    }
    return 0;
}
