/*
 * Adds the two history buttons, choosing between theme icons and a plain bitmap by the editor's
 * version. Each button is tied to its menu command through the id in the command table, so the
 * editor must have filled in those ids before the buttons are added.
 */
#include "plugin/toolbar.h"

#include "plugin/command_table.h"
#include "host/editor_version.h"
#include "host/host.h"
#include "resources/resource_ids.h"

namespace {

// Editors from version 8 on draw toolbar icons (light and dark theme) and keep
// the bitmap message only for old plugins.
const int kFirstIconEditorMajor = 8;

// The records live as long as the library, as the buttons do.
toolbarIcons backIcons = {nullptr, nullptr};
// Each button has a record of its own, because the editor is given the record's address rather
// than a copy.
toolbarIcons forwardIcons = {nullptr, nullptr};
toolbarIconsWithDarkMode backThemeIcons = {nullptr, nullptr, nullptr};
toolbarIconsWithDarkMode forwardThemeIcons = {nullptr, nullptr, nullptr};

HBITMAP LoadToolbarBitmap(int id) {
    return static_cast<HBITMAP>(
        LoadImageW(moduleInstance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS | LR_DEFAULTSIZE));
}

// With zero sizes, LR_DEFAULTSIZE loads the icon at the system's standard icon size.
HICON LoadToolbarIcon(int id) {
    return static_cast<HICON>(LoadImageW(moduleInstance, MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
}

// Reads the id at the time of the call; the index is a position in the table, not the command id
// itself.
WPARAM CommandIdOf(int commandIndex) { return static_cast<WPARAM>(CommandTable[commandIndex]._cmdID); }

void AddBitmapButton(int bitmapId, toolbarIcons& icons, int commandIndex) {
    icons.hToolbarBmp = LoadToolbarBitmap(bitmapId);
    SendToEditor(NPPM_ADDTOOLBARICON, CommandIdOf(commandIndex), reinterpret_cast<LPARAM>(&icons));
}

void AddThemeButton(int bitmapId, int iconId, int darkIconId, toolbarIconsWithDarkMode& icons, int commandIndex) {
    // The theme record carries a bitmap as well as the light and dark icons.
    icons.hToolbarBmp = LoadToolbarBitmap(bitmapId);
    icons.hToolbarIcon = LoadToolbarIcon(iconId);
    icons.hToolbarIconDarkMode = LoadToolbarIcon(darkIconId);
    SendToEditor(NPPM_ADDTOOLBARICON_FORDARKMODE, CommandIdOf(commandIndex), reinterpret_cast<LPARAM>(&icons));
}

bool EditorDrawsThemeIcons() { return EditorAtLeast(kFirstIconEditorMajor, 0); }

}  // namespace

void AddToolbarIcons() {
    if (EditorDrawsThemeIcons()) {
        AddThemeButton(IDB_ARROW_LEFT, IDI_ARROW_LEFT, IDI_ARROW_LEFT_DARK, backThemeIcons, kCommandStepBack);
        AddThemeButton(IDB_ARROW_RIGHT, IDI_ARROW_RIGHT, IDI_ARROW_RIGHT_DARK, forwardThemeIcons, kCommandStepForward);
    } else {
        AddBitmapButton(IDB_ARROW_LEFT, backIcons, kCommandStepBack);
        AddBitmapButton(IDB_ARROW_RIGHT, forwardIcons, kCommandStepForward);
    }
}
