// Any line: the definition scan and the lookup test must stay inside it.
#include "bookmarks/bookmark_syntax.h"

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size terminated copy, so any read past the line is caught.
    std::vector<char> line(data, data + size);
    line.push_back('\0');
    std::string name;
    if (ScanBookmarkDefinition(line.data(), &name)) {
        if (name.empty() || name.size() > kBookmarkNameMaxLength) __builtin_trap();
        if (!ContainsDefinition(line.data(), DefinitionText(name))) __builtin_trap();
        if (name.find(' ') != std::string::npos) __builtin_trap();
    }
    return 0;
}
