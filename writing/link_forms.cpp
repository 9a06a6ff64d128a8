/*
 * Turns a path, held as characters with their bytes in the link's code page, into the text of a
 * file link. WriteLink puts the prefix before what WriteLinkName makes of the characters, and the
 * form decides whether an awkward character is escaped or fails the whole call. Nothing is kept
 * between calls, and the two writers set their output only on success.
 */
#include "writing/link_forms.h"

#include "text/wtf8.h"

namespace {

bool IsOneByte(const NameCharacter& c, char byte) { return c.utf8.size() == 1 && c.utf8[0] == byte; }

// What the standard form escapes although every code page holds it: a space
// would end the link in prose, "%" would begin an escape, "@" the target.
bool EscapedAnyway(const NameCharacter& c) { return IsOneByte(c, ' ') || IsOneByte(c, '%') || IsOneByte(c, '@'); }

// The length of the UTF-8 sequence that `lead` begins, 0 for a byte that
// begins none.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could begin only overlong forms, so they count as beginning nothing.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string PercentEscaped(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char byte : bytes) {
        out += '%';
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

bool WriteLinkName(const NameText& name, LinkForm form, std::string* out) {
    std::string text;
    for (const NameCharacter& c : name) {
        if (c.utf8.empty()) return false;
        // Tested before the form is looked at, so a separator is never escaped.
        if (IsOneByte(c, '\\') || IsOneByte(c, '/')) {
            text += '/';
        } else if (form == LinkForm::TwoSlash) {
            if (c.written.empty() || IsOneByte(c, '@')) return false;
            text += c.written;
        } else if (EscapedAnyway(c) || c.written.empty()) {
            if (!IsUtf8(c.utf8, Utf8Form::Strict)) return false;
            text += PercentEscaped(c.utf8);
        } else {
            text += c.written;
        }
    }
    if (out) *out = text;
    return true;
}

bool WriteLink(const NameText& path, LinkForm form, std::string* out) {
    std::string written;
    if (!WriteLinkName(path, form, &written)) return false;
    if (out) *out = (form == LinkForm::Standard ? "file:///" : "file://") + written;
    return true;
}

NameText UnicodeNameText(const std::string& utf8) {
    NameText text;
    for (size_t at = 0; at < utf8.size();) {
        size_t length = SequenceLength(static_cast<unsigned char>(utf8[at]));
        bool whole = length > 0 && at + length <= utf8.size();
        // Only the continuation bits are tested, so a lone surrogate (ED A0 80) still passes as
        // one character.
        for (size_t i = 1; whole && i < length; ++i)
            whole = (static_cast<unsigned char>(utf8[at + i]) & 0xC0) == 0x80;
        NameCharacter c;
        // A broken sequence gives up just its first byte, and the next is tried afresh: E4 41
        // becomes E4, held by nothing, then "A".
        c.utf8 = utf8.substr(at, whole ? length : 1);
        if (whole) c.written = c.utf8;
        text.push_back(c);
        at += c.utf8.size();
    }
    return text;
}
