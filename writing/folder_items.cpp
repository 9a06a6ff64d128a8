#include "writing/folder_items.h"

namespace {

void AddGroup(const std::vector<FolderEntry>& entries, bool folders, LinkForm form, std::vector<std::string>* items) {
    std::string written;
    for (const FolderEntry& entry : entries) {
        if (entry.folder != folders || !WriteLinkName(entry.name, form, &written) || written.empty()) continue;
        items->push_back(folders ? written + "/" : written);
    }
}

}  // namespace

std::vector<std::string> FolderListItems(const std::vector<FolderEntry>& entries, bool withParent, LinkForm form) {
    std::vector<std::string> items;
    if (withParent) items.push_back("../");
    AddGroup(entries, true, form, &items);
    AddGroup(entries, false, form, &items);
    return items;
}

std::string ListText(const std::vector<std::string>& items, char separator, size_t limit) {
    std::string text;
    for (size_t i = 0; i < items.size() && i < limit; ++i) {
        if (i > 0) text += separator;
        text += items[i];
    }
    return text;
}
