// The language keywords of the configuration and the editor's language menu
// command each one selects (46000 + offset).
#pragma once

#include <map>
#include <string>

const int kLanguageKeywordCount = 52;
const int kLanguageMenuBase = 46000;

struct LanguageTable {
    std::map<std::string, int> offsets;   // keyword (exact case) -> menu offset
};

// The one table of the plugin, filled at start-up.
extern LanguageTable languageTable;

// Puts the 52 keywords into `table`; a table that already holds them is left
// as it is, so start-up may run it more than once.
void FillLanguageTable(LanguageTable& table);

// The keyword's offset, or -1 when the table does not know it. Looking up
// never adds a keyword.
int LanguageOffset(const LanguageTable& table, const char* keyword);
