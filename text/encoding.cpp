#include "text/encoding.h"

#include "text/slashes.h"

#include <windows.h>

#include <string.h>

namespace {

std::wstring MultiByteToUtf16(UINT codePage, const char* text) {
    if (!text || !*text) return std::wstring();
    int units = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (units <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(codePage, 0, text, -1, &wide[0], units);
    wide.resize(static_cast<size_t>(units) - 1);
    return wide;
}

}  // namespace

std::wstring AnsiToUtf16(const char* text) { return MultiByteToUtf16(CP_ACP, text); }

std::string Utf8ToAnsi(const char* text) {
    std::wstring wide = MultiByteToUtf16(CP_UTF8, text);
    if (wide.empty()) return std::string();
    int bytes = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::string();
    std::string ansi(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &ansi[0], bytes, nullptr, nullptr);
    ansi.resize(static_cast<size_t>(bytes) - 1);
    return ansi;
}

bool Utf16ToAnsiBounded(const wchar_t* text, char* out, size_t size) {
    if (!out || size == 0) return false;
    memset(out, 0, size);
    if (!text || !*text) return true;
    int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0 || static_cast<size_t>(bytes) > size) return false;
    WideCharToMultiByte(CP_ACP, 0, text, -1, out, bytes, nullptr, nullptr);
    return true;
}

bool IsAnsiLeadByte(unsigned char byte) { return IsDBCSLeadByteEx(CP_ACP, byte) != FALSE; }

void ToForwardSlashes(char* text) { ToForwardSlashes(text, IsAnsiLeadByte); }

std::string ToForwardSlashesCopy(const char* text) { return ToForwardSlashesCopy(text, IsAnsiLeadByte); }
