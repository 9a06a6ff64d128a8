// Text between UTF-16 and the byte encodings, for the driver and the probe.
#pragma once
#include <windows.h>

#include <string>

namespace editor {

// Converts in two passes: the first call, given no buffer, returns the number of UTF-16 units, and
// the second fills a string of that size. Passing the length keeps embedded nulls and adds no
// terminator; empty text gives 0 units and skips the second pass.
inline std::wstring FromCodePage(UINT codePage, const std::string& text) {
    int units = MultiByteToWideChar(codePage, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(units, L'\0');
    if (units) MultiByteToWideChar(codePage, 0, text.c_str(), static_cast<int>(text.size()), &out[0], units);
    return out;
}

// Sizes, then fills, like FromCodePage; one unit such as Ł becomes two bytes.
inline std::string Utf8(const std::wstring& text) {
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                    nullptr);
    std::string out(bytes, '\0');
    if (bytes) WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], bytes,
                                   nullptr, nullptr);
    return out;
}

inline std::wstring Wide(const std::string& text) { return FromCodePage(CP_UTF8, text); }
inline std::wstring Gbk(const std::string& bytes) { return FromCodePage(936, bytes); }  // CP 936 bytes

}  // namespace editor
