// Turning the backslashes of an 8-bit path into forward slashes. A path in a
// double-byte code page may hold 0x5C as the second byte of a character; the
// lead-byte test lets those characters pass unchanged.
#pragma once

#include "text/characters.h"

#include <string>

// In place. With no lead-byte test every 0x5C byte is turned.
void ToForwardSlashes(char* text, LeadByteTest isLeadByte);
// The same on a copy.
std::string ToForwardSlashesCopy(const char* text, LeadByteTest isLeadByte);
