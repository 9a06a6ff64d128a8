#include "writing/completion_context.h"

#include "bookmarks/bookmark_link.h"
#include "links/link_scan.h"

#include <stdint.h>
#include <string.h>

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// "file://" in any letter case, where it begins a character, becomes
// "file://": the link scan knows two spellings of it.
std::string WithPrefixesInLowerCase(const char* text, size_t length, LeadByteTest isLeadByte) {
    std::string copy(text, length);
    for (size_t at = 0; at < length; at += CharacterLength(text, length, at, isLeadByte)) {
        if (length - at < kLinkPrefixLength) break;
        if (IsLinkPrefixInAnyCaseAt(text, length, at)) memcpy(&copy[at], "file://", kLinkPrefixLength);
    }
    return copy;
}

// The offset in `text` just after the last separator that begins a
// character in [from, to), or `from` when there is none.
size_t AfterLastSeparator(const std::string& text, size_t from, size_t to, LeadByteTest isLeadByte) {
    size_t after = from;
    for (size_t at = from; at < to; at += CharacterLength(text.data(), to, at, isLeadByte)) {
        if (IsSeparator(text[at])) after = at + 1;
    }
    return after;
}

CompletionContext FolderContext(const std::string& text, const LinkText& link, LeadByteTest isLeadByte) {
    CompletionContext context;
    if (!link.standardForm && !link.path.empty() && IsSeparator(link.path[0])) return context;
    size_t after = AfterLastSeparator(text, link.pathStart, text.size(), isLeadByte);
    context.kind = CompletionKind::FolderEntries;
    context.path = text.substr(link.pathStart, after - link.pathStart);
    context.form = link.standardForm ? LinkForm::Standard : LinkForm::TwoSlash;
    context.typedLength = text.size() - after;
    return context;
}

CompletionContext BookmarkContext(size_t sign, size_t length) {
    CompletionContext context;
    context.kind = CompletionKind::BookmarkNames;
    context.typedLength = length - sign - 1;
    return context;
}

bool EndsInBlank(const std::string& path) { return !path.empty() && (path.back() == ' ' || path.back() == '\t'); }

}  // namespace

CompletionContext FindCompletionContext(const char* before, size_t length, LeadByteTest isLeadByte) {
    if (!before || length == 0) return CompletionContext();
    std::string text = WithPrefixesInLowerCase(before, length, isLeadByte);
    intptr_t sign = FindBookmarkLinkStart(text.data(), text.size(), isLeadByte);
    LinkText link;
    if (ExtractLinkAtCaret(text.data(), text.size(), text.size(), isLeadByte, &link) && link.line == 0) {
        size_t pathEnd = link.pathStart + link.path.size();
        if (pathEnd == text.size() && link.target.empty()) return FolderContext(text, link, isLeadByte);
        if (sign >= 0 && pathEnd == static_cast<size_t>(sign) && !EndsInBlank(link.path)) {
            CompletionContext context = BookmarkContext(static_cast<size_t>(sign), text.size());
            context.ofFileLink = true;
            context.path = link.path;
            context.form = link.standardForm ? LinkForm::Standard : LinkForm::TwoSlash;
            return context;
        }
    }
    if (sign >= 0) return BookmarkContext(static_cast<size_t>(sign), text.size());
    return CompletionContext();
}
