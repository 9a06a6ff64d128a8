#include "bookmarks/name_filter.h"

namespace {

char FoldAscii(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

}  // namespace

NameFilter::NameFilter(const std::string& text, LeadByteTest isLeadByte)
    : lengths_(text.size(), 0), isLeadByte_(isLeadByte) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = CharacterLength(text.data(), text.size(), at, isLeadByte);
        lengths_[at] = static_cast<unsigned char>(length);
        folded_ += length == 1 ? FoldAscii(text[at]) : text[at];
        if (length == 2) folded_ += text[at + 1];
        at += length;
    }
}

bool NameFilter::Matches(const char* name, size_t length) const {
    if (folded_.empty()) return true;
    if (!name) return false;
    for (size_t start = 0; start + folded_.size() <= length;
         start += CharacterLength(name, length, start, isLeadByte_)) {
        size_t at = start, k = 0;
        // `at - start` stays `k`, so the bytes to compare are all inside the name.
        while (k < folded_.size() && at < length) {
            const size_t own = CharacterLength(name, length, at, isLeadByte_);
            if (own != lengths_[k]) break;
            if (own == 1 ? FoldAscii(name[at]) != folded_[k]
                         : name[at] != folded_[k] || name[at + 1] != folded_[k + 1])
                break;
            at += own;
            k += own;
        }
        if (k == folded_.size()) return true;
    }
    return false;
}
