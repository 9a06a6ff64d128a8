/*
 * Rewrites the backslashes of a zero-terminated path, directly or in a copy; null gives an empty
 * copy.
 */
#include "text/slashes.h"

void ToForwardSlashes(char* text) {
    if (!text) return;
    for (char* p = text; *p; ++p)
        if (*p == '\\') *p = '/';
}

std::string ToForwardSlashesCopy(const char* text) {
    std::string copy = text ? text : "";
    ToForwardSlashes(&copy[0]);
    return copy;
}
