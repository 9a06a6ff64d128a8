// Finding a file:// link in the bytes around the caret, and cutting out its
// path and its optional "@" target. Works on the document's bytes as the view
// stores them; positions are byte offsets. In a double-byte view the scans
// walk characters (the view's lead-byte test): a second byte is never a
// prefix letter, a terminator or the "@" of a target.
#pragma once

#include "links/link_path.h"
#include "text/characters.h"

#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

const size_t kLinkPrefixLength = 7;        // "file://" or "FILE://"
// As far as the longest path the file functions take can reach in a view's
// bytes: 259 units of three bytes each (UTF-8; GBK takes two), after the
// prefix and the "/" of the file:/// form. The detection looks back that far
// before the caret, and the extraction fetches that much on each side of it.
const intptr_t kDetectionReach = static_cast<intptr_t>(kLinkPrefixLength + 1 + kLongestPathUnits * 3);
const intptr_t kExtractionReach = kDetectionReach;
// Whether "file://" in any letter case ("File://", "fILE://") stands at
// `at`; links are followed in the two spellings only, but written in any.
bool IsLinkPrefixInAnyCaseAt(const char* text, size_t length, size_t at);
const size_t kLinkTargetSize = 260;        // the target field, terminator included
const size_t kLinkTargetMaxBytes = 256;    // bytes copied after the "@"
const size_t kLongestLinkNumber = 9;       // digits of a line or a column

// "*?\"<>|\r\n": a detection terminator between the prefix and the caret means
// the caret is not on the link.
bool IsDetectionTerminator(unsigned char byte);
// ":*?\"<>|\r\n\v": ends the link unless it is directly followed by "/".
bool IsLinkTerminator(unsigned char byte);

// A run of document positions [start, end).
struct ByteRange {
    intptr_t start;
    intptr_t end;
};

// What the detection fetches: from 200 bytes before the caret to the caret.
ByteRange DetectionRange(intptr_t caret);
// What the extraction fetches: 500 bytes before to 500 bytes after the caret,
// clipped to the document.
ByteRange ExtractionRange(intptr_t caret, intptr_t documentLength);

// What to fetch for `window`: in a double-byte view also up to
// kBoundaryLookBack bytes before it, to place its first character.
ByteRange WithLookBack(ByteRange window, LeadByteTest isLeadByte);
// `fetched` holds the bytes of `fetchedRange`, which begins at or before
// `window` and ends with it. The offset in `fetched` of the first character
// that starts inside the window (a window may begin inside a character).
size_t WindowStartIn(const char* fetched, ByteRange fetchedRange, ByteRange window, LeadByteTest isLeadByte);

// `before` holds the `length` bytes that end at the caret, beginning with a
// character. True when they hold a prefix with no detection terminator
// between the rightmost prefix and the caret. The text counts up to its first
// NUL byte.
bool HasLinkBeforeCaret(const char* before, size_t length, LeadByteTest isLeadByte);

struct LinkText {
    std::string path;     // the link without its target, bytes of the view's code page
    std::string target;   // at most 256 bytes, without NUL; empty without "@"
    int32_t line = 0;     // from ":line" after the path, counted from 1; 0: none
    int32_t column = 0;   // from ":line:column", counted from 1; 0: none
    // file:/// and a drive path: `path` is that path (without the leading
    // "/"), still percent-encoded.
    bool standardForm = false;
    // The link runs to the end of the given bytes: in a window that ends
    // before the document does, it is cut there.
    bool reachesTextEnd = false;
    // So does its path: no "@" or line ends it before.
    bool pathReachesTextEnd = false;
    size_t pathStart = 0; // offset of the path's first byte in the text
    size_t end = 0;       // offset just past the link as written: its path, target or line
};

// `text` holds `length` fetched bytes, beginning with a character; the caret
// stands before text[caret].
// Finds the rightmost prefix that lies wholly before the caret and cuts the
// link that follows it. The link ends at its first link terminator that is
// not followed by "/" (a colon: nor by "\"), or at the end of the text; a
// NUL byte ends the text. A colon before any "@" followed by 1 to 9 digits
// names a line, and a second one with 1 to 9 digits a column: the link then
// ends after the last digit.
// False (nothing to open) when no prefix lies before the caret, or when a NUL
// byte or a detection terminator stands between that prefix and the caret:
// then the caret is not on the link the prefix begins.
bool ExtractLinkAtCaret(const char* text, size_t length, size_t caret, LeadByteTest isLeadByte, LinkText* link);

// The bytes that may end a path in a sentence, beside the ASCII ones: the
// ideographic space and the full-width closing marks, whose bytes differ
// between GBK and UTF-8. Other code pages have none of them.
enum class MarkBytes { AsciiOnly, Gbk, Utf8 };
MarkBytes MarkBytesOfCodePage(unsigned codePage);

// Where a path in a sentence may end: the lengths of its cuts, shortest
// first, each before a space, a tab, an ideographic space, one of
// , ; ) ] } ' " > or a "." followed by a space, a tab or the path's end, or
// one of the full-width marks ，。、；：）】」』》！？. The first character
// always belongs to the path; the whole path is not among them.
std::vector<size_t> PathEnds(const LinkText& link, MarkBytes marks, LeadByteTest isLeadByte);

enum class CutVerdict {
    Open,       // open `length` bytes of the path
    LaterWord,  // the caret stands on a word after the link's end: not the link clicked
    TooLong,    // the path runs past the given bytes with no end before: no name the user wrote
};

struct LinkCut {
    CutVerdict verdict = CutVerdict::TooLong;
    size_t length = 0;    // of link.path
    bool whole = false;   // the whole path: its target and line hold; a shorter cut has neither
    bool named = false;   // it names something; else it is the first end, for the creation question
};

// Which part of a link in a sentence was meant, `clicked` being where the
// user clicked (an offset in the text). The whole path, and each of its
// ends, longest first: the first that `namesSomething` (given a length of
// link.path) wins, of those whose link end is at or after the click. When
// none does, the first end (or the whole path, without one) is the link. A
// click after that link's end is on a later word. The whole path counts
// only when it ends before the given bytes do, or `textEndsDocument` says
// those end the document.
LinkCut ChooseLinkCut(const LinkText& link, size_t clicked, bool textEndsDocument, MarkBytes marks,
                      LeadByteTest isLeadByte, const std::function<bool(size_t length)>& namesSomething);
