/*
 * Checks that a trace call formats its arguments and passes the text to the installed sink as one
 * line, cut at a fixed length, and that it returns 0 with or without a sink. The fixture installs
 * Capture, which appends to the file-wide list traced.
 */
#include "text/debug_trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> traced;
void Capture(const char* line) { traced.push_back(line); }

class DebugTraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        traced.clear();
        SetDebugSink(Capture);
    }
    // The sink outlives a single test, so it is removed again lest later tests write into traced.
    void TearDown() override { SetDebugSink(nullptr); }
};

}  // namespace

TEST_F(DebugTraceTest, FormatsOneLineForTheChannel) {
    EXPECT_EQ(0, DebugTrace("RecordPosition: filename=%s,pos=%ld", "C:\\a.txt", 42L));
    EXPECT_EQ((std::vector<std::string>{"RecordPosition: filename=C:\\a.txt,pos=42"}), traced);
}

TEST_F(DebugTraceTest, WithoutAFormatNothingIsWritten) {
    EXPECT_EQ(0, DebugTrace(nullptr));
    EXPECT_TRUE(traced.empty());
}

TEST_F(DebugTraceTest, ALongTextIsCutAt2045Characters) {
    std::string text(3000, 'x');
    DebugTrace("%s", text.c_str());
    ASSERT_EQ(1u, traced.size());
    EXPECT_EQ(std::string(2045, 'x'), traced[0]);
    traced.clear();
    // Exactly 2045 characters pass whole, so the cut begins with the 2046th.
    DebugTrace("%s", std::string(2045, 'y').c_str());
    EXPECT_EQ(std::string(2045, 'y'), traced[0]);
    traced.clear();
    DebugTrace("%s", std::string(2044, 'z').c_str());
    EXPECT_EQ(std::string(2044, 'z'), traced[0]);
}

TEST_F(DebugTraceTest, WithoutASinkTheTextGoesNowhere) {
    SetDebugSink(nullptr);
    EXPECT_EQ(0, DebugTrace("%d", 5));
    EXPECT_TRUE(traced.empty());
}
