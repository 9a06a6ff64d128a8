// Link detection and extraction on arbitrary fetched windows and caret offsets.
#include "links/link_scan.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    size_t length = size - 2;
    size_t caret = (static_cast<size_t>(data[0]) << 8 | data[1]) % (length + 1);

    // Exactly sized copies, so that any read past the window is caught.
    std::unique_ptr<char[]> window(new char[length + 1]);
    memcpy(window.get(), data + 2, length);
    window[length] = '\0';

    size_t detectFrom = caret > 200 ? caret - 200 : 0;
    std::unique_ptr<char[]> before(new char[caret - detectFrom]);
    memcpy(before.get(), window.get() + detectFrom, caret - detectFrom);
    bool detected = HasLinkBeforeCaret(before.get(), caret - detectFrom, nullptr);

    LinkText link;
    bool extracted = ExtractLinkAtCaret(window.get(), length, caret, nullptr, &link);
    if (extracted) {
        if (link.target.size() > kLinkTargetMaxBytes) abort();
        if (link.path.find('\0') != std::string::npos || link.target.find('\0') != std::string::npos) abort();
        if (link.path.size() + kLinkPrefixLength > length) abort();
        if (link.target.find(' ') != std::string::npos) abort();
        // A line and a column: 1 to 9 digits each, a column only with a line,
        // and neither beside a target.
        if (link.line < 0 || link.line > 999999999 || link.column < 0 || link.column > 999999999) abort();
        if (link.column > 0 && link.line == 0) abort();
        if (link.line > 0 && !link.target.empty()) abort();
        if (link.pathStart + link.path.size() > length) abort();
        if (memcmp(window.get() + link.pathStart, link.path.data(), link.path.size()) != 0) abort();
        if (link.standardForm && (link.path.size() < 3 || link.path[1] != ':' || window[link.pathStart - 1] != '/'))
            abort();
        size_t previous = link.path.size();
        for (size_t cut : CutsAtSpaces(link, caret)) {
            if (cut == 0 || cut >= previous || link.path[cut] != ' ' || link.pathStart + cut < caret) abort();
            previous = cut;
        }
    }
    // Without NUL bytes, whatever the detection finds the extraction cuts.
    if (detected && memchr(window.get(), '\0', length) == nullptr && !extracted) abort();

    ByteRange range = ExtractionRange(static_cast<intptr_t>(caret), static_cast<intptr_t>(length));
    if (range.start < 0 || range.end > static_cast<intptr_t>(length) || range.end - range.start > 1000) abort();
    return 0;
}
