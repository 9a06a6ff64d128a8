/*
 * Builds the whole notice in a growing string and copies it out only once its length is known to
 * fit.
 */
#include "links/link_messages.h"

#include <string>

namespace {

std::wstring Decimal(long value) {
    std::string digits = std::to_string(value);
    // Digits and a minus sign are ASCII, so each char widens unchanged.
    return std::wstring(digits.begin(), digits.end());
}

}  // namespace

bool FormatLinkNotice(const wchar_t* pattern, const wchar_t* path, long value, wchar_t* out, size_t units) {
    if (!out || units == 0) return false;
    out[0] = L'\0';
    if (!pattern) return false;
    std::wstring text;
    for (const wchar_t* p = pattern; *p; ++p) {
        // Inserted text is not scanned again: a "%d" inside the path stays as it is.
        if (p[0] == L'%' && p[1] == L's') {
            text += path ? path : L"";
            ++p;
        } else if (p[0] == L'%' && p[1] == L'd') {
            text += Decimal(value);
            ++p;
        } else {
            text += *p;
        }
    }
    // One unit is for the terminator: 576 units hold at most 575 of text.
    if (text.size() + 1 > units) return false;
    text.copy(out, text.size());
    out[text.size()] = L'\0';
    return true;
}
