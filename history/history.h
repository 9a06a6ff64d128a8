// What the dispatcher and the command table need of the history subsystem.
#pragma once

#include <stdint.h>

void RecordCaretMove();                         // SCN_UPDATEUI
void StepBackCommand();                         // command 0
void StepForwardCommand();                      // command 1
void PauseRecording();                          // NPPN_BEFORESHUTDOWN
void ResumeRecording();                         // NPPN_CANCELSHUTDOWN
// A document's path before the editor renames it, saves it (perhaps under
// another name) or deletes its file; then the history follows it.
void NoteDocumentPath(uintptr_t buffer);        // NPPN_FILEBEFORERENAME, NPPN_FILEBEFORESAVE, NPPN_FILEBEFOREDELETE
void FollowRenamedDocument(uintptr_t buffer);   // NPPN_FILERENAMED, NPPN_FILESAVED
void ForgetDeletedDocument(uintptr_t buffer);   // NPPN_FILEDELETED
