/*
 * Keeps the editor's version as two numbers that compare in order, major first.
 */
#include "host/editor_version.h"

#include "host/host.h"

EditorVersion editorVersion;

EditorVersion VersionFromAnswer(LRESULT answer) {
    DWORD word = static_cast<DWORD>(answer);
    EditorVersion version;
    version.major = HIWORD(word);
    // A minor of 3 becomes 300 and 21 becomes 210; 0 is left alone, as scaling it would never end.
    version.minor = LOWORD(word);
    while (version.minor > 0 && version.minor < 100) version.minor *= 10;
    return version;
}

void AskEditorVersion() { editorVersion = VersionFromAnswer(SendToEditor(NPPM_GETNPPVERSION, TRUE, 0)); }

bool EditorAtLeast(int major, int minor) {
    if (editorVersion.major != major) return editorVersion.major > major;
    return editorVersion.minor >= minor;
}
