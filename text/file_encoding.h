// How the editor reads a file's bytes as text when it opens it: by its
// byte-order mark, else as UTF-8 when the bytes are valid UTF-8, else in the
// system's ANSI code page.
#pragma once

#include <stddef.h>

#include <string>

enum class TextEncoding {
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
    Ansi,
};

struct FileEncoding {
    TextEncoding encoding;
    size_t markLength;   // the byte-order mark's bytes, which are no text
};

FileEncoding DetectFileEncoding(const std::string& bytes);
