// Reads the lines of an editing view for the scans that look into every line
// (bookmark definitions, link line markers). Each caller gives its own length
// classes; the reader hands back each line's bytes, end of line included,
// followed by a terminating zero, so a NUL byte in the line ends its text for
// the C string searches of the callers.
//
// Two ways of reading stand behind the same answers. Line by line, each line
// costs SCI_LINELENGTH and SCI_GETLINE. When a caller asks for the line count
// (the start of a pass over the lines) or searches with FindLineHolding, and
// the view hands out its text with SCI_GETCHARACTERPOINTER, the reader
// instead splits that text into lines once and hands out each line from it;
// if its own line count differs from the view's SCI_GETLINECOUNT, it keeps
// reading line by line. A Read without either (a check of one known line)
// goes by message. Each reader splits for itself: a pass is one reader.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <vector>

// What Read hands out, from the document's bytes, for a line whose bytes do
// not hold the caller's sought text (below).
enum class LineWithoutSoughtText {
    kEmptyText,   // for callers that tell a line examined from one not read
    kNotRead,     // null, as for a line its class leaves unread
};

struct LineLengthClasses {
    intptr_t notReadBelow;     // lines shorter than this are not read
    intptr_t fixedBelow;       // lines shorter than this go into the fixed buffer
    size_t fixedBufferSize;    // the fixed buffer, zero-filled before each line
    intptr_t notReadFrom;      // lines of this length or more are not read
    size_t heapBufferSize;     // the heap buffer of the middle class, zero-filled
    // Every text the caller looks for holds this text (null: no such promise).
    // A line whose bytes do not hold it holds nothing for the caller, so from
    // the document's bytes it is neither copied nor handed out for searching.
    const char* everySoughtTextHolds;
    LineWithoutSoughtText withoutSoughtText;
};

// Bookmark definitions: a 1400-byte buffer below 520 bytes, a heap buffer from
// 520 to 4999 bytes, not read from 5000. Definitions and the lookups' texts
// all begin with "&<". Selecting a bookmark's line tells a line it could not
// read from one without the definition.
extern const LineLengthClasses kBookmarkLineClasses;
// Link line markers: not examined below 8 bytes, a 500-byte buffer below 499, a
// heap buffer from 499 to 4999, not examined from 5000. Every scheme the
// markers look for ends in "://".
extern const LineLengthClasses kMarkerLineClasses;

class LineReader {
public:
    LineReader(HWND view, const LineLengthClasses& classes);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // SCI_GETLINECOUNT, asked once; with the document's bytes at hand (see
    // above) the same number counted from them.
    intptr_t LineCount();
    // The terminated text of `line`, or null when its length class says it is
    // not read (or the heap buffer cannot be had). From the document's bytes, a
    // line without the classes' sought text comes out as the classes say.
    // Valid until the next Read.
    const char* Read(intptr_t line);
    // The text Read would hand out, without copying it where the document's
    // bytes are at hand: null when Read gives null, else its bytes (in the
    // document or in the reader's buffer; not terminated) and in `*length`
    // their number up to the first NUL. Valid until the next Read.
    const char* ReadInPlace(intptr_t line, size_t* length);
    // The length of `line` as SCI_LINELENGTH reports it (end of line included).
    intptr_t Length(intptr_t line);
    // The first line from `line` on that a pass over the lines has to read:
    // with the document's bytes at hand, lines whose bytes do not hold the
    // classes' sought text hold nothing for the caller and are passed over
    // (the line count when no later line holds it); otherwise `line` itself.
    intptr_t NextLineToRead(intptr_t line);

    // The lowest line whose text, as Read hands it out, holds `text` (a
    // strstr match), in `line` (-1 when none does), found with one search over
    // the document's bytes. `text` holds the classes' sought text, as all the
    // caller looks for does. False when the view does not hand out its bytes,
    // or when its lines are not the ones the reader cuts: the caller then
    // reads every line.
    bool FindLineHolding(const char* text, intptr_t* line);

private:
    bool TakeBytes();
    bool LinesFromBytes();
    bool InReadClass(intptr_t length) const;
    char* BufferFor(intptr_t length, size_t* size);
    const char* TextInBytes(intptr_t line, intptr_t length, size_t* textLength);
    size_t SoughtTextFrom(size_t start);

    HWND view_;
    LineLengthClasses classes_;
    size_t soughtLength_ = 0;
    intptr_t lineCount_ = -1;
    char* fixed_ = nullptr;
    char* heap_ = nullptr;

    // The document's bytes as the view handed them out, and this reader's
    // split of them. The lines come from the bytes only when the split's
    // line count is the view's.
    enum class Bytes { kNotAsked, kAtHand, kNotAtHand };
    Bytes bytes_ = Bytes::kNotAsked;
    const char* text_ = nullptr;
    size_t length_ = 0;
    enum class Split { kNotDone, kAgrees, kDisagrees };
    Split split_ = Split::kNotDone;
    std::vector<size_t> starts_;
    // The first place of the classes' sought text at or after soughtFrom_
    // (kNoBytePosition: none). A pass asks for the next line to read and then
    // reads it: one search answers both.
    bool soughtKnown_ = false;
    size_t soughtFrom_ = 0;
    size_t soughtAt_ = 0;
};
