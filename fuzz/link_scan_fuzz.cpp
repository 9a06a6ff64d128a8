// Link detection and extraction on arbitrary fetched windows and caret offsets.
#include "links/link_scan.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    size_t length = size - 2;
    size_t caret = (static_cast<size_t>(data[0]) << 8 | data[1]) % (length + 1);

    // Exactly sized copies, so that any read past the window is caught.
    std::unique_ptr<char[]> window(new char[length + 1]);
    memcpy(window.get(), data + 2, length);
    window[length] = '\0';

    size_t detectFrom = static_cast<size_t>(DetectionRange(static_cast<intptr_t>(caret)).start);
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
        if (link.end < link.pathStart + link.path.size() || link.end > length) abort();
        if (link.pathReachesTextEnd && !link.reachesTextEnd) abort();
        // Ends: ascending, inside the path, after its first byte.
        std::vector<size_t> ends = PathEnds(link, MarkBytes::Utf8, nullptr);
        size_t previous = 0;
        for (size_t end : ends) {
            if (end <= previous || end >= link.path.size()) abort();
            previous = end;
        }
        // Whatever names something, the cut is one of them, reaches the
        // caret when it is opened, and is asked about only once.
        const uint8_t pick = data[0] ^ data[1];
        std::vector<size_t> asked;
        auto names = [&](size_t cut) {
            asked.push_back(cut);
            return ((cut * 131 + pick) & 3) == 0;
        };
        LinkCut cut = ChooseLinkCut(link, caret, (pick & 4) != 0, MarkBytes::Utf8, nullptr, names);
        for (size_t i = 1; i < asked.size(); ++i)
            if (asked[i] >= asked[i - 1]) abort();
        const size_t whole = link.path.size();
        auto endOf = [&](size_t n) { return n == whole ? link.end : link.pathStart + n; };
        bool isEnd = std::find(ends.begin(), ends.end(), cut.length) != ends.end();
        switch (cut.verdict) {
        case CutVerdict::Open:
            if (!isEnd && cut.length != whole) abort();
            if (cut.whole != (cut.length == whole)) abort();
            if (endOf(cut.length) < caret) abort();
            if (cut.named && std::find(asked.begin(), asked.end(), cut.length) == asked.end()) abort();
            if (!cut.named && !ends.empty() && cut.length != ends.front()) abort();
            break;
        case CutVerdict::LaterWord:
            if (ends.empty() ? endOf(whole) >= caret : endOf(ends.front()) >= caret) abort();
            break;
        case CutVerdict::TooLong:
            if (!ends.empty() || !link.pathReachesTextEnd || (pick & 4) != 0 || !asked.empty()) abort();
            break;
        }
    }
    // Without NUL bytes, whatever the detection finds the extraction cuts.
    if (detected && memchr(window.get(), '\0', length) == nullptr && !extracted) abort();

    ByteRange range = ExtractionRange(static_cast<intptr_t>(caret), static_cast<intptr_t>(length));
    if (range.start < 0 || range.end > static_cast<intptr_t>(length) || range.end - range.start > 2 * kExtractionReach)
        abort();
    return 0;
}
