// The current document's path in the form of the plugin's records.
#pragma once

#include <stdint.h>

#include <string>

// The current document's full path in WTF-8; empty without a current view.
// Every path the editor can report fits a record. Only reads.
std::string CurrentFilePath();
// The same for the editor's buffer `buffer`; empty when it names no open
// document.
std::string FilePathOfBuffer(uintptr_t buffer);
