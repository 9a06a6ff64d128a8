#include "services/language_table.h"

#include "services/services.h"

LanguageTable languageTable;

namespace {

struct LanguageKeyword {
    const char* keyword;
    int offset;
};

// C up to YAML hold the editor's menu offsets 2 to 49. The editor moved the
// external and user-defined languages when it grew past the old range
// (46000 + 50 is now COBOL, + 80 Rust), so the last four use its current
// offsets.
const LanguageKeyword kLanguageKeywords[kLanguageKeywordCount] = {
    {"C", 2},         {"CPP", 3},       {"JAVA", 4},      {"HTML", 5},       {"XML", 6},
    {"JS", 7},        {"PHP", 8},       {"ASP", 9},       {"CSS", 10},       {"PASCAL", 11},
    {"PYTHON", 12},   {"PERL", 13},     {"OBJC", 14},     {"ASCII", 15},     {"TEXT", 16},
    {"RC", 17},       {"MAKEFILE", 18}, {"INI", 19},      {"SQL", 20},       {"VB", 21},
    {"BATCH", 22},    {"CS", 23},       {"LUA", 24},      {"TEX", 25},       {"FORTRAN", 26},
    {"SH", 27},       {"FLASH", 28},    {"NSIS", 29},     {"TCL", 30},       {"LISP", 31},
    {"SCHEME", 32},   {"ASM", 33},      {"DIFF", 34},     {"PROPS", 35},     {"PS", 36},
    {"RUBY", 37},     {"SMALLTALK", 38}, {"VHDL", 39},    {"CAML", 40},      {"KIX", 41},
    {"ADA", 42},      {"VERILOG", 43},  {"AU3", 44},      {"MATLAB", 45},    {"HASKELL", 46},
    {"INNO", 47},     {"CMAKE", 48},    {"YAML", 49},
    {"EXTERNAL", 165}, {"EXTERNAL_LIMIT", 179}, {"USER", 180}, {"USER_LIMIT", 210},
};

}  // namespace

void FillLanguageTable(LanguageTable& table) {
    if (!table.offsets.empty()) return;
    for (const LanguageKeyword& entry : kLanguageKeywords) table.offsets[entry.keyword] = entry.offset;
}

int LanguageOffset(const LanguageTable& table, const char* keyword) {
    if (!keyword) return -1;
    auto found = table.offsets.find(keyword);
    return found == table.offsets.end() ? -1 : found->second;
}

void BuildLanguageTable() { FillLanguageTable(languageTable); }
