// Any bytes, any caret: the walk back and the cut forward stay inside the two
// 260-byte buffers and the document.
#include "bookmarks/bookmark_link.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// Serves the fuzzed bytes as a document without owning them, so they must outlive it. A request
// outside the document or longer than the window traps, which the fuzzer reports as a crash.
class BytesSource : public LinkTextSource {
public:
    BytesSource(const uint8_t* data, size_t size) : data_(data), size_(static_cast<intptr_t>(size)) {}
    intptr_t ReadRange(intptr_t from, intptr_t to, char* out) override {
        if (from < 0 || to > size_ || to < from || to - from > kBookmarkLinkWindow) __builtin_trap();
        memcpy(out, data_ + from, static_cast<size_t>(to - from));
        return to - from;
    }
    intptr_t DocumentLength() override { return size_; }

private:
    const uint8_t* data_;
    intptr_t size_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // Covers each caret from 0 to the document's end inclusive. With 10 document bytes, a leading
    // 01 02 gives 258 % 11 = 5.
    size_t caret = (static_cast<size_t>(data[0]) << 8 | data[1]) % (size - 1);
    BytesSource source(data + 2, size - 2);
    std::string name;
    if (ExtractBookmarkLinkAt(source, static_cast<intptr_t>(caret), nullptr, &name)) {
        if (name.size() > 255) __builtin_trap();
        // The explicit length 6 keeps the zero byte in the set; without it the literal would end
        // before that byte.
        if (name.find_first_of(std::string(" \t\r\n\v\0", 6)) != std::string::npos) __builtin_trap();
    }
    return 0;
}
