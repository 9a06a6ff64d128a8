// The standard form of a file link, file:/// and a drive path, whose path is
// percent-encoded: each "%" with two hexadecimal digits stands for a byte,
// and the bytes of each run of them are UTF-8, whatever the document's code
// page. Paths in the two-slash form are never decoded.
#pragma once

#include <string>

// Whether a byte is one no Windows file name holds: below 0x20, or one of
// : * ? " < > |.
bool IsRefusedInName(unsigned char byte);

// Decodes `path` (UTF-8) into `decoded`. A "%" not followed by two
// hexadecimal digits stays as it is; a decoded "/" or "\" is a separator.
// False, and `decoded` empty, when a run's bytes are not strict UTF-8 or
// decode to a character no file name holds (below 0x20, or one of
// : * ? " < > |). The result is never longer than `path`.
bool DecodeStandardFormPath(const std::string& path, std::string* decoded);
