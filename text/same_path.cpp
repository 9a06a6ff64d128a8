/*
 * Compares two paths byte by byte, folded, with null taken as empty.
 */
#include "text/same_path.h"

namespace {

char Folded(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if (c == '\\') return '/';
    return c;
}

}  // namespace

bool IsSameDocumentPath(const char* a, const char* b) {
    if (!a) a = "";
    if (!b) b = "";
    for (; *a && *b; ++a, ++b)
        if (Folded(*a) != Folded(*b)) return false;
    // Equal only if both end here: a prefix fails.
    return *a == *b;
}
