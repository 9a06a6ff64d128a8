// What the dispatcher, the command table and start-up need of the services.
#pragma once

void MarkLinkLines();            // command 2 and NPPN_FILEOPENED
void HideFoldLines();            // NPPN_FILEOPENED
void StartLanguageTimer();       // NPPN_FILEOPENED
void BuildLanguageTable();       // start-up; builds the table once
void ReloadAutosaveSettings();   // command 3
void ToggleAutosave();           // command 4
void StartAutosaveTimer();       // setInfo: timer 1234 when autosave is on with an interval
