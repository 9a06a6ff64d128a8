#include "services/link_markers.h"

#include "config/config.h"
#include "plugin/host.h"
#include "text/line_reader.h"

LinkMarkerAllocation linkMarkerAllocation = {false, {DOCLINK_MARKER, URL_MARKER}};

namespace {

const WPARAM kMarkersWanted = 2;

// Each marker of the plugin is defined with its symbol and cleared from the
// whole view, so a line that lost its link loses its mark too. A marking that
// is off never added its marker in this run (the styles are read at start-up
// only), so that number is left alone: it may be someone else's.
void PrepareMarker(HWND view, bool on, int marker, int32_t symbol) {
    if (!on) return;
    SendToView(view, SCI_MARKERDEFINE, static_cast<WPARAM>(marker), symbol);
    SendToView(view, SCI_MARKERDELETEALL, static_cast<WPARAM>(marker));
}

void MarkLines(HWND view, const LinkMarkPlan& plan) {
    LineReader reader(view, kMarkerLineClasses);
    intptr_t count = reader.LineCount();
    for (intptr_t line = reader.NextLineToRead(0); line < count; line = reader.NextLineToRead(line + 1)) {
        int marker = MarkerForLine(reader.Read(line), plan);
        if (marker >= 0) SendToView(view, SCI_MARKERADD, static_cast<WPARAM>(line), marker);
    }
}

}  // namespace

LinkMarkerPair PluginLinkMarkers() {
    if (!linkMarkerAllocation.asked) {
        int first = 0;
        LRESULT accepted = SendToEditor(NPPM_ALLOCATEMARKER, kMarkersWanted, reinterpret_cast<LPARAM>(&first));
        linkMarkerAllocation.asked = true;
        linkMarkerAllocation.markers = LinkMarkersFromAllocation(accepted != FALSE, first);
    }
    return linkMarkerAllocation.markers;
}

void MarkLinkLines() {
    LinkMarkPlan plan = PlanLinkMarks(pluginConfig.doclinkMarkStyle, pluginConfig.urlMarkStyle,
                                      {DOCLINK_MARKER, URL_MARKER});
    if (!PlanMarksAnything(plan)) return;
    HWND view = CurrentView();
    if (!view) return;
    plan.markers = PluginLinkMarkers();
    PrepareMarker(view, plan.markFileLinks, plan.markers.doclink, pluginConfig.doclinkMarkStyle);
    PrepareMarker(view, plan.markWebAddresses, plan.markers.url, pluginConfig.urlMarkStyle);
    MarkLines(view, plan);
}

void HideFoldLines() {
    if (!pluginConfig.hideFoldLines) return;
    HWND view = CurrentView();
    if (!view) return;
    SendToView(view, SCI_SETFOLDFLAGS, 0);
}
