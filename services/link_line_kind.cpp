#include "services/link_line_kind.h"

#include "text/line_split.h"

#include <string.h>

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
        if (SchemeBefore(text, hit, kWebSchemes, sizeof kWebSchemes / sizeof kWebSchemes[0])) webAddress = true;
    }
    return webAddress ? kWebAddressLine : kPlainLine;
}

LinkLineKind ClassifyLinkLine(const char* text) { return text ? ClassifyLinkLineBytes(text, strlen(text)) : kPlainLine; }

bool IsMarkerStyleValid(int32_t style) { return style >= 0 && style <= 31; }

bool HasLinkMarkers(LinkMarkerPair markers) { return markers.doclink >= 0 && markers.url >= 0; }

LinkMarkerPair LinkMarkersFromAllocation(bool accepted, int first) {
    // 0 is what an editor writes when it has nothing to give; marker 0 is
    // never ours either way.
    if (accepted && first >= 1 && first + 1 <= kHighestMarker) return {first, first + 1};
    return kNoLinkMarkers;
}

LinkMarkPlan PlanLinkMarks(int32_t doclinkStyle, int32_t urlStyle, LinkMarkerPair markers) {
    return {IsMarkerStyleValid(doclinkStyle), IsMarkerStyleValid(urlStyle), markers};
}

bool PlanMarksAnything(const LinkMarkPlan& plan) { return plan.markFileLinks || plan.markWebAddresses; }

unsigned DefinedMarkerBits(const LinkMarkPlan& plan) {
    unsigned bits = 0;
    if (plan.markFileLinks && plan.markers.doclink >= 0 && plan.markers.doclink <= kHighestMarker)
        bits |= 1u << plan.markers.doclink;
    if (plan.markWebAddresses && plan.markers.url >= 0 && plan.markers.url <= kHighestMarker)
        bits |= 1u << plan.markers.url;
    return bits;
}

int MarkerForLine(const char* text, const LinkMarkPlan& plan) {
    return MarkerForLineBytes(text, text ? strlen(text) : 0, plan);
}

int MarkerForLineBytes(const char* text, size_t length, const LinkMarkPlan& plan) {
    switch (ClassifyLinkLineBytes(text, length)) {
    case kFileLinkLine: return plan.markFileLinks ? plan.markers.doclink : -1;
    case kWebAddressLine: return plan.markWebAddresses ? plan.markers.url : -1;
    case kPlainLine: break;
    }
    return -1;
}
