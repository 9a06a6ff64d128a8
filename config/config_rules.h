// The pure rules of the configuration: where the file lives and how values
// read from it become settings.
#pragma once

#include "text/ui_language.h"

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

// The INI path for a module path: the module's name with its extension
// replaced by ".ini" (".ini" appended when the file name has no extension).
// False, with `out` empty, when the result does not fit in `size` bytes.
bool MakeIniPath(const char* modulePath, char* out, size_t size);

// The interval of a file without autosave_seconds: the one the default file
// writes.
const int32_t kDefaultAutosaveSeconds = 10;

// Seconds to milliseconds; 0 for values of 0 or less, bounded at the largest
// whole second that fits in 32 bits.
int32_t AutosaveIntervalFromSeconds(int32_t seconds);

// The language delay: values below 100 ms are raised to 100.
int32_t LanguageDelayFromValue(int32_t value);

// The lines of a newly created configuration file, each without its line
// end: the keys with their defaults, the comments in `language`.
const size_t kDefaultConfigurationLineCount = 32;
std::vector<std::u16string> DefaultConfigurationLines(UiLanguage language);

// The bytes of a newly created configuration file: UTF-16LE with its
// byte-order mark, each line ending in CR LF. The profile functions keep such
// a file in UTF-16LE when they write a key back, so its comments read the same
// on every system, whatever its ANSI code page.
std::string DefaultConfigurationText(UiLanguage language);
