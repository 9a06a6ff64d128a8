// Margin markers on the lines that hold file links (their own marker when a
// link names nothing) or web addresses, kept true for the lines each view
// shows, and the hidden fold lines.
#pragma once

#include "services/existence_cache.h"
#include "services/link_line_kind.h"
#include "services/services.h"

// The editor's answer to the plugin's request for markers of its own.
struct LinkMarkerAllocation {
    bool asked;
    LinkMarkers markers;   // kNoLinkMarkers when the editor gave none
};

extern LinkMarkerAllocation linkMarkerAllocation;
// What the file system said of the paths the links on screen name.
extern ExistenceCache linkTargets;
// Whether each drive is remote, as the system said ("C:\\" Exists, "R:\\"
// Unreachable): asked as seldom as the paths.
extern ExistenceCache driveRoots;

// The plugin's marker numbers: asked of the editor the first time, kept for
// the rest of the run; three when broken links have a style (two when the
// editor refuses three: broken links keep the file-link marker). A refused
// request gives none: the lines stay unmarked, and nothing is sent about any
// marker.
LinkMarkerAllocation PluginLinkMarkers();
