/*
 * Feeds a table of texts to ParsePositionTarget, which reads a whole text of two hash signs and
 * decimal digits, and answers -1 for other forms and for null. Numbers past the int32_t range stop
 * at 2147483647 instead of wrapping.
 */
#include "navigation/position_target.h"

#include <gtest/gtest.h>

TEST(PositionTargetTest, ReadsHashHashAndDecimalDigits) {
    const struct {
        const char* text;
        int32_t position;
    } cases[] = {
        {"##0", 0},
        {"##7", 7},
        {"##007", 7},
        {"##120", 120},
        {"##2147483647", 2147483647},
        {"##2147483648", 2147483647},
        {"##99999999999", 2147483647},
        {"##99999999999999999999999999999999", 2147483647},
        {"##12a", -1},
        {"##", -1},
        {"#12", -1},
        {"12", -1},
        {"", -1},
        {"## 1", -1},
        {"##-1", -1},
        {"##1\xB2", -1},   // a byte above 0x7F is no digit
        {"intro", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.position, ParsePositionTarget(c.text)) << c.text;
    EXPECT_EQ(-1, ParsePositionTarget(nullptr));
}
