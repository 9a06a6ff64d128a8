// The two forms in which the plugin writes the path of a file link: the
// two-slash form, whose names stand as they are in the view's code page, and
// the standard form (file:/// and a drive path), whose escapes let every name
// be written. Byte work only: which characters a code page holds is told by
// the caller, character by character.
#pragma once

#include <string>
#include <vector>

enum class LinkForm {
    TwoSlash,   // file://docs/plan.txt
    Standard,   // file:///C:/My%20Notes/plan.txt
};

// One character of a name: its UTF-8 (WTF-8) bytes, and its bytes in the
// code page the link is written in, empty when that code page lacks it.
struct NameCharacter {
    std::string utf8;
    std::string written;
};
typedef std::vector<NameCharacter> NameText;

// A name, or a path of names, written for a link; "\" is written "/".
// Two-slash: every character as the code page holds it; false when one is
// outside the code page, or is "@", which would begin the link's target.
// Standard: a space is %20, "%" is %25 and "@" is %40; a character outside
// the code page is its UTF-8 bytes as %XX; false when those bytes are not
// UTF-8 (a lone surrogate), which no escape can carry.
bool WriteLinkName(const NameText& name, LinkForm form, std::string* out);

// A whole link to `path`: "file://" and the path in the two-slash form, or
// "file:///" and the (absolute) path in the standard form.
bool WriteLink(const NameText& path, LinkForm form, std::string* out);

// The characters of a UTF-8 (WTF-8) text, each held as it is: the form of a
// text bound for UTF-16, which holds them all. A byte that begins no
// character stands alone, held by nothing.
NameText UnicodeNameText(const std::string& utf8);

// Each byte as "%" and two upper-case hexadecimal digits.
std::string PercentEscaped(const std::string& bytes);
