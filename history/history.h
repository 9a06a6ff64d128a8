// What the dispatcher and the command table need of the history subsystem.
#pragma once

void RecordCaretMove();                         // SCN_UPDATEUI
void StepBackCommand();                         // command 0
void StepForwardCommand();                      // command 1
void PauseRecording();                          // NPPN_BEFORESHUTDOWN
void ResumeRecording();                         // NPPN_CANCELSHUTDOWN
