/*
 * Cuts a UTF-16 name into characters and pairs the UTF-8 bytes of each with its bytes in the code
 * page, ready for the link writers.
 */
#include "writing/name_encoding.h"

#include "text/encoding.h"

namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

NameText NameTextIn(const std::wstring& name, unsigned codePage) {
    NameText text;
    for (size_t at = 0; at < name.size();) {
        // D83D DE00 is taken as one character of two units; a surrogate without its partner is
        // taken alone.
        size_t units = IsHighSurrogate(name[at]) && at + 1 < name.size() && IsLowSurrogate(name[at + 1]) ? 2 : 1;
        std::wstring character = name.substr(at, units);
        at += units;
        NameCharacter c;
        c.utf8 = Utf16ToUtf8(character);
        // Every code page the plugin reads holds ASCII as it is.
        if (character[0] < 0x80)
            c.written = c.utf8;
        else
            Utf16ToCodePageExactly(codePage, character, &c.written);
        text.push_back(c);
    }
    return text;
}
