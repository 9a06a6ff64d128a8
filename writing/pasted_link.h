// What "粘贴为文件链接" takes from the clipboard: a file:/// link, a file://
// link with an absolute path, or a plain absolute path, also in the double
// quotes Explorer's "Copy as path" puts around it.
#pragma once

#include <string>

struct PastedTarget {
    std::string path;    // UTF-8: an absolute drive path, its escapes decoded
    std::string place;   // what the link names in the file: "@name", ":line" or ":line:column"; empty for none
};

// `text` is UTF-8. False when it holds none of these forms, or more than one
// line of text.
bool ParsePastedText(const std::string& text, PastedTarget* target);
