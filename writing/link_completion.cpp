#include "writing/link_completion.h"

#include "config/config.h"
#include "host/host.h"
#include "links/file_link.h"
#include "links/link_opener.h"
#include "links/link_scan.h"
#include "links/view_text.h"
#include "text/encoding.h"
#include "text/view_code_page.h"
#include "writing/bookmark_sources.h"
#include "writing/completion_context.h"
#include "writing/folder_items.h"
#include "writing/folder_listing.h"
#include "writing/link_list.h"
#include "writing/name_encoding.h"

#include <string.h>

#include <string>
#include <vector>

namespace {

// The two editing views; notifications of the editor's hidden third view
// ask for nothing.
HWND ViewOf(const SCNotification& n) {
    HWND from = static_cast<HWND>(n.nmhdr.hwndFrom);
    return ViewIndexOf(from) >= 0 ? from : nullptr;
}

bool IsSeparator(int ch) { return ch == '/' || ch == '\\'; }

CompletionContext ContextAtCaret(HWND view) {
    intptr_t caret = SendToView(view, SCI_GETCURRENTPOS);
    LeadByteTest isLeadByte = LeadByteTestOf(view);
    ByteRange window = {caret > kExtractionReach ? caret - kExtractionReach : 0, caret};
    WindowText text = FetchWindow(view, window, isLeadByte);
    return FindCompletionContext(text.bytes.data(), text.bytes.size() - 1, isLeadByte);
}

// The file or folder a link path names, resolved as the link would be.
bool ResolveTyped(const CompletionContext& context, unsigned codePage, std::wstring* resolved) {
    std::string path;
    return DecodeLinkPath(codePage, context.form == LinkForm::Standard, context.path, &path) &&
           ResolveLinkPathQuietly(path.c_str(), resolved);
}

std::vector<std::string> FolderItems(const CompletionContext& context, unsigned codePage) {
    std::wstring folder;
    if (!ResolveTyped(context, codePage, &folder)) return std::vector<std::string>();
    bool withParent = HasParentFolder(folder);
    std::vector<FolderName> names = ReadFolderEntries(folder, kLinkListLimit - (withParent ? 1 : 0));
    if (names.empty()) return std::vector<std::string>();
    SortByNameIgnoringCase(&names);
    std::vector<FolderEntry> entries;
    entries.reserve(names.size());
    for (const FolderName& name : names) {
        FolderEntry entry;
        entry.name = NameTextIn(name.name, codePage);
        entry.folder = name.folder;
        entries.push_back(entry);
    }
    return FolderListItems(entries, withParent, context.form);
}

std::vector<std::string> BookmarkItems(HWND view, const CompletionContext& context, unsigned codePage) {
    if (!context.ofFileLink) return DocumentBookmarkNames(view);
    std::wstring file;
    if (!ResolveTyped(context, codePage, &file)) return std::vector<std::string>();
    return FileBookmarkNames(file, view);
}

void CompleteAtCaret(HWND view, CompletionKind wanted) {
    unsigned codePage = ReadableCodePage(SendToView(view, SCI_GETCODEPAGE));
    if (codePage == 0) return;
    CompletionContext context = ContextAtCaret(view);
    if (context.kind != wanted) return;
    if (wanted == CompletionKind::FolderEntries) {
        ShowLinkList(view, context.typedLength, FolderItems(context, codePage), true);
    } else {
        ShowLinkList(view, context.typedLength, BookmarkItems(view, context, codePage), false);
    }
}

}  // namespace

void OnCharacterTyped(const SCNotification& n) {
    HWND view = ViewOf(n);
    if (!view) return;
    NoteLinkListMayHaveEnded(view);
    if (!pluginConfig.linkCompletion) return;
    if (IsSeparator(n.ch)) CompleteAtCaret(view, CompletionKind::FolderEntries);
    if (n.ch == '@') CompleteAtCaret(view, CompletionKind::BookmarkNames);
}

void OnListItemChosen(const SCNotification& n) {
    HWND view = ViewOf(n);
    if (!view || !EndLinkList(view)) return;
    size_t length = n.text ? strlen(n.text) : 0;
    if (length > 0 && n.text[length - 1] == '/') CompleteAtCaret(view, CompletionKind::FolderEntries);
}

void OnListCancelled(const SCNotification& n) {
    if (HWND view = ViewOf(n)) EndLinkList(view);
}

void OnViewUpdated(const SCNotification& n) {
    if (HWND view = ViewOf(n)) NoteLinkListMayHaveEnded(view);
}
