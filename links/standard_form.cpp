/*
 * Decodes percent escapes one run at a time: neighbouring escapes are gathered into one byte
 * string, which must pass the UTF-8 and name checks before it joins the output. Bytes outside
 * escapes are copied without these checks.
 */
#include "links/standard_form.h"

#include "text/wtf8.h"

#include <string.h>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsEscapeAt(const std::string& text, size_t at) {
    return at + 2 < text.size() && text[at] == '%' && HexValue(text[at + 1]) >= 0 && HexValue(text[at + 2]) >= 0;
}

}  // namespace

// "/" and "\" are no part of a name: they are separators.
bool IsRefusedInName(unsigned char byte) { return byte < 0x20 || strchr(":*?\"<>|", byte) != nullptr; }

bool DecodeStandardFormPath(const std::string& path, std::string* decoded) {
    if (!decoded) return false;
    decoded->clear();
    std::string out;
    out.reserve(path.size());
    size_t at = 0;
    while (at < path.size()) {
        if (!IsEscapeAt(path, at)) {
            out += path[at++];
            continue;
        }
        std::string run;
        // A character may span several escapes: "%C3%A9" is valid UTF-8 only when both bytes are
        // tested together.
        while (IsEscapeAt(path, at)) {
            run += static_cast<char>(HexValue(path[at + 1]) * 16 + HexValue(path[at + 2]));
            at += 3;
        }
        if (!IsUtf8(run, Utf8Form::Strict)) return false;
        for (char byte : run)
            if (IsRefusedInName(static_cast<unsigned char>(byte))) return false;
        // Decoded bytes are not scanned again, so "%2541" gives "%41", not "A".
        out += run;
    }
    *decoded = out;
    return true;
}
