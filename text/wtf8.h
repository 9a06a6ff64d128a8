// WTF-8: UTF-8 that also holds a lone surrogate, in the three-byte form it
// would have as a code point (U+D800 is ED A0 80). File names on NTFS need
// not be valid UTF-16; in this form every one of them survives the round
// trip through the plugin's records, where UTF-8 would turn a lone
// surrogate into U+FFFD and so name another file. Valid UTF-16 gives the
// same bytes as UTF-8.
#pragma once

#include <stddef.h>

#include <string>

// The WTF-8 form of `count` UTF-16 units. A high surrogate followed by a
// low one is one character (four bytes); every other surrogate stands alone.
std::string Utf16ToWtf8(const char16_t* units, size_t count);

// The UTF-16 units of `size` bytes of WTF-8. What the encoder never writes
// becomes U+FFFD, one for each maximal part of a sequence that could have
// begun a character (as UTF-8 decoders do). Two three-byte surrogates that
// make a pair give that pair.
std::u16string Wtf8ToUtf16(const char* bytes, size_t size);

// Strict: UTF-8, no surrogate code point. Wtf8: a surrogate standing alone
// may also appear in its three-byte form, but never a high one followed by a
// low one, which make a pair and are written in the four-byte form.
enum class Utf8Form { Strict, Wtf8 };
bool IsUtf8(const std::string& bytes, Utf8Form form);
