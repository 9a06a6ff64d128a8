/*
 * Turns the percent-encoded path of a link into plain bytes, and checks UTF-8 strictly by hand.
 * The decoder copies ordinary bytes as they come and gathers neighbouring escapes into a run. Each
 * run must pass the UTF-8 check and then the file-name check before it joins the result, so one
 * bad run refuses the whole path.
 */
#include "links/standard_form.h"

#include <string.h>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length test comes first, so a "%" among the last two bytes is never read past the end and
// counts as plain text.
bool IsEscapeAt(const std::string& text, size_t at) {
    return at + 2 < text.size() && text[at] == '%' && HexValue(text[at + 1]) >= 0 && HexValue(text[at + 2]) >= 0;
}

// Characters no Windows file name holds; "/" and "\" are separators.
bool IsRefusedInName(unsigned char byte) { return byte < 0x20 || strchr(":*?\"<>|", byte) != nullptr; }

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

bool IsStrictUtf8(const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        unsigned char lead = static_cast<unsigned char>(bytes[at]);
        size_t length = 0;
        unsigned long value = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // C0 and C1 could only begin overlong forms, so starting at C2 spares two-byte
            // sequences the minimum test below.
            length = 2;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07;
        } else {
            return false;
        }
        if (at + length > bytes.size()) return false;
        for (size_t i = 1; i < length; ++i) {
            unsigned char byte = static_cast<unsigned char>(bytes[at + i]);
            if (!IsContinuation(byte)) return false;
            value = (value << 6) | (byte & 0x3F);
        }
        // E0 80 80 gives value 0, below 0x800, and is refused as overlong.
        if ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000)) return false;
        if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return false;
        at += length;
    }
    return true;
}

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
        while (IsEscapeAt(path, at)) {
            // "%E4" gives 14 * 16 + 4 = 228, the byte E4.
            run += static_cast<char>(HexValue(path[at + 1]) * 16 + HexValue(path[at + 2]));
            at += 3;
        }
        // Checked only when the run is complete, because one character can span several escapes:
        // "%C3%A9" is a single two-byte character.
        if (!IsStrictUtf8(run)) return false;
        for (char byte : run)
            if (IsRefusedInName(static_cast<unsigned char>(byte))) return false;
        // Decoded bytes are not scanned again: "%2541" becomes "%41", not "A".
        out += run;
    }
    *decoded = out;
    return true;
}
