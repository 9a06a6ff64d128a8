// A text in both of the code pages the plugin reads, GBK (936) and UTF-8,
// for tables that run in either.
#pragma once

#include <string>

struct Text {
    std::string gbk;
    std::string utf8;
    const std::string& In(int codePage) const { return codePage == 936 ? gbk : utf8; }
};

// ASCII text reads the same in both.
inline Text Ascii(const std::string& text) { return {text, text}; }

inline Text operator+(const Text& a, const Text& b) { return {a.gbk + b.gbk, a.utf8 + b.utf8}; }
inline Text operator+(const Text& a, const std::string& ascii) { return {a.gbk + ascii, a.utf8 + ascii}; }
inline Text operator+(const std::string& ascii, const Text& b) { return {ascii + b.gbk, ascii + b.utf8}; }
inline Text operator+(const Text& a, const char* ascii) { return a + std::string(ascii); }
inline Text operator+(const char* ascii, const Text& b) { return std::string(ascii) + b; }

inline Text Repeat(const Text& text, int times) {
    Text out;
    for (int i = 0; i < times; ++i) out = out + text;
    return out;
}
