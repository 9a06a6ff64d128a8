// How the driver and the probe plugin talk: the driver finds the probe's
// message-only window by its class and sends it WM_COPYDATA with a request
// (UTF-8 text, the first word naming it, wParam the driver's own window);
// the probe answers, before that send returns, with a WM_COPYDATA of its own
// to the driver's window holding the reply (UTF-8, lines of key=value or
// tab-separated fields).
#pragma once

#define QS_PROBE_CLASS L"QuillstoneProbeWindow"
// dwData of both COPYDATASTRUCTs.
const unsigned long kProbeRequest = 0x51535052;  // "QSPR"
const unsigned long kProbeReply = 0x51535041;    // "QSPA"
