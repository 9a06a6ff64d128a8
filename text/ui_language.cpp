/*
 * Turns a configuration value and the editor's localization file name into one of two languages.
 * ChooseUiLanguage settles a forced choice first and looks at the editor's answer only for Auto.
 * Names are matched whole, and nothing is stored between calls.
 */
#include "text/ui_language.h"

namespace {

// ASCII letters folded, as the file system compares these names.
bool SameLetters(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    // The loop ends with the shorter text, so both must be used up here: "zh" against "zh-cn"
    // stops at i = 2 and fails.
    return i == a.size() && !b[i];
}

}  // namespace

UiLanguageChoice UiLanguageChoiceFromValue(const std::string& value) {
    if (SameLetters(value, "zh")) return UiLanguageChoice::Chinese;
    if (SameLetters(value, "en")) return UiLanguageChoice::English;
    return UiLanguageChoice::Auto;
}

UiLanguage LanguageOfLocalization(const std::string& fileName) {
    for (const char* chinese : {"chineseSimplified.xml", "taiwaneseMandarin.xml", "hongKongCantonese.xml"}) {
        if (SameLetters(fileName, chinese)) return UiLanguage::Chinese;
    }
    return UiLanguage::English;
}

UiLanguage ChooseUiLanguage(UiLanguageChoice choice, bool editorNamesLocalization,
                            const std::string& localizationFileName) {
    switch (choice) {
    case UiLanguageChoice::Chinese: return UiLanguage::Chinese;
    case UiLanguageChoice::English: return UiLanguage::English;
    case UiLanguageChoice::Auto: break;
    }
    // Tested before the name, because an empty name would otherwise come out as English.
    if (!editorNamesLocalization) return UiLanguage::Chinese;
    return LanguageOfLocalization(localizationFileName);
}
