#include "plugin/language.h"

#include "bookmarks/bookmarks.h"
#include "config/config.h"
#include "host/editor_localization.h"
#include "host/editor_version.h"
#include "plugin/command_table.h"
#include "text/ui_text.h"

#include <string>

namespace {

void Choose(bool editorNamesLocalization) {
    // A language the configuration forces asks the editor nothing.
    const bool ask = editorNamesLocalization && pluginConfig.uiLanguage == UiLanguageChoice::Auto;
    const std::string localization = ask ? AskLocalizationFileName() : std::string();
    SetUiLanguage(ChooseUiLanguage(pluginConfig.uiLanguage, editorNamesLocalization, localization));
}

}  // namespace

void ChooseLanguage() { Choose(EditorAtLeast(kLocalizationMajor, kLocalizationMinor)); }

// Only an editor that names its localization tells of a change.
void FollowEditorLanguage() {
    const UiLanguage before = CurrentUiLanguage();
    Choose(true);
    if (CurrentUiLanguage() == before) return;
    RenameCommandItems();
    RelabelBookmarkWindow();
}
