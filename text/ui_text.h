// Every text the user reads, in one table: a row per text, a column per
// language. The plugin speaks one language at a time, chosen at start-up
// and again when the editor's language changes.
#pragma once

#include "text/ui_language.h"

#include <stddef.h>

enum class TextId {
    // The menu.
    MenuStepBack,
    MenuStepForward,
    MenuMarkLinkLines,
    MenuReloadAutosave,
    MenuToggleAutosave,
    MenuEditConfiguration,
    MenuShowBookmarkWindow,
    MenuAbout,
    MenuCopyPositionLink,
    MenuPasteAsFileLink,
    MenuOpenLinkAtCaret,
    MenuGoToBookmark,
    // About.
    AboutCaption,
    AboutText,
    // Boxes: the caption of every notice and question, then the texts. %s
    // stands for a path, %d for a number.
    NoticeCaption,
    NotSaved,
    FileMissing,
    AskCreateFile,
    CreateFileFailed,
    OpenFileFailed,
    PathTooLong,
    UnsupportedCodePage,
    PathDecodingFailed,
    AskCreateConfiguration,
    CreateConfigurationFailed,
    WriteConfigurationFailed,
    EditorTooOld,
    NoLinkForUnsavedDocument,
    NoPathOnClipboard,
    NoLinkForNetworkDocument,
    // The bookmark panel.
    PanelCaption,
    PanelRefresh,
    PanelAutoRefresh,
    PanelAutoSort,
    PanelFilterCue,
    // The comments of a new configuration file, each without its ";".
    CommentMarkStyle,
    CommentOpenWithEditor,
    CommentHideFoldLines,
    CommentEnableAutosave,
    CommentAutosaveSeconds,
    CommentAutoRefresh,
    CommentAutoSort,
    CommentLanguageDelay,
    CommentDefaultLanguage,
    CommentLanguages1,
    CommentLanguages2,
    CommentLanguages3,
    CommentLanguages4,
    CommentRememberHistory,
    CommentUiLanguage,
    CommentLinkCompletion,
    CommentBrokenLinkMarkStyle,
    Count
};

const size_t kTextCount = static_cast<size_t>(TextId::Count);

struct TextRow {
    TextId id;
    const wchar_t* forms[kUiLanguageCount];   // in UiLanguage's order
};

// One row per TextId, in its order.
extern const TextRow kTextRows[kTextCount];

const wchar_t* TextIn(TextId id, UiLanguage language);

// The language the texts are given in; Chinese until start-up chooses.
void SetUiLanguage(UiLanguage language);
UiLanguage CurrentUiLanguage();
const wchar_t* Text(TextId id);
