/*
 * Takes clipboard text apart into a drive path and the place named in the file. ParsePastedText
 * trims the text, refuses several lines and strips one pair of quotes; text with the link prefix
 * then goes through the link scan, the rest is taken as a plain path. Both ways must pass
 * IsDrivePath, so relative and network paths are refused.
 */
#include "writing/pasted_link.h"

#include "links/link_path.h"
#include "links/link_scan.h"
#include "links/standard_form.h"

#include <string.h>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Trimmed(const std::string& text) {
    size_t from = 0, to = text.size();
    while (from < to && IsBlank(text[from])) ++from;
    while (to > from && IsBlank(text[to - 1])) --to;
    return text.substr(from, to - from);
}

bool StartsWithPrefixInAnyCase(const std::string& text) { return IsLinkPrefixInAnyCaseAt(text.data(), text.size(), 0); }

// "X:\" or "X:/", then anything a file name may hold.
bool IsDrivePath(const std::string& path) {
    if (path.size() < 3 || !IsAbsoluteLinkPath(path.c_str()) || (path[2] != '\\' && path[2] != '/')) return false;
    char letter = path[0];
    if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return false;
    for (size_t i = 2; i < path.size(); ++i) {
        if (IsRefusedInName(static_cast<unsigned char>(path[i]))) return false;
    }
    return true;
}

std::string PlaceOf(const LinkText& link) {
    if (!link.target.empty()) return "@" + link.target;
    if (link.line <= 0) return std::string();
    std::string place = ":" + std::to_string(link.line);
    if (link.column > 0) place += ":" + std::to_string(link.column);
    return place;
}

// The link as the link scan cuts it, from its prefix on.
bool ParseLink(std::string text, PastedTarget* target) {
    // The text is this function's own copy, and the caller has matched the prefix, so it is long
    // enough to be overwritten in lower case.
    memcpy(&text[0], "file://", kLinkPrefixLength);
    LinkText link;
    if (!ExtractLinkAtCaret(text.data(), text.size(), kLinkPrefixLength, nullptr, &link)) return false;
    std::string path = link.path;
    if (link.standardForm && !DecodeStandardFormPath(link.path, &path)) return false;
    if (!IsDrivePath(path)) return false;
    target->path = path;
    target->place = PlaceOf(link);
    return true;
}

}  // namespace

bool ParsePastedText(const std::string& text, PastedTarget* target) {
    if (!target) return false;
    *target = PastedTarget();
    std::string trimmed = Trimmed(text);
    // Checked after trimming, so a line break at the end of the copied text does no harm.
    if (trimmed.find_first_of("\r\n") != std::string::npos || trimmed.find('\0') != std::string::npos) return false;
    if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"')
        trimmed = Trimmed(trimmed.substr(1, trimmed.size() - 2));
    if (StartsWithPrefixInAnyCase(trimmed)) return ParseLink(trimmed, target);
    if (!IsDrivePath(trimmed)) return false;
    target->path = trimmed;
    return true;
}
