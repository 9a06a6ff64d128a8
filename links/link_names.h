// What a cut link names: its path decoded into UTF-8 (from the view's code
// page and, in the standard form, from its escapes), and, for a link in a
// sentence that names nothing as a whole, the longest cut at a space that
// does. The opener asks the file system; the margin asks its cache.
#pragma once

#include "links/link_scan.h"

#include <functional>
#include <string>

// Whether a UTF-8 path, resolved as the opener resolves it, names something.
typedef std::function<bool(const std::string& path)> NamesSomething;

enum class LinkDecoding {
    Decoded,
    UnsupportedCodePage,   // the view's code page is none the plugin reads
    BadEscapes,            // a standard-form path whose escapes name no file
};

// The `bytes` of a link (its path, or a cut of it), in code page `codePage`
// (ReadableCodePage), as UTF-8 in `path`.
LinkDecoding DecodeLinkPath(unsigned codePage, const LinkText& link, const std::string& bytes, std::string* path);

// A link in a sentence runs on over the words after it. When the whole run
// names nothing, its longest cut at a space that still reaches the caret
// and names something is what the user meant; a cut has no target or line.
bool FindNamedCut(unsigned codePage, const LinkText& link, size_t caret, const NamesSomething& namesSomething,
                  std::string* cutPath);
