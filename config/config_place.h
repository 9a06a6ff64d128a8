// Where the configuration file lives: beside the module, or, when that folder
// cannot hold it, in the editor's plugin configuration folder.
#pragma once

// Fills iniPath from the module's own path, then reads every key.
void ReadConfiguration();
// Once the editor can be asked: keeps the file beside the module when it
// exists there or could be created there; otherwise moves to the editor's
// plugin configuration folder and reads the settings from there.
void ChooseConfigurationFile();
