/*
 * Turns a list of positions and paths into the text of a history file and back. The text is a
 * header line, then per entry a decimal position, a tab and the path, with CR LF after each line.
 * Writer and reader share one path rule, so a line written for an entry parses back to it. A wrong
 * header yields an empty list, while a bad entry line costs only itself.
 */
#include "history/history_file.h"

#include "text/wtf8.h"

#include <string.h>

const char kHistoryFileHeader[] = "Quillstone history 1";

namespace {

const char kLineEnd[] = "\r\n";
const size_t kMaxDigits = 10;

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Covers tab, CR and LF, so a path that passes cannot break the line layout. The cast keeps UTF-8
// bytes from 0x80 up from counting as negative where char is signed.
bool HasControlCharacter(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

bool IsStorablePath(const std::string& path) {
    // The length test comes first, so the three bytes read next exist.
    if (path.size() < 3 || path.size() >= kRecordedFileSize) return false;
    if (!IsAsciiLetter(path[0]) || path[1] != ':' || (path[2] != '\\' && path[2] != '/')) return false;
    return !HasControlCharacter(path) && IsUtf8(path, Utf8Form::Wtf8);
}

// 1 to 10 digits within the signed 32-bit range.
bool ParsePosition(const char* text, size_t length, int32_t* position) {
    if (length == 0 || length > kMaxDigits) return false;
    int64_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    // Ten digits reach at most 9999999999, which int64_t holds, so one test at the end is enough:
    // 2147483647 passes, 2147483648 fails.
    if (value > INT32_MAX) return false;
    *position = static_cast<int32_t>(value);
    return true;
}

bool ParseEntryLine(const char* line, size_t length, HistoryFileEntry* entry) {
    // The first tab separates; a second one lands in the path and gets the line refused.
    const char* tab = static_cast<const char*>(memchr(line, '\t', length));
    if (!tab) return false;
    int32_t position = 0;
    if (!ParsePosition(line, static_cast<size_t>(tab - line), &position)) return false;
    std::string path(tab + 1, line + length);
    if (!IsStorablePath(path)) return false;
    entry->path.swap(path);
    entry->position = position;
    return true;
}

// The end of the line that starts at `from`: where its CR LF stands, or null
// when the text ends without one.
const char* LineEnd(const char* from, const char* end) {
    for (const char* p = from; p < end; ++p) {
        // A CR without LF is stepped over: in "a\rb\r\n" the search stops at offset 1, then
        // returns offset 3.
        p = static_cast<const char*>(memchr(p, '\r', static_cast<size_t>(end - p)));
        if (!p || p + 1 >= end) return nullptr;
        if (p[1] == '\n') return p;
    }
    return nullptr;
}

}  // namespace

bool IsStorableEntry(const std::string& path, int32_t position) { return position >= 0 && IsStorablePath(path); }

std::string HistoryFileText(const std::vector<HistoryFileEntry>& entries) {
    std::string text = std::string(kHistoryFileHeader) + kLineEnd;
    for (const HistoryFileEntry& entry : entries) {
        if (!IsStorableEntry(entry.path, entry.position)) continue;
        text += std::to_string(entry.position);
        text += '\t';
        text += entry.path;
        text += kLineEnd;
    }
    return text;
}

std::vector<HistoryFileEntry> ReadHistoryFileText(const char* bytes, size_t size) {
    std::vector<HistoryFileEntry> entries;
    if (!bytes || size > kHistoryFileLimit) return entries;
    const char* end = bytes + size;
    const char* headerEnd = LineEnd(bytes, end);
    if (!headerEnd || static_cast<size_t>(headerEnd - bytes) != strlen(kHistoryFileHeader) ||
        memcmp(bytes, kHistoryFileHeader, strlen(kHistoryFileHeader)) != 0)
        return entries;
    for (const char* line = headerEnd + 2; line < end;) {
        const char* lineEnd = LineEnd(line, end);
        // An unterminated last line is dropped even if it would parse, since a path cut short can
        // still look whole.
        if (!lineEnd) break;
        HistoryFileEntry entry;
        if (ParseEntryLine(line, static_cast<size_t>(lineEnd - line), &entry)) entries.push_back(entry);
        line = lineEnd + 2;
    }
    return entries;
}
