/*
 * Converts zero-terminated text between code pages, UTF-16 and WTF-8. Code page work goes through
 * the Windows calls in two passes, one for the size and one for the bytes, while WTF-8 work goes
 * through text/wtf8.h and keeps lone surrogates. Utf8ToAnsi chains the two, with UTF-16 as the
 * middle form. Null text counts as empty text, and no function keeps state between calls.
 */
#include "text/encoding.h"

#include "text/wtf8.h"

#include <windows.h>

#include <string.h>
#include <wchar.h>

namespace {

// Null or empty text is valid and gives an empty string, so `*valid` turns false only when the
// sizing call reports no units.
std::wstring ToUtf16(unsigned codePage, DWORD flags, const char* text, bool* valid) {
    *valid = true;
    if (!text || !*text) return std::wstring();
    int units = MultiByteToWideChar(codePage, flags, text, -1, nullptr, 0);
    if (units <= 0) {
        *valid = false;
        return std::wstring();
    }
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(codePage, flags, text, -1, &wide[0], units);
    // A length of -1 makes the call count the terminator too: "ab" gives 3 units, cut here to 2.
    wide.resize(static_cast<size_t>(units) - 1);
    return wide;
}

// The code pages that refuse every flag but WC_ERR_INVALID_CHARS, and refuse
// a default character and the used-default flag.
bool TakesNoConversionFlags(unsigned codePage) {
    return codePage == CP_UTF8 || codePage == CP_UTF7 || codePage == 42 || codePage == 54936 ||
           (codePage >= 50220 && codePage <= 50229) || (codePage >= 57002 && codePage <= 57011);
}

}  // namespace

std::wstring CodePageToUtf16(unsigned codePage, const char* text) {
    bool valid = true;
    return ToUtf16(codePage, 0, text, &valid);
}

bool StrictCodePageToUtf16(unsigned codePage, const char* text, std::wstring* out) {
    bool valid = true;
    // With this flag an invalid byte fails the sizing call, which is how it reaches `valid`. `out`
    // may be null when only the verdict matters.
    std::wstring wide = ToUtf16(codePage, MB_ERR_INVALID_CHARS, text, &valid);
    if (out) *out = valid ? wide : std::wstring();
    return valid;
}

std::wstring Utf8ToUtf16(const char* text) {
    if (!text) return std::wstring();
    std::u16string units = Wtf8ToUtf16(text, strlen(text));
    // wchar_t is 16 bits wide on Windows, so the units carry over one for one, surrogates
    // included.
    return std::wstring(units.begin(), units.end());
}

std::string Utf16ToUtf8(const wchar_t* text) {
    if (!text) return std::string();
    std::u16string units(text, text + wcslen(text));
    return Utf16ToWtf8(units.data(), units.size());
}

std::string Utf16ToUtf8(const std::wstring& text) { return Utf16ToUtf8(text.c_str()); }

std::string Utf16ToCodePage(unsigned codePage, const wchar_t* text) {
    if (!text || !*text) return std::string();
    // A code page of the first kind would fail the whole call if given the flag, and the result
    // would be empty.
    DWORD flags = TakesNoConversionFlags(codePage) ? 0 : WC_NO_BEST_FIT_CHARS;
    int bytes = WideCharToMultiByte(codePage, flags, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::string();
    std::string out(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, flags, text, -1, &out[0], bytes, nullptr, nullptr);
    out.resize(static_cast<size_t>(bytes) - 1);
    return out;
}

bool Utf16ToCodePageExactly(unsigned codePage, const wchar_t* text, std::string* out) {
    out->clear();
    if (!text || !*text) return true;
    const bool noFlags = TakesNoConversionFlags(codePage);
    // UTF-8 has no default character to report, so a lone surrogate is caught by making the call
    // itself fail.
    const DWORD flags = noFlags ? (codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : 0) : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* lost = noFlags ? nullptr : &usedDefault;
    int bytes = WideCharToMultiByte(codePage, flags, text, -1, nullptr, 0, nullptr, lost);
    // The sizing pass already reports a replaced character, so a lossy text is turned down before
    // anything is allocated.
    if (bytes <= 0 || usedDefault) return false;
    std::string converted(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, flags, text, -1, &converted[0], bytes, nullptr, lost);
    if (usedDefault) return false;
    converted.resize(static_cast<size_t>(bytes) - 1);
    // `out` was emptied at the start and is filled only here, so each failing return leaves it
    // empty.
    out->swap(converted);
    return true;
}

std::string Utf8ToAnsi(const char* text) { return Utf16ToCodePage(GetACP(), Utf8ToUtf16(text).c_str()); }

bool Utf16ToUtf8Cut(const wchar_t* text, char* out, size_t size) {
    if (!out || size == 0) return false;
    // The zeroes supply the terminator, since the copy below never reaches the last byte of `out`.
    memset(out, 0, size);
    std::string utf8 = Utf16ToUtf8(text);
    size_t length = utf8.size();
    bool whole = length + 1 <= size;
    if (!whole) {
        // One byte stays free for the terminator. With size 4 and the bytes 61 E2 82 AC, length
        // starts at 3, steps back over the continuation bytes AC and 82, and stops at 1 on the
        // lead byte E2, so only 61 is copied.
        length = size - 1;
        // Back to the start of the character the cut would split.
        while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) --length;
    }
    memcpy(out, utf8.data(), length);
    return whole;
}
