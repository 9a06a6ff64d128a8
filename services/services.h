// What the dispatcher, the command table and start-up need of the services.
#pragma once

#include <stdint.h>

struct SCNotification;

void MarkLinkLines();            // command 2, and the first showing of an opened file
// The link lines of an opened file are marked when the file is shown: at
// once when it is current already, else at its first NPPN_BUFFERACTIVATED.
void MarkOpenedFileWhenShown(uintptr_t bufferId);      // NPPN_FILEOPENED
void MarkActivatedFileIfFirstShown(uintptr_t bufferId); // NPPN_BUFFERACTIVATED
void ForgetClosedFile(uintptr_t bufferId);             // NPPN_FILECLOSED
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
