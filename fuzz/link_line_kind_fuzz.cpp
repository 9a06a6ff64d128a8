// A line's link kind read where its bytes stand, against a plain reading of
// the rule: a scheme of exact case directly before a "://"; a file link
// anywhere wins over a web address. The bytes are an exactly sized copy, so
// that any read past them is caught; a zero byte among them is a byte like
// any other. The line's file links, cut as the opener cuts them: one at least
// on a file-link line read byte by byte, none on another, never more than
// the bound, each inside the line, left to right.
#include "services/link_line_kind.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

bool PlainSchemeBefore(const char* bytes, size_t end, const char* scheme) {
    size_t length = strlen(scheme);
    return length <= end && memcmp(bytes + end - length, scheme, length) == 0;
}

LinkLineKind PlainKind(const char* bytes, size_t length) {
    bool web = false;
    for (size_t at = 0; at + 3 <= length; ++at) {
        if (memcmp(bytes + at, "://", 3) != 0) continue;
        if (PlainSchemeBefore(bytes, at, "file") || PlainSchemeBefore(bytes, at, "FILE")) return kFileLinkLine;
        for (const char* scheme : {"http", "https", "HTTP", "HTTPS"})
            if (PlainSchemeBefore(bytes, at, scheme)) web = true;
    }
    return web ? kWebAddressLine : kPlainLine;
}

bool IsTestLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

void CheckLinks(const char* bytes, size_t size, LeadByteTest isLeadByte, LinkLineKind kind) {
    std::vector<LinkText> links = FileLinksOfLine(bytes, size, isLeadByte);
    if (links.size() > kLinksCheckedPerLine) abort();
    if (kind != kFileLinkLine && !links.empty()) abort();
    if (kind == kFileLinkLine && !isLeadByte && links.empty()) abort();
    size_t previous = 0;
    for (const LinkText& link : links) {
        if (link.pathStart < kLinkPrefixLength || link.pathStart > size || link.pathStart + link.path.size() > size) abort();
        if (link.pathStart <= previous && previous != 0) abort();
        previous = link.pathStart;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<char[]> bytes(new char[size == 0 ? 1 : size]);
    memcpy(bytes.get(), data, size);
    const LinkLineKind kind = ClassifyLinkLineBytes(bytes.get(), size);
    if (kind != PlainKind(bytes.get(), size)) abort();
    CheckLinks(bytes.get(), size, nullptr, kind);
    CheckLinks(bytes.get(), size, IsTestLeadByte, kind);
    // The terminated form stops at the first zero byte.
    std::unique_ptr<char[]> text(new char[size + 1]);
    memcpy(text.get(), data, size);
    text[size] = '\0';
    if (ClassifyLinkLine(text.get()) != PlainKind(text.get(), strlen(text.get()))) abort();
    return 0;
}
