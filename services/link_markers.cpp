#include "services/link_markers.h"

#include "config/config.h"
#include "host/host.h"
#include "text/line_reader.h"

LinkMarkerAllocation linkMarkerAllocation = {false, kNoLinkMarkers};
OpenedFiles openedFiles;

namespace {

const WPARAM kMarkersWanted = 2;
const WPARAM kSymbolMargin = 1;

// A marking that is off never adds its marker in this run (the styles are
// read at start-up only), so that number is left alone: it may be someone
// else's.
void DefineMarker(HWND view, bool on, int marker, int32_t symbol) {
    if (on) SendToView(view, SCI_MARKERDEFINE, static_cast<WPARAM>(marker), symbol);
}

// Marker definitions belong to the view, so both views get them: the other
// view may show a marked document later.
void DefineMarkersInBothViews(const LinkMarkPlan& plan) {
    for (HWND view : {hostHandles.mainView, hostHandles.secondView}) {
        if (!view) continue;
        DefineMarker(view, plan.markFileLinks, plan.markers.doclink, pluginConfig.doclinkMarkStyle);
        DefineMarker(view, plan.markWebAddresses, plan.markers.url, pluginConfig.urlMarkStyle);
    }
}

// The symbol margin draws only the markers in its mask; the editor's own
// bits stay.
void ShowInSymbolMargins(unsigned bits) {
    if (bits == 0) return;
    for (HWND view : {hostHandles.mainView, hostHandles.secondView}) {
        if (!view) continue;
        unsigned mask = static_cast<unsigned>(SendToView(view, SCI_GETMARGINMASKN, kSymbolMargin));
        if ((mask & bits) == bits) continue;
        SendToView(view, SCI_SETMARGINMASKN, kSymbolMargin, static_cast<LPARAM>(static_cast<int>(mask | bits)));
    }
}

// Markers on lines belong to the document: only the one marked is cleared,
// so a line that lost its link loses its mark too.
void ClearMarker(HWND view, bool on, int marker) {
    if (on) SendToView(view, SCI_MARKERDELETEALL, static_cast<WPARAM>(marker));
}

void MarkLines(HWND view, const LinkMarkPlan& plan) {
    LineReader reader(view, kMarkerLineClasses);
    intptr_t count = reader.LineCount();
    for (intptr_t line = reader.NextLineToRead(0); line < count; line = reader.NextLineToRead(line + 1)) {
        size_t length = 0;
        const char* text = reader.ReadInPlace(line, &length);
        int marker = MarkerForLineBytes(text, length, plan);
        if (marker >= 0) SendToView(view, SCI_MARKERADD, static_cast<WPARAM>(line), marker);
    }
}

uintptr_t CurrentBufferId() { return static_cast<uintptr_t>(SendToEditor(NPPM_GETCURRENTBUFFERID)); }

}  // namespace

LinkMarkerAllocation PluginLinkMarkers() {
    if (!linkMarkerAllocation.asked) {
        int first = 0;
        LRESULT accepted = SendToEditor(NPPM_ALLOCATEMARKER, kMarkersWanted, reinterpret_cast<LPARAM>(&first));
        linkMarkerAllocation.asked = true;
        linkMarkerAllocation.markers = LinkMarkersFromAllocation(accepted != FALSE, first);
    }
    return linkMarkerAllocation;
}

void MarkLinkLines() {
    LinkMarkPlan plan = PlanLinkMarks(pluginConfig.doclinkMarkStyle, pluginConfig.urlMarkStyle, kNoLinkMarkers);
    if (!PlanMarksAnything(plan)) return;
    HWND view = CurrentView();
    if (!view) return;
    LinkMarkerAllocation allocation = PluginLinkMarkers();
    if (!HasLinkMarkers(allocation.markers)) return;
    plan.markers = allocation.markers;
    DefineMarkersInBothViews(plan);
    ShowInSymbolMargins(DefinedMarkerBits(plan));
    ClearMarker(view, plan.markFileLinks, plan.markers.doclink);
    ClearMarker(view, plan.markWebAddresses, plan.markers.url);
    MarkLines(view, plan);
}

void MarkOpenedFileWhenShown(uintptr_t bufferId) {
    if (CurrentBufferId() == bufferId) {
        MarkLinkLines();
        return;
    }
    KeepOpenedFile(openedFiles, bufferId);
}

void MarkActivatedFileIfFirstShown(uintptr_t bufferId) {
    if (!IsOpenedFileKept(openedFiles, bufferId)) return;
    if (TakeOpenedFileIfCurrent(openedFiles, bufferId, CurrentBufferId())) MarkLinkLines();
}

void ForgetClosedFile(uintptr_t bufferId) { ForgetOpenedFile(openedFiles, bufferId); }

void HideFoldLines() {
    if (!pluginConfig.hideFoldLines) return;
    HWND view = CurrentView();
    if (!view) return;
    SendToView(view, SCI_SETFOLDFLAGS, 0);
}
