/*
 * Decides from a line's bytes which margin marker it should carry. The text is classified by its
 * schemes, the kind is turned into a marker number through a plan built from the configured styles
 * and the allocated markers, and that number is compared with the line's present marker bits to
 * give the smallest edit. The functions here keep no state and send nothing to a view; -1 stands
 * for no marker throughout.
 */
#include "services/link_line_kind.h"

#include "text/line_split.h"

#include <string.h>

#include <algorithm>

namespace {

const char kSchemeEnd[] = "://";
const size_t kSchemeEndLength = sizeof kSchemeEnd - 1;
struct Scheme {
    const char* text;
    size_t length;
};
const Scheme kFileSchemes[] = {{"file", 4}, {"FILE", 4}};
const Scheme kWebSchemes[] = {{"http", 4}, {"https", 5}, {"HTTP", 4}, {"HTTPS", 5}};

const int kHighestMarker = 31;

// Whether one of `schemes` stands directly before `schemeEnd` in `text`.
bool SchemeBefore(const char* text, const char* schemeEnd, const Scheme* schemes, size_t count) {
    size_t before = static_cast<size_t>(schemeEnd - text);
    for (size_t i = 0; i < count; ++i) {
        size_t length = schemes[i].length;
        if (length <= before && SameShortBytes(schemeEnd - length, schemes[i].text, length)) return true;
    }
    return false;
}

}  // namespace

// Every scheme ends in "://": one search for it and a look at what stands
// before each hit, instead of a search per scheme. A file link anywhere on
// the line wins over a web address.
LinkLineKind ClassifyLinkLineBytes(const char* text, size_t length) {
    if (!text) return kPlainLine;
    bool webAddress = false;
    for (size_t at = FindBytes(text, length, 0, kSchemeEnd, kSchemeEndLength); at != kNoBytePosition;
         at = FindBytes(text, length, at + 1, kSchemeEnd, kSchemeEndLength)) {
        const char* hit = text + at;
        if (SchemeBefore(text, hit, kFileSchemes, sizeof kFileSchemes / sizeof kFileSchemes[0])) return kFileLinkLine;
        // The loop goes on after a web address, because a file link further right still decides
        // the line.
        if (SchemeBefore(text, hit, kWebSchemes, sizeof kWebSchemes / sizeof kWebSchemes[0])) webAddress = true;
    }
    return webAddress ? kWebAddressLine : kPlainLine;
}

std::vector<LinkText> FileLinksOfLine(const char* text, size_t length, LeadByteTest isLeadByte) {
    std::vector<LinkText> links;
    if (!text) return links;
    static const char kPrefixes[][8] = {"file://", "FILE://"};
    std::vector<size_t> prefixes;
    for (const char* prefix : kPrefixes) {
        for (size_t at = FindBytes(text, length, 0, prefix, kLinkPrefixLength); at != kNoBytePosition;
             at = FindBytes(text, length, at + 1, prefix, kLinkPrefixLength))
            prefixes.push_back(at);
    }
    std::sort(prefixes.begin(), prefixes.end());
    for (size_t at : prefixes) {
        if (links.size() >= kLinksCheckedPerLine) break;
        // Right behind this prefix the rightmost one before the caret is
        // this one, unless it is no character of its own.
        LinkText link;
        if (!ExtractLinkAtCaret(text, length, at + kLinkPrefixLength, isLeadByte, &link)) continue;
        // Two prefixes can yield the same link; an equal path start shows it, and it is kept once.
        if (!links.empty() && links.back().pathStart == link.pathStart) continue;
        links.push_back(link);
    }
    return links;
}

LinkLineKind ClassifyLinkLine(const char* text) { return text ? ClassifyLinkLineBytes(text, strlen(text)) : kPlainLine; }

bool IsMarkerStyleValid(int32_t style) { return style >= 0 && style <= 31; }

bool HasLinkMarkers(LinkMarkers markers) { return markers.doclink >= 0 && markers.url >= 0; }

// The numbers are consecutive: file link, web address, then broken link if three were given. With
// count 3, first 29 ends at 31 and is accepted, while first 30 would end at 32 and gives none.
LinkMarkers LinkMarkersFromAllocation(bool accepted, int first, int count) {
    // 0 is what an editor writes when it has nothing to give; marker 0 is
    // never ours either way.
    if (!accepted || first < 1 || count < 2 || count > 3 || first + count - 1 > kHighestMarker) return kNoLinkMarkers;
    return {first, first + 1, count == 3 ? first + 2 : -1};
}

LinkMarkPlan PlanLinkMarks(int32_t doclinkStyle, int32_t urlStyle, int32_t brokenStyle, LinkMarkers markers) {
    return {IsMarkerStyleValid(doclinkStyle), IsMarkerStyleValid(urlStyle), IsMarkerStyleValid(brokenStyle), markers};
}

// Looks at the styles only, so it can be asked before any marker has been allocated.
bool PlanMarksAnything(const LinkMarkPlan& plan) {
    return plan.markFileLinks || plan.markWebAddresses || plan.markBrokenLinks;
}

bool PlanMarksBrokenLinks(const LinkMarkPlan& plan) {
    return plan.markBrokenLinks && plan.markers.broken >= 0 && plan.markers.broken <= kHighestMarker;
}

namespace {

// The range check comes before the shift, as shifting by -1 or by more than 31 is undefined.
unsigned BitOf(bool on, int marker) { return on && marker >= 0 && marker <= kHighestMarker ? 1u << marker : 0u; }

}  // namespace

unsigned DefinedMarkerBits(const LinkMarkPlan& plan) {
    return BitOf(plan.markFileLinks, plan.markers.doclink) | BitOf(plan.markWebAddresses, plan.markers.url) |
           BitOf(PlanMarksBrokenLinks(plan), plan.markers.broken);
}

int MarkerForKind(LinkLineKind kind, bool broken, const LinkMarkPlan& plan) {
    switch (kind) {
    case kFileLinkLine:
        // Tested before the file-link style, so a broken link can be marked even when that style
        // is off; without a broken-link marker it falls back to the ordinary one.
        if (broken && PlanMarksBrokenLinks(plan)) return plan.markers.broken;
        return plan.markFileLinks ? plan.markers.doclink : -1;
    case kWebAddressLine: return plan.markWebAddresses ? plan.markers.url : -1;
    case kPlainLine: break;
    }
    return -1;
}

int MarkerForLine(const char* text, const LinkMarkPlan& plan) {
    return MarkerForLineBytes(text, text ? strlen(text) : 0, plan);
}

int MarkerForLineBytes(const char* text, size_t length, const LinkMarkPlan& plan) {
    return MarkerForKind(ClassifyLinkLineBytes(text, length), false, plan);
}

// Example: onLine 0b1010, managed 0b0110 and wanted 2 give remove 0b0010 and add 2; bit 3 is not
// managed and stays. A line already right gives remove 0 and add -1.
MarkerEdit EditForLine(unsigned onLine, int wanted, unsigned managed) {
    const unsigned wantedBit = wanted >= 0 && wanted <= kHighestMarker ? 1u << wanted : 0u;
    MarkerEdit edit = {onLine & managed & ~wantedBit, -1};
    if (wantedBit && !(onLine & wantedBit)) edit.add = wanted;
    return edit;
}
