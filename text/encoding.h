// Conversions between code pages and UTF-16. Paths travel as UTF-16 to the
// file system and as WTF-8 inside the plugin's own records, so no conversion
// on their way can turn one file name into another, not even one that is not
// valid UTF-16; the ANSI code page is only used for the lines of the debug
// channel.
#pragma once

#include <string>

// The text in the given code page as UTF-16; empty for an empty text.
std::wstring CodePageToUtf16(unsigned codePage, const char* text);
// The same, but false when the text holds bytes that are not valid in the
// code page (nothing is guessed).
bool StrictCodePageToUtf16(unsigned codePage, const char* text, std::wstring* out);

// Between UTF-16 and the records' form, WTF-8 (text/wtf8.h): valid text
// converts as UTF-8, a lone surrogate in its three-byte form, and back exactly.
std::wstring Utf8ToUtf16(const char* text);
std::string Utf16ToUtf8(const wchar_t* text);
std::string Utf16ToUtf8(const std::wstring& text);

// The UTF-16 text in the given code page, without best fit: a character the
// code page lacks becomes its default character, never a look-alike. UTF-8
// (and the other code pages that take no flags) convert with none.
std::string Utf16ToCodePage(unsigned codePage, const wchar_t* text);
// The same, but false (and `out` empty) when a character does not convert
// exactly: none is replaced by the code page's default character.
bool Utf16ToCodePageExactly(unsigned codePage, const wchar_t* text, std::string* out);
// A UTF-8 text in the system's ANSI code page the same way, for the debug lines.
std::string Utf8ToAnsi(const char* text);

// Copies the WTF-8 form of `text` into `out` (`size` bytes), cut at the last
// whole character that fits together with the terminator. False when it had
// to be cut.
bool Utf16ToUtf8Cut(const wchar_t* text, char* out, size_t size);
