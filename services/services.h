// What the dispatcher, the command table and start-up need of the services.
#pragma once

#include <stdint.h>

#include <string>

struct SCNotification;

void MarkLinkLines();            // command 2: every line of the current document
// The margin of what each view shows (its screen and half a screen above and
// below) is kept true: at an update that scrolled the view or changed its
// text, at a paint after which it shows other lines (a fold opened), and
// whenever a document is shown (opened, switched to: the editor reports no
// scroll when both documents stood at their first line). The editor reports
// an opening while the view still shows the document shown before: the
// opened one is marked when it is shown.
// `view` is the notification's hwndFrom: one of the two views, or ignored.
void MarkScreenOnUpdate(void* view, int updated);      // SCN_UPDATEUI
void MarkScreenIfChanged(void* view);                  // SCN_PAINTED
void MarkShownScreen();                                // NPPN_BUFFERACTIVATED
// The editor's notifications but a switch: a document may have been saved,
// renamed or closed.
void ForgetDocumentFolders();
// Start-up: the views are new, nothing known of them holds.
void ForgetLinkMarkerScreens();
// The opener created a file at the user's request: its links name it now.
void NoteCreatedFile(const std::wstring& path);
void HideFoldLines();            // NPPN_FILEOPENED
void StartLanguageTimer();       // NPPN_FILEOPENED
void BuildLanguageTable();       // start-up; builds the table once
void ReloadAutosaveSettings();   // command 3
void ToggleAutosave();           // command 4
// Start-up: where the editor writes the id of the "自动保存" item, for its check mark.
void UseAutosaveMenuItem(const int* menuItemId);
void StartAutosaveTimer();       // setInfo: timer 1234 when autosave is on with an interval
// SCN_MODIFIED: a change of the text in an editing view is the user at work,
// and the autosave waits for a pause.
void NoteModification(const SCNotification& n);
