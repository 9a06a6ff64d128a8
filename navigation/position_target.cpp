#include "navigation/position_target.h"

namespace {

const int32_t kLargestPosition = 2147483647;

bool IsAsciiDigit(char byte) { return byte >= '0' && byte <= '9'; }

}  // namespace

int32_t ParsePositionTarget(const char* text) {
    if (!text || text[0] != '#' || text[1] != '#' || text[2] == '\0') return -1;
    int64_t value = 0;
    for (const char* p = text + 2; *p; ++p) {
        if (!IsAsciiDigit(*p)) return -1;
        // Once above the largest position the value stays there; no overflow.
        if (value <= kLargestPosition) value = value * 10 + (*p - '0');
    }
    return value > kLargestPosition ? kLargestPosition : static_cast<int32_t>(value);
}
