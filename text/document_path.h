// The current document's path in the form of the plugin's records.
#pragma once

#include <string>

// The current document's full path in WTF-8; empty without a current view.
// Every path the editor can report fits a record. Only reads.
std::string CurrentFilePath();
