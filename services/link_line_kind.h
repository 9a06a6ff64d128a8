// Which margin marker a line's text earns: file links first, web addresses
// only on lines without a file link.
#pragma once

#include "links/link_scan.h"
#include "text/characters.h"

#include <stddef.h>
#include <stdint.h>

#include <vector>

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

// The file links of a line, each as a double-click right behind its prefix
// cuts it, left to right; a prefix that does not begin a character (in a
// double-byte view) is no link. `text` holds the line's `length` bytes, read
// where they stand. A line holding more than kLinksCheckedPerLine gives the
// first ones only.
const size_t kLinksCheckedPerLine = 32;
std::vector<LinkText> FileLinksOfLine(const char* text, size_t length, LeadByteTest isLeadByte);

// A marker symbol the view accepts: 0 to 31. Any other value turns that
// marking off.
bool IsMarkerStyleValid(int32_t style);

// The plugin's markers, as the editor handed them out.
struct LinkMarkers {
    int doclink;
    int url;
    int broken;   // -1 when the editor had only two: broken links keep the file-link marker
};

// No marker to use: the lines stay unmarked.
const LinkMarkers kNoLinkMarkers = {-1, -1, -1};
bool HasLinkMarkers(LinkMarkers markers);

// The markers the editor's allocation gives for a request of `count` (3, or
// 2 when it refused three): the numbers from `first` when it accepted and
// all of them lie inside the view's 0..31; else none. No number is free to
// take without asking: 22 and 23 are the editor's hidden-lines marks before
// 8.4.6 and Scintilla's change history from 8.4.6 on.
LinkMarkers LinkMarkersFromAllocation(bool accepted, int first, int count);

struct LinkMarkPlan {
    bool markFileLinks;
    bool markWebAddresses;
    bool markBrokenLinks;    // the style asks for it; the editor may not have given the marker
    LinkMarkers markers;
};

LinkMarkPlan PlanLinkMarks(int32_t doclinkStyle, int32_t urlStyle, int32_t brokenStyle, LinkMarkers markers);
bool PlanMarksAnything(const LinkMarkPlan& plan);
// Broken links get their own marker: its style is valid and the editor gave it.
bool PlanMarksBrokenLinks(const LinkMarkPlan& plan);

// The marker bits the plan defines: those of the markings that are on. No
// editor's symbol margin shows markers handed out by the editor until they
// are added to its mask. They are also the bits the plugin sets and clears on
// lines: a marking that is off leaves its number alone.
unsigned DefinedMarkerBits(const LinkMarkPlan& plan);

// The marker a line of `kind` gets under `plan`, or -1 for none; `broken`:
// its file link names nothing. A file-link line whose marking is off gets
// nothing (or, when broken, the broken-link marker): it is never taken for a
// web-address line.
int MarkerForKind(LinkLineKind kind, bool broken, const LinkMarkPlan& plan);
// The marker `text` gets under `plan`, or -1 for none, its links taken as
// naming something.
int MarkerForLine(const char* text, const LinkMarkPlan& plan);
// The same for the `length` bytes at `text` (null: a line not read).
int MarkerForLineBytes(const char* text, size_t length, const LinkMarkPlan& plan);

// What makes the markers of a line right: the plugin's markers it holds but
// should not, and the one it should hold but does not (-1: none to add).
struct MarkerEdit {
    unsigned remove;
    int add;
};
// `onLine`: the line's marker bits now; `wanted`: its marker (-1: none);
// `managed`: the plugin's bits (DefinedMarkerBits). Others' bits stay.
MarkerEdit EditForLine(unsigned onLine, int wanted, unsigned managed);
