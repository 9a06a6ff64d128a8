#include "services/link_line_kind.h"

#include <string.h>

namespace {

bool ContainsAny(const char* text, const char* const* needles, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (strstr(text, needles[i])) return true;
    }
    return false;
}

const char* const kFileSchemes[] = {"file://", "FILE://"};
const char* const kWebSchemes[] = {"http://", "https://", "HTTP://", "HTTPS://"};

const int kHighestMarker = 31;

}  // namespace

LinkLineKind ClassifyLinkLine(const char* text) {
    if (!text) return kPlainLine;
    if (ContainsAny(text, kFileSchemes, sizeof kFileSchemes / sizeof kFileSchemes[0])) return kFileLinkLine;
    if (ContainsAny(text, kWebSchemes, sizeof kWebSchemes / sizeof kWebSchemes[0])) return kWebAddressLine;
    return kPlainLine;
}

bool IsMarkerStyleValid(int32_t style) { return style >= 0 && style <= 31; }

LinkMarkerPair LinkMarkersFromAllocation(bool accepted, int first) {
    // 0 is what an editor writes when it has nothing to give; marker 0 is
    // never ours either way.
    if (accepted && first >= 1 && first + 1 <= kHighestMarker) return {first, first + 1};
    return {DOCLINK_MARKER, URL_MARKER};
}

LinkMarkPlan PlanLinkMarks(int32_t doclinkStyle, int32_t urlStyle, LinkMarkerPair markers) {
    return {IsMarkerStyleValid(doclinkStyle), IsMarkerStyleValid(urlStyle), markers};
}

bool PlanMarksAnything(const LinkMarkPlan& plan) { return plan.markFileLinks || plan.markWebAddresses; }

int MarkerForLine(const char* text, const LinkMarkPlan& plan) {
    switch (ClassifyLinkLine(text)) {
    case kFileLinkLine: return plan.markFileLinks ? plan.markers.doclink : -1;
    case kWebAddressLine: return plan.markWebAddresses ? plan.markers.url : -1;
    case kPlainLine: break;
    }
    return -1;
}
