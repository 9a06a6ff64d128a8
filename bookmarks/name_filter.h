// The bookmark panel's filter: which names contain the typed text. Names and
// the filter are bytes in the document's code page; ASCII letters match
// without regard to case. In a double-byte code page (the lead-byte test
// given) a match starts only where a character starts and pairs characters
// with characters, so the second byte of a character is never taken for a
// letter, and a filter never matches across two characters.
#pragma once

#include "text/characters.h"

#include <stddef.h>

#include <string>
#include <vector>

class NameFilter {
public:
    NameFilter() = default;
    // `text` in the names' code page; empty matches every name.
    NameFilter(const std::string& text, LeadByteTest isLeadByte);

    bool MatchesEverything() const { return folded_.empty(); }
    bool Matches(const char* name, size_t length) const;

private:
    std::string folded_;                 // the filter, ASCII letters lower-cased
    std::vector<unsigned char> lengths_; // the length of the character at each byte (0 inside one)
    LeadByteTest isLeadByte_ = nullptr;
};
