// The language the plugin speaks: Chinese where the editor is Chinese,
// English elsewhere, unless the configuration says which.
#pragma once

#include <string>

// The columns of the text table, in its order.
enum class UiLanguage { Chinese, English };
const int kUiLanguageCount = 2;

// The configuration's ui_language: auto follows the editor; zh and en force
// a language.
enum class UiLanguageChoice { Auto, Chinese, English };

// "auto", "zh" or "en", in any letter case; any other value counts as auto.
UiLanguageChoice UiLanguageChoiceFromValue(const std::string& value);

// The editor's localization file as NPPM_GETNATIVELANGFILENAME names it:
// its three Chinese ones are Chinese; any other, and none (empty: the
// editor's own English), are English.
UiLanguage LanguageOfLocalization(const std::string& fileName);

// The language to speak. `editorNamesLocalization`: the editor knows the
// question (8.7 and later); an older one answers nothing, and the plugin
// stays Chinese there, as it always was.
UiLanguage ChooseUiLanguage(UiLanguageChoice choice, bool editorNamesLocalization,
                            const std::string& localizationFileName);
