// What the text before the caret asks the link completion for: the entries
// of the folder named so far inside a file link's path, or bookmark names
// after an "@".
#pragma once

#include "text/characters.h"
#include "writing/link_forms.h"

#include <stddef.h>

#include <string>

enum class CompletionKind {
    None,
    FolderEntries,   // inside the path of a file link
    BookmarkNames,   // after an "@"
};

struct CompletionContext {
    CompletionKind kind = CompletionKind::None;
    // FolderEntries: the path up to and with its last separator (empty right
    // after the prefix); BookmarkNames of a file link: that link's path.
    // Bytes of the view, still escaped in the standard form.
    std::string path;
    bool ofFileLink = false;    // BookmarkNames: those of the file the link names
    LinkForm form = LinkForm::TwoSlash;
    size_t typedLength = 0;     // bytes typed after the separator or the "@"
};

// `before` holds the `length` bytes that end at the caret, beginning with a
// character. The prefix counts in any letter case ("File://" too). A path
// that begins with a separator outside the standard form (file:/// before
// its drive, or a network path) asks for nothing. An "@" directly after a
// link's path is that link's; an "@" after a space, and one outside any
// link, asks for the current document's bookmarks.
CompletionContext FindCompletionContext(const char* before, size_t length, LeadByteTest isLeadByte);
