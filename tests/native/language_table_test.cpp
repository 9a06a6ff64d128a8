/*
 * Pins the table from language keywords to menu offsets: FillLanguageTable fills it, and
 * LanguageOffset looks a keyword up and returns -1 for one it does not hold. Each test fills its
 * own table, so a change made in one does not reach another. The last test splits the keyword
 * comments of the default configuration file and looks every keyword up, so a listed keyword the
 * table lacks fails here.
 */
#include "services/language_table.h"

#include "config/config_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LanguageTable FilledTable() {
    LanguageTable table;
    FillLanguageTable(table);
    return table;
}

}  // namespace

TEST(LanguageTableTest, HoldsTheFiftyTwoKeywordsWithTheirMenuOffsets) {
    const std::vector<std::string> sequence = {
        "C",      "CPP",  "JAVA", "HTML",      "XML",     "JS",    "PHP",     "ASP",     "CSS",    "PASCAL",
        "PYTHON", "PERL", "OBJC", "ASCII",     "TEXT",    "RC",    "MAKEFILE", "INI",    "SQL",    "VB",
        "BATCH",  "CS",   "LUA",  "TEX",       "FORTRAN", "SH",    "FLASH",   "NSIS",    "TCL",    "LISP",
        "SCHEME", "ASM",  "DIFF", "PROPS",     "PS",      "RUBY",  "SMALLTALK", "VHDL",  "CAML",   "KIX",
        "ADA",    "VERILOG", "AU3", "MATLAB",  "HASKELL", "INNO",  "CMAKE",   "YAML"};
    LanguageTable table = FilledTable();
    ASSERT_EQ(48u, sequence.size());
    // The first 48 offsets follow the order of the list, starting at 2: C at index 0 gives 2, YAML
    // at index 47 gives 49. Inserting a keyword in the middle would shift all that follow.
    for (size_t i = 0; i < sequence.size(); ++i)
        EXPECT_EQ(static_cast<int>(i) + 2, LanguageOffset(table, sequence[i].c_str())) << sequence[i];
    // The tail where today's editor has them: + 50 is COBOL and + 80 Rust there.
    EXPECT_EQ(165, LanguageOffset(table, "EXTERNAL"));
    EXPECT_EQ(179, LanguageOffset(table, "EXTERNAL_LIMIT"));
    EXPECT_EQ(180, LanguageOffset(table, "USER"));
    EXPECT_EQ(210, LanguageOffset(table, "USER_LIMIT"));
    // The 48 in sequence and the four of the tail make 52, so the table holds no others.
    EXPECT_EQ(static_cast<size_t>(kLanguageKeywordCount), table.offsets.size());
    EXPECT_EQ(52, kLanguageKeywordCount);
}

TEST(LanguageTableTest, TellingRows) {
    LanguageTable table = FilledTable();
    EXPECT_EQ(2, LanguageOffset(table, "C"));
    EXPECT_EQ(12, LanguageOffset(table, "PYTHON"));
    EXPECT_EQ(16, LanguageOffset(table, "TEXT"));
    EXPECT_EQ(27, LanguageOffset(table, "SH"));
    EXPECT_EQ(49, LanguageOffset(table, "YAML"));
}

TEST(LanguageTableTest, MatchesExactCaseOnlyAndNeverAddsAKeyword) {
    LanguageTable table = FilledTable();
    // Near misses: other case, a blank before or behind, and USERS, which merely begins with a
    // keyword.
    const char* unknown[] = {"python", "Python", "PYTHON ", " PYTHON", "", "COBOL", "RUST", "USERS", "C++"};
    for (const char* keyword : unknown) EXPECT_EQ(-1, LanguageOffset(table, keyword)) << '"' << keyword << '"';
    EXPECT_EQ(-1, LanguageOffset(table, nullptr));
    // Looking up an unknown keyword must not insert it, as operator[] of a standard map would.
    EXPECT_EQ(52u, table.offsets.size());
}

TEST(LanguageTableTest, FillingTwiceKeepsOneSetOfKeywords) {
    LanguageTable table = FilledTable();
    // 99 serves as a marker: a second fill that wrote again would bring back 2.
    table.offsets["C"] = 99;   // a filled table is not filled again
    FillLanguageTable(table);
    EXPECT_EQ(52u, table.offsets.size());
    EXPECT_EQ(99, LanguageOffset(table, "C"));
}

// The new configuration file lists the supported keywords, in Chinese
// parted by the enumeration comma, in English by a comma and a blank; each
// one of them, in that order, is a key of the table.
TEST(LanguageTableTest, KnowsEveryKeywordTheConfigurationFileLists) {
    LanguageTable table = FilledTable();
    for (UiLanguage language : {UiLanguage::Chinese, UiLanguage::English}) {
        const std::u16string separator = language == UiLanguage::Chinese ? u"\u3001" : u", ";
        const std::vector<std::u16string> lines = DefaultConfigurationLines(language);
        std::vector<std::string> listed;
        for (int line = 20; line < 24; ++line) {
            const std::u16string& text = lines[line];
            ASSERT_EQ(u';', text[0]);
            // Starts behind the semicolon. In ";USER, USER_LIMIT" (17 units) the first keyword
            // ends at 5 and the next starts at 7; that one ends at 17, start becomes 19 and the
            // loop stops. A separator at the end of a line would yield an empty keyword, which the
            // table does not know.
            for (size_t start = 1, end; start <= text.size(); start = end + separator.size()) {
                end = text.find(separator, start);
                if (end == std::u16string::npos) end = text.size();
                std::string keyword;
                for (size_t i = start; i < end; ++i) {
                    ASSERT_LT(text[i], 0x80) << line;   // keywords are ASCII
                    keyword += static_cast<char>(text[i]);
                }
                listed.push_back(keyword);
            }
        }
        ASSERT_EQ(52u, listed.size());
        EXPECT_EQ("C", listed.front());
        EXPECT_EQ("USER_LIMIT", listed.back());
        for (const std::string& keyword : listed) EXPECT_NE(-1, LanguageOffset(table, keyword.c_str())) << keyword;
    }
}
