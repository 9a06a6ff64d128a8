// Bookmark links: "@" followed by a name, read around the caret. The caller
// supplies the document's bytes through a small reading interface, so the
// walk and the cut work on any text. In a double-byte view the walk back to
// the "@" goes by characters (the view's lead-byte test), so that the second
// byte of a character is never taken for the "@". The stop characters are
// all below 0x40 and never a second byte, so the cut needs no such care.
#pragma once

#include "text/characters.h"

#include <stddef.h>
#include <stdint.h>

#include <string>

// How far the link may start before the caret, and how much of it is read.
const intptr_t kBookmarkLinkWindow = 256;
// Each read lands in a zero-filled buffer of this size.
const size_t kBookmarkLinkBufferSize = 260;

class LinkTextSource {
public:
    virtual ~LinkTextSource() = default;
    // Copies the bytes [from, to) into `out`, a zero-filled buffer of
    // kBookmarkLinkBufferSize bytes (to - from never exceeds 256), and returns
    // how many bytes it copied.
    virtual intptr_t ReadRange(intptr_t from, intptr_t to, char* out) = 0;
    virtual intptr_t DocumentLength() = 0;
};

// The index in `before` (the `length` bytes that end at the caret, beginning
// with a character) of the "@" that starts the link, or -1: the nearest "@"
// with no stop character between it and the caret. An "@" right before the
// caret counts too.
intptr_t FindBookmarkLinkStart(const char* before, size_t length, LeadByteTest isLeadByte);

// The name of the link whose "@" is after[0]: the bytes after it up to the
// first stop character or zero byte, within the `length` bytes given.
std::string CutBookmarkLinkName(const char* after, size_t length);

// The whole extraction for a caret at `caret`: false when no link stands
// before the caret; otherwise true with the name (which may be empty). With a
// lead-byte test, the bytes before the 256 read are read too, in reads of at
// most 256 bytes and up to kBoundaryLookBack of them, until one holds a byte
// that ends a character: a read that begins inside a character starts its
// walk at the next one.
bool ExtractBookmarkLinkAt(LinkTextSource& source, intptr_t caret, LeadByteTest isLeadByte, std::string* name);
