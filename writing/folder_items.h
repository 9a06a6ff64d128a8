// The items of the list that completes a path: a folder's entries as they
// are written into the link.
#pragma once

#include "writing/link_forms.h"

#include <string>
#include <vector>

struct FolderEntry {
    NameText name;
    bool folder = false;
};

// "../" first when the folder has a parent; then the folders, each with "/";
// then the files; each group in the order `entries` gives. An entry whose
// name the form cannot write is left out.
std::vector<std::string> FolderListItems(const std::vector<FolderEntry>& entries, bool withParent, LinkForm form);

// The text SCI_AUTOCSHOW takes: the first `limit` items joined by `separator`.
std::string ListText(const std::vector<std::string>& items, char separator, size_t limit);
