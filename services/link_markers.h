// Margin markers on the lines that hold file links or web addresses, and the
// hidden fold lines, both applied to the current view.
#pragma once

#include "services/link_line_kind.h"
#include "services/services.h"

#include "services/opened_files.h"

// The editor's answer to the plugin's one request for two markers of its own.
struct LinkMarkerAllocation {
    bool asked;
    LinkMarkerPair markers;
    bool allocated;          // the editor gave them (else the classic pair, or none)
};

extern LinkMarkerAllocation linkMarkerAllocation;
extern OpenedFiles openedFiles;

// The plugin's two marker numbers: asked of the editor the first time, kept
// for the rest of the run. From 8.4.6 a refused request gives none.
LinkMarkerAllocation PluginLinkMarkers();
