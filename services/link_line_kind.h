// Which margin marker a line's text earns: file links first, web addresses
// only on lines without a file link.
#pragma once

#include <stddef.h>
#include <stdint.h>

enum LinkLineKind {
    kPlainLine,
    kFileLinkLine,     // "file://" or "FILE://"
    kWebAddressLine,   // "http://", "https://", "HTTP://" or "HTTPS://", and no file link
};

// `text` is a zero-terminated line; the schemes are matched in exact case only.
LinkLineKind ClassifyLinkLine(const char* text);
// The same for the `length` bytes at `text`, read where they stand (no
// terminator needed; a zero byte among them is a byte like any other).
LinkLineKind ClassifyLinkLineBytes(const char* text, size_t length);

// A marker symbol the view accepts: 0 to 31. Any other value turns that
// marking off.
bool IsMarkerStyleValid(int32_t style);

struct LinkMarkerPair {
    int doclink;
    int url;
};

// No marker to use: the lines stay unmarked.
const LinkMarkerPair kNoLinkMarkers = {-1, -1};
bool HasLinkMarkers(LinkMarkerPair markers);

// The pair the editor's marker allocation gives: the two numbers from `first`
// when it accepted and both lie inside the view's 0..31; else none. No number
// is free to take without asking: 22 and 23 are the editor's hidden-lines
// marks before 8.4.6 and Scintilla's change history from 8.4.6 on.
LinkMarkerPair LinkMarkersFromAllocation(bool accepted, int first);

struct LinkMarkPlan {
    bool markFileLinks;
    bool markWebAddresses;
    LinkMarkerPair markers;
};

LinkMarkPlan PlanLinkMarks(int32_t doclinkStyle, int32_t urlStyle, LinkMarkerPair markers);
bool PlanMarksAnything(const LinkMarkPlan& plan);

// The marker bits the plan defines: those of the markings that are on. No
// editor's symbol margin shows markers handed out by the editor until they
// are added to its mask.
unsigned DefinedMarkerBits(const LinkMarkPlan& plan);

// The marker `text` gets under `plan`, or -1 for none. A file-link line whose
// marking is off gets nothing: it is never taken for a web-address line.
int MarkerForLine(const char* text, const LinkMarkPlan& plan);
// The same for the `length` bytes at `text` (null: a line not read).
int MarkerForLineBytes(const char* text, size_t length, const LinkMarkPlan& plan);
