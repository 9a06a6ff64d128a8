// Writing links on arbitrary bytes: the completion's reading of the text
// before the caret, the bookmark names of a text, what the clipboard may
// hold, the written forms, and relative paths, which always lead back to
// the file they were made for.
#include "fuzz/fuzz_parts.h"
#include "links/link_path.h"
#include "links/link_scan.h"
#include "links/standard_form.h"
#include "writing/bookmark_names.h"
#include "writing/completion_context.h"
#include "writing/folder_items.h"
#include "writing/link_forms.h"
#include "writing/pasted_link.h"
#include "writing/relative_path.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

namespace {

bool GbkLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }


char Folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The names a path reaches, its ".." and "." applied, ASCII letters without
// case, as the file system finds a file.
std::vector<std::string> Reached(const std::string& path) {
    std::vector<std::string> names;
    std::string name;
    for (size_t at = 0; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/' && path[at] != '\\') {
            name += Folded(path[at]);
            continue;
        }
        if (name == "..") {
            if (names.size() > 1) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        name.clear();
    }
    return names;
}

void CheckContext(const std::string& before) {
    for (LeadByteTest lead : {static_cast<LeadByteTest>(nullptr), static_cast<LeadByteTest>(GbkLead)}) {
        CompletionContext context = FindCompletionContext(before.data(), before.size(), lead);
        if (context.typedLength > before.size()) abort();
        if (context.kind == CompletionKind::None && (!context.path.empty() || context.typedLength)) abort();
        if (context.kind == CompletionKind::FolderEntries && before.find(context.path) == std::string::npos) abort();
    }
}

void CheckNames(const std::string& text) {
    for (const std::string& name : BookmarkNamesInText(text.data(), text.size(), 5000)) {
        if (name.empty() || name.size() > 253 || name.find_first_of(" \t\r\n\v") != std::string::npos) abort();
    }
}

void CheckPasted(const std::string& text) {
    PastedTarget target;
    if (!ParsePastedText(text, &target)) return;
    if (target.path.size() < 3 || target.path[1] != ':') abort();
    std::string link;
    if (!WriteLink(UnicodeNameText(target.path), LinkForm::Standard, &link)) return;
    // The standard form reads back as the path, "\" as "/".
    std::string document = link + target.place;
    LinkText cut;
    if (!ExtractLinkAtCaret(document.data(), document.size(), 8, nullptr, &cut) || !cut.standardForm) abort();
    std::string decoded;
    if (!DecodeStandardFormPath(cut.path, &decoded)) abort();
    std::string slashed = target.path;
    for (char& c : slashed)
        if (c == '\\') c = '/';
    if (decoded != slashed) abort();
}

// A relative link made from `folder` to `target`, written in the two-slash
// form, is cut by the link scan and resolved against the folder to the
// target's own names.
void CheckRelative(const std::string& folder, const std::string& target) {
    std::string relative;
    if (!MakeRelativePath(folder, target, &relative)) return;
    if (relative.empty()) abort();
    std::string link;
    if (!WriteLink(UnicodeNameText(relative), LinkForm::TwoSlash, &link)) return;
    LinkText cut;
    if (!ExtractLinkAtCaret(link.data(), link.size(), link.size(), nullptr, &cut) || cut.path != relative) abort();
    std::unique_ptr<char[]> resolved(new char[kResolvedPathSize]);
    if (ResolveLinkPath(cut.path.c_str(), folder.c_str(), resolved.get(), kResolvedPathSize) != Resolution::Resolved)
        return;
    if (Reached(resolved.get()) != Reached(target)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input is cut into NUL-separated parts: a folder, a target.
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    std::string folder = NextPart(p, end);
    std::string target = NextPart(p, end);
    std::string text(reinterpret_cast<const char*>(data), size);

    CheckContext(text);
    CheckNames(text);
    CheckPasted(folder);
    CheckRelative(folder, target);
    // Paths that share their start, so that relative paths with a common
    // part are tried often.
    if (folder.size() > 3) CheckRelative(folder, folder.substr(0, folder.size() / 2) + "\\" + target);

    std::string written;
    for (LinkForm form : {LinkForm::TwoSlash, LinkForm::Standard}) WriteLinkName(UnicodeNameText(text), form, &written);
    std::vector<FolderEntry> entries(1);
    entries[0].name = UnicodeNameText(target);
    FolderListItems(entries, true, LinkForm::Standard);
    return 0;
}
