// What the dispatcher and the command table need of the history subsystem.
#pragma once

struct SCNotification;

void RecordCaretMove();                         // SCN_UPDATEUI
void ApplyModifiedRule(const SCNotification& n); // SCN_MODIFIED; text changes only
void ApplyBufferActivatedRule();                // NPPN_BUFFERACTIVATED, before the rebuild
void TrackCurrentFilePath();                    // CurrentFilePath for its side effect
void StepBackCommand();                         // command 0
void StepForwardCommand();                      // command 1
void PauseRecording();                          // NPPN_BEFORESHUTDOWN
void ResumeRecording();                         // NPPN_CANCELSHUTDOWN
