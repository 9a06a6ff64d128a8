/*
 * Checks the table of interface texts and the choice of its language. The table tests walk
 * kTextRows in both languages and look for missing forms, rows out of order, differing
 * placeholders and names that are too long. The language tests cover the current language that
 * Text reads, the parsing of the configured value, and how that choice and the editor's language
 * file lead to one language.
 */
#include "text/ui_language.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <string>
#include <wchar.h>

namespace {

const UiLanguage kLanguages[] = {UiLanguage::Chinese, UiLanguage::English};

// The %s and %d of a text, in their order.
std::wstring Placeholders(const wchar_t* text) {
    // Collects just the letters, so a path followed by a number gives "sd". Looking at p[1] stays
    // within the text, since p[0] is not the terminator.
    std::wstring found;
    for (const wchar_t* p = text; *p; ++p) {
        if (p[0] == L'%' && (p[1] == L's' || p[1] == L'd')) found += *++p;
    }
    return found;
}

}  // namespace

TEST(TextTableTest, EveryRowHasBothFormsInItsPlace) {
    for (size_t row = 0; row < kTextCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // A row's index must equal the value of its id, so a new text goes into the table at the
        // place its id has in the enumeration.
        EXPECT_EQ(row, static_cast<size_t>(kTextRows[row].id));
        for (UiLanguage language : kLanguages) {
            const wchar_t* text = kTextRows[row].forms[static_cast<int>(language)];
            // Stops the test on a null form, because the next check reads its first character.
            ASSERT_NE(nullptr, text);
            EXPECT_NE(L'\0', text[0]);
            // Compares the pointers: TextIn must hand out the table's own string.
            EXPECT_EQ(text, TextIn(kTextRows[row].id, language));
        }
    }
}

// A notice is formatted by its pattern: both forms put the path and the
// value in the same order.
TEST(TextTableTest, BothFormsHoldTheSamePlaceholders) {
    for (const TextRow& row : kTextRows) {
        EXPECT_EQ(Placeholders(row.forms[0]), Placeholders(row.forms[1])) << static_cast<int>(row.id);
    }
    // Equal placeholders could also mean none in either form; this pins one pattern to a path
    // first and a number second.
    EXPECT_EQ(L"sd", Placeholders(TextIn(TextId::OpenFileFailed, UiLanguage::English)));
}

// An English text left in Chinese would hold characters past ASCII.
TEST(TextTableTest, TheEnglishFormsAreEnglish) {
    for (const TextRow& row : kTextRows) {
        for (const wchar_t* p = row.forms[static_cast<int>(UiLanguage::English)]; *p; ++p)
            EXPECT_LT(static_cast<unsigned>(*p), 0x80u) << static_cast<int>(row.id);
    }
}

// The editor's record holds 63 units and a terminator.
TEST(TextTableTest, MenuNamesFitTheEditorsRecord) {
    // Walks the ids by number, so the menu names must stay together between these two in the
    // enumeration.
    for (int id = static_cast<int>(TextId::MenuStepBack); id <= static_cast<int>(TextId::MenuGoToBookmark); ++id) {
        for (UiLanguage language : kLanguages) EXPECT_LE(wcslen(TextIn(static_cast<TextId>(id), language)), 63u) << id;
    }
}

// The current language is shared by the process: the first check needs it untouched by earlier
// tests, and the switch back to Chinese keeps later ones unaffected. Count, which is past the last
// row, gives an empty text and not null.
TEST(TextTableTest, TheCurrentLanguageIsChineseUntilChosen) {
    EXPECT_EQ(UiLanguage::Chinese, CurrentUiLanguage());
    EXPECT_STREQ(L"上一跳转位置", Text(TextId::MenuStepBack));
    SetUiLanguage(UiLanguage::English);
    EXPECT_STREQ(L"Jump Back", Text(TextId::MenuStepBack));
    SetUiLanguage(UiLanguage::Chinese);
    EXPECT_STREQ(L"", TextIn(TextId::Count, UiLanguage::Chinese));
}

TEST(UiLanguageTest, TheConfigurationValue) {
    const struct {
        const char* value;
        UiLanguageChoice choice;
    } cases[] = {
        {"auto", UiLanguageChoice::Auto},  {"zh", UiLanguageChoice::Chinese}, {"ZH", UiLanguageChoice::Chinese},
        {"en", UiLanguageChoice::English}, {"En", UiLanguageChoice::English}, {"", UiLanguageChoice::Auto},
        {"fr", UiLanguageChoice::Auto},    {"zh-CN", UiLanguageChoice::Auto}, {"e", UiLanguageChoice::Auto},
        {"english", UiLanguageChoice::Auto},
    };
    // The whole value must match, without regard to case; a prefix such as "e", a longer word or
    // an unknown code falls back to Auto.
    for (const auto& c : cases) EXPECT_EQ(c.choice, UiLanguageChoiceFromValue(c.value)) << c.value;
}

// Every answer of the editor, with and without a forced language.
TEST(UiLanguageTest, TheLanguageForEachAnswer) {
    const UiLanguage zh = UiLanguage::Chinese, en = UiLanguage::English;
    const struct {
        UiLanguageChoice choice;
        bool named;            // an editor from 8.7 on
        const char* file;
        UiLanguage language;
    } cases[] = {
        {UiLanguageChoice::Auto, true, "chineseSimplified.xml", zh},
        {UiLanguageChoice::Auto, true, "taiwaneseMandarin.xml", zh},
        {UiLanguageChoice::Auto, true, "hongKongCantonese.xml", zh},
        {UiLanguageChoice::Auto, true, "CHINESESIMPLIFIED.XML", zh},
        {UiLanguageChoice::Auto, true, "english.xml", en},
        {UiLanguageChoice::Auto, true, "english_customizable.xml", en},
        {UiLanguageChoice::Auto, true, "japanese.xml", en},
        {UiLanguageChoice::Auto, true, "chineseSimplified.xml.bak", en},
        {UiLanguageChoice::Auto, true, "", en},                          // none: the editor's own English
        {UiLanguageChoice::Auto, false, "", zh},                         // before 8.7: as it always was
        {UiLanguageChoice::Auto, false, "english.xml", zh},
        {UiLanguageChoice::Chinese, true, "english.xml", zh},
        {UiLanguageChoice::Chinese, true, "", zh},
        {UiLanguageChoice::English, true, "chineseSimplified.xml", en},
        {UiLanguageChoice::English, false, "", en},
    };
    // A forced choice wins over both other inputs. Under Auto, an editor that cannot name its file
    // gives Chinese whatever the name says; otherwise the three Chinese file names, compared whole
    // and without case, give Chinese and the rest English.
    for (const auto& c : cases) {
        EXPECT_EQ(c.language, ChooseUiLanguage(c.choice, c.named, c.file))
            << static_cast<int>(c.choice) << " " << c.named << " " << c.file;
    }
}
