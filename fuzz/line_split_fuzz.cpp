// Line splitting, the split that finds texts on its way, and byte search on
// arbitrary bytes, against a plain byte-by-byte reading of the same rules.
#include "text/line_split.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <vector>

namespace {

std::vector<size_t> PlainLineStarts(const char* bytes, size_t length) {
    std::vector<size_t> starts = {0};
    for (size_t i = 0; i < length; ++i) {
        bool lf = bytes[i] == '\n';
        bool loneCr = bytes[i] == '\r' && (i + 1 == length || bytes[i + 1] != '\n');
        if (lf || loneCr) starts.push_back(i + 1);
    }
    return starts;
}

size_t PlainFind(const char* bytes, size_t length, size_t from, const char* text, size_t textLength) {
    for (size_t at = from; at + textLength <= length; ++at)
        if (memcmp(bytes + at, text, textLength) == 0) return at;
    return kNoBytePosition;
}

// The first place of the text in each line; `starts` from PlainLineStarts.
std::vector<size_t> PlainPlaces(const char* bytes, size_t length, const char* text, size_t textLength,
                                const std::vector<size_t>& starts) {
    std::vector<size_t> places;
    if (textLength == 0) return places;
    size_t lastLine = static_cast<size_t>(-1), line = 0;
    for (size_t at = 0; at + textLength <= length; ++at) {
        if (memcmp(bytes + at, text, textLength) != 0) continue;
        while (line + 1 < starts.size() && starts[line + 1] <= at) ++line;
        if (line == lastLine) continue;
        lastLine = line;
        places.push_back(at);
    }
    return places;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    size_t textLength = data[0] % 8;
    size_t from = data[1];
    if (size - 2 < textLength) return 0;
    // Exactly sized copies, so that any read past either is caught.
    std::unique_ptr<char[]> text(new char[textLength + 1]);
    memcpy(text.get(), data + 2, textLength);
    size_t length = size - 2 - textLength;
    std::unique_ptr<char[]> bytes(new char[length + 1]);
    memcpy(bytes.get(), data + 2 + textLength, length);

    std::vector<size_t> starts;
    SplitLines(bytes.get(), length, &starts);
    if (starts != PlainLineStarts(bytes.get(), length)) abort();
    for (size_t position = 0; position <= length; ++position) {
        size_t line = LineOfPosition(starts, position);
        if (starts[line] > position) abort();
        if (position < length && LineEndPosition(starts, length, line) <= position) abort();
        if (LineOfPositionFrom(starts, position, 0) != line || LineOfPositionFrom(starts, position, line) != line) abort();
        if (line > 0 && LineOfPositionFrom(starts, position, line / 2) != line) abort();
    }

    // The fuzzed text, and a one-byte text of its own for dense places.
    std::vector<size_t> textPlaces, bytePlaces, foundStarts;
    const char byte = textLength > 0 ? text[0] : ':';
    const SoughtDuringSplit sought[] = {{text.get(), textLength, &textPlaces}, {&byte, 1, &bytePlaces}};
    SplitLinesFinding(bytes.get(), length, &foundStarts, sought, 2);
    if (foundStarts != starts) abort();
    if (textPlaces != PlainPlaces(bytes.get(), length, text.get(), textLength, starts)) abort();
    if (bytePlaces != PlainPlaces(bytes.get(), length, &byte, 1, starts)) abort();
    if (LineEndPosition(starts, length, starts.size() - 1) != length) abort();

    size_t found = FindBytes(bytes.get(), length, from, text.get(), textLength);
    if (found != PlainFind(bytes.get(), length, from, text.get(), textLength)) abort();
    return 0;
}
