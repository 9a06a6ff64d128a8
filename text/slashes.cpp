#include "text/slashes.h"

void ToForwardSlashes(char* text, LeadByteTest isLeadByte) {
    if (!text) return;
    for (char* p = text; *p; ++p) {
        unsigned char byte = static_cast<unsigned char>(*p);
        if (isLeadByte && isLeadByte(byte) && p[1] != '\0') {
            ++p;  // the trail byte belongs to the character
        } else if (byte == '\\') {
            *p = '/';
        }
    }
}

std::string ToForwardSlashesCopy(const char* text, LeadByteTest isLeadByte) {
    std::string copy = text ? text : "";
    ToForwardSlashes(&copy[0], isLeadByte);
    return copy;
}
