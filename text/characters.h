// Walking the characters of a document's bytes. In a double-byte code page a
// character may be a lead byte followed by a second byte; in code page 936
// (GBK) the second byte is any of 0x40-0x7E and 0x80-0xFE, which holds "@",
// "\", "|" and the letters. A scanner that walks characters never takes a
// second byte for syntax. Without a lead-byte test every byte is a character
// (UTF-8 needs none: its continuation bytes are never ASCII).
#pragma once

#include <stddef.h>

typedef bool (*LeadByteTest)(unsigned char byte);

// How far before a window the walk looks for a byte that ends a character.
const size_t kBoundaryLookBack = 1024;

// Whether `byte` can follow a lead byte as the second byte of a character.
bool IsSecondByte(unsigned char byte);

// The length, 1 or 2, of the character that starts at text[at] (at < length).
// A lead byte without a second byte after it, within the text, stands alone.
size_t CharacterLength(const char* text, size_t length, size_t at, LeadByteTest isLeadByte);

// How many bytes at the start of `window` to pass over so that it begins with
// a character. `lookBack` holds the `lookBackLength` bytes right before the
// window; `lookBackFromDocumentStart` says that they begin the document.
//
// A byte that is not a lead byte always ends a character, so the walk starts
// after the nearest such byte in the look-back (or at the document's start)
// and gives the exact boundary. When the look-back is lead bytes only, their
// pairing is unknown; since a lead byte is never syntax, only the first
// window byte that is not a lead byte is in doubt. It is passed over too when
// it could be a second byte: an uncertain byte is never read as syntax.
size_t SkipToCharacterStart(const char* lookBack, size_t lookBackLength, bool lookBackFromDocumentStart,
                            const char* window, size_t windowLength, LeadByteTest isLeadByte);

// The number of lead bytes that end the `length` bytes of `text`.
size_t TrailingLeadBytes(const char* text, size_t length, LeadByteTest isLeadByte);
