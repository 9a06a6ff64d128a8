// The WTF-8 round trip: any UTF-16 units (the input read as 16-bit units)
// come back exactly from their bytes, and any bytes decode to units whose
// bytes decode to the same units again. Bytes are WTF-8 exactly when they
// come back unchanged, and strict UTF-8 when they are WTF-8 and decode to
// no lone surrogate.
#include "text/wtf8.h"

#include <stdint.h>
#include <stdlib.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string units;
    for (size_t i = 0; i + 1 < size; i += 2) units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const std::string bytes = Utf16ToWtf8(units.data(), units.size());
    if (bytes.size() > units.size() * 3) abort();
    if (Wtf8ToUtf16(bytes.data(), bytes.size()) != units) abort();

    const std::u16string decoded = Wtf8ToUtf16(reinterpret_cast<const char*>(data), size);
    if (decoded.size() > size) abort();
    const std::string again = Utf16ToWtf8(decoded.data(), decoded.size());
    if (Wtf8ToUtf16(again.data(), again.size()) != decoded) abort();

    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool wtf8 = IsUtf8(input, Utf8Form::Wtf8);
    if (wtf8 != (again == input)) abort();
    bool loneSurrogate = false;
    for (size_t i = 0; i < decoded.size(); ++i) {
        const bool high = decoded[i] >= 0xD800 && decoded[i] <= 0xDBFF;
        const bool low = decoded[i] >= 0xDC00 && decoded[i] <= 0xDFFF;
        if (high && i + 1 < decoded.size() && decoded[i + 1] >= 0xDC00 && decoded[i + 1] <= 0xDFFF) {
            ++i;   // a pair
        } else if (high || low) {
            loneSurrogate = true;
        }
    }
    if (IsUtf8(input, Utf8Form::Strict) != (wtf8 && !loneSurrogate)) abort();
    if (!IsUtf8(bytes, Utf8Form::Wtf8)) abort();
    return 0;
}
