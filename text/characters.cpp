#include "text/characters.h"

namespace {

unsigned char ByteAt(const char* text, size_t at) { return static_cast<unsigned char>(text[at]); }

// The offset just past the first byte of `window` that is not a lead byte,
// or at it when it cannot be a second byte; the window's length when all are
// lead bytes.
size_t AfterFirstCertainBoundary(const char* window, size_t windowLength, LeadByteTest isLeadByte) {
    for (size_t at = 0; at < windowLength; ++at) {
        unsigned char byte = ByteAt(window, at);
        if (isLeadByte(byte)) continue;
        return IsSecondByte(byte) ? at + 1 : at;
    }
    return windowLength;
}

}  // namespace

bool IsSecondByte(unsigned char byte) { return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE); }

size_t CharacterLength(const char* text, size_t length, size_t at, LeadByteTest isLeadByte) {
    if (isLeadByte && at + 1 < length && isLeadByte(ByteAt(text, at)) && IsSecondByte(ByteAt(text, at + 1))) return 2;
    return 1;
}

size_t TrailingLeadBytes(const char* text, size_t length, LeadByteTest isLeadByte) {
    size_t count = 0;
    while (isLeadByte && count < length && isLeadByte(ByteAt(text, length - 1 - count))) ++count;
    return count;
}

size_t SkipToCharacterStart(const char* lookBack, size_t lookBackLength, bool lookBackFromDocumentStart,
                            const char* window, size_t windowLength, LeadByteTest isLeadByte) {
    if (!isLeadByte || !window) return 0;
    if (!lookBack) lookBackLength = 0;
    size_t leads = TrailingLeadBytes(lookBack, lookBackLength, isLeadByte);
    if (leads == lookBackLength && !lookBackFromDocumentStart)
        return AfterFirstCertainBoundary(window, windowLength, isLeadByte);

    // From the boundary before the lead bytes, walk to the window.
    size_t at = lookBackLength - leads;
    while (at + 1 < lookBackLength) at += CharacterLength(lookBack, lookBackLength, at, isLeadByte);
    if (at == lookBackLength) return 0;
    // The look-back's last byte starts a character; it takes window[0] along
    // when it is a lead byte and window[0] can follow it.
    bool takesFirst = isLeadByte(ByteAt(lookBack, at)) && windowLength > 0 && IsSecondByte(ByteAt(window, 0));
    return takesFirst ? 1 : 0;
}
