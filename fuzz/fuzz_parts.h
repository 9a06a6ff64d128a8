// Cutting a fuzz input into the several texts a target takes.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>

// The bytes up to the next NUL (or the end), moving `data` past that NUL.
inline std::string NextPart(const uint8_t*& data, const uint8_t* end) {
    const uint8_t* stop = static_cast<const uint8_t*>(memchr(data, 0, static_cast<size_t>(end - data)));
    if (!stop) stop = end;
    std::string part(reinterpret_cast<const char*>(data), static_cast<size_t>(stop - data));
    data = stop < end ? stop + 1 : end;
    return part;
}
