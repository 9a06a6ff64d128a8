// Turning the backslashes of a UTF-8 path into forward slashes. No byte of a
// multi-byte UTF-8 character is 0x5C, so every 0x5C byte is a backslash.
#pragma once

#include <string>

// In place.
void ToForwardSlashes(char* text);
// The same on a copy.
std::string ToForwardSlashesCopy(const char* text);
