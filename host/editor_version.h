// The editor's version, asked once when the editor hands over its windows.
#pragma once

#include "host/host_abi.h"

// major 0 means the editor gave no answer; it counts as an editor before 8.
// minor is the low word in the padded three-digit form (8.4.6 is 8 and 460).
struct EditorVersion {
    int major = 0;
    int minor = 0;
};

extern EditorVersion editorVersion;

// Editors before 8.4.1 ignore the padding flag and answer 3 for 8.3 and 21
// for 8.2.1: a low word below 100 is scaled by 10 until it has three digits.
EditorVersion VersionFromAnswer(LRESULT answer);

// NPPM_GETNPPVERSION with padding, kept in editorVersion.
void AskEditorVersion();

// True when the kept version is major.minor or later (minor padded: 8.4.6 is 8, 460).
bool EditorAtLeast(int major, int minor);
