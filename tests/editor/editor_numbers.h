// Messages of the editor and its views that only the real-editor suite uses,
// beside those of host/host_abi.h.
#pragma once
#include "host/host_abi.h"

const UINT NPPM_GETCURRENTLANGTYPE = NPPMSG + 5;        // 2029, lParam int*
const UINT NPPM_GETNBOPENFILES = NPPMSG + 7;            // 2031, lParam 0 all, 1 main view, 2 second view
const UINT IDM_VIEW_GOTO_ANOTHER_VIEW = 10001;
const UINT IDM_SETTING_PREFERENCE = 48011;              // Settings > Preferences...

const UINT SCI_GOTOPOS = 2025;
const UINT SCI_GETANCHOR = 2009;
const UINT SCI_GETSELECTIONEND = 2145;
const UINT SCI_GETMODIFY = 2159;
const UINT SCI_GETSELTEXT = 2161;
const UINT SCI_POINTXFROMPOSITION = 2164;
const UINT SCI_POINTYFROMPOSITION = 2165;
const UINT SCI_GETTEXT = 2182;
const UINT SCI_TEXTHEIGHT = 2279;
const UINT SCI_GETLINEENDPOSITION = 2136;
const UINT SCI_SELECTIONISRECTANGLE = 2372;
const UINT SCI_GETLINEVISIBLE = 2228;
const UINT SCI_AUTOCSELECT = 2108;
