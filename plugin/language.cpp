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

// Only an editor that names its localization tells of a change. Before it
// does, it writes the names it read at loading back into the menu (measured
// in 8.9.7), so the items are named again even when the language stays.
void FollowEditorLanguage() {
    Choose(true);
    RenameCommandItems();
    RelabelBookmarkWindow();
}
