/*
 * Settles a file's encoding by its leading mark, and puts only bytes without one through the
 * strict UTF-8 check.
 */
#include "text/file_encoding.h"

#include "text/wtf8.h"

namespace {

bool StartsWith(const std::string& bytes, const char* mark, size_t length) {
    // The size test keeps a file shorter than the mark from matching.
    return bytes.size() >= length && bytes.compare(0, length, mark, length) == 0;
}

}  // namespace

FileEncoding DetectFileEncoding(const std::string& bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) return {TextEncoding::Utf8, 3};
    if (StartsWith(bytes, "\xFF\xFE", 2)) return {TextEncoding::Utf16LittleEndian, 2};
    if (StartsWith(bytes, "\xFE\xFF", 2)) return {TextEncoding::Utf16BigEndian, 2};
    return {IsUtf8(bytes, Utf8Form::Strict) ? TextEncoding::Utf8 : TextEncoding::Ansi, 0};
}
