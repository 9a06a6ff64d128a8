// The plugin's language: chosen when the editor hands over its windows, and
// again when the user picks another language for the editor.
#pragma once

// At setInfo, once the configuration and the editor's version are known and
// before the command table is built.
void ChooseLanguage();
// NPPN_NATIVELANGCHANGED: the menu and the panel follow at once, and so
// does every later box.
void FollowEditorLanguage();
