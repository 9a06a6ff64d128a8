// Conversions between the system's ANSI code page, UTF-8 and UTF-16, and the
// ANSI code page's lead-byte test for the slash helpers.
#pragma once

#include <string>

std::wstring AnsiToUtf16(const char* text);
// Characters the ANSI code page cannot hold become its default character.
std::string Utf8ToAnsi(const char* text);
// The ANSI form of a UTF-16 text; false when it does not fit in `size` bytes
// with its terminator (then `out` holds an empty text).
bool Utf16ToAnsiBounded(const wchar_t* text, char* out, size_t size);

bool IsAnsiLeadByte(unsigned char byte);
// ToForwardSlashes with the ANSI code page's double-byte characters respected.
void ToForwardSlashes(char* text);
std::string ToForwardSlashesCopy(const char* text);
