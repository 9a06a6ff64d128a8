// Margin markers on the lines that hold file links or web addresses, and the
// hidden fold lines, both applied to the current view.
#pragma once

#include "services/link_line_kind.h"
#include "services/services.h"

#include "services/opened_files.h"

// The editor's answer to the plugin's one request for two markers of its own.
struct LinkMarkerAllocation {
    bool asked;
    LinkMarkerPair markers;   // kNoLinkMarkers when the editor gave none
};

extern LinkMarkerAllocation linkMarkerAllocation;
extern OpenedFiles openedFiles;

// The plugin's two marker numbers: asked of the editor the first time, kept
// for the rest of the run. A refused request gives none: the lines stay
// unmarked, and nothing is sent about any marker.
LinkMarkerAllocation PluginLinkMarkers();
