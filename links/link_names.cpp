#include "links/link_names.h"

#include "links/standard_form.h"
#include "text/encoding.h"

LinkDecoding DecodeLinkPath(unsigned codePage, const LinkText& link, const std::string& bytes, std::string* path) {
    // Straight from the view's code page to UTF-16: no code page on the way
    // can put another character in place of one it lacks.
    std::wstring wide;
    if (codePage == 0 || !StrictCodePageToUtf16(codePage, bytes.c_str(), &wide))
        return LinkDecoding::UnsupportedCodePage;
    *path = Utf16ToUtf8(wide);
    if (!link.standardForm) return LinkDecoding::Decoded;
    std::string decoded;
    if (!DecodeStandardFormPath(*path, &decoded)) return LinkDecoding::BadEscapes;
    *path = decoded;
    return LinkDecoding::Decoded;
}

bool FindNamedCut(unsigned codePage, const LinkText& link, size_t caret, const NamesSomething& namesSomething,
                  std::string* cutPath) {
    for (size_t cut : CutsAtSpaces(link, caret)) {
        std::string path;
        if (DecodeLinkPath(codePage, link, link.path.substr(0, cut), &path) != LinkDecoding::Decoded) continue;
        if (namesSomething(path)) {
            *cutPath = path;
            return true;
        }
    }
    return false;
}
