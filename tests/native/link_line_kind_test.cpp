/*
 * Follows a line of text from its bytes to the number of the marker it gets. ClassifyLinkLine and
 * its variant for counted bytes sort a line into file link, web address or plain. PlanLinkMarks
 * joins the two configured styles with a pair of marker numbers, and MarkerForLine applies such a
 * plan to the kind of the line, with -1 for no marker. The allocation tests cover where the pair
 * comes from and which marker bits a plan claims.
 */
#include "services/link_line_kind.h"

#include <gtest/gtest.h>

#include <string>

TEST(LinkLineKindTest, ClassifiesByExactScheme) {
    struct Case {
        const char* text;
        LinkLineKind kind;
    } cases[] = {
        {"see file://docs/plan.txt\r\n", kFileLinkLine},
        {"FILE://C:/notes.txt\n", kFileLinkLine},
        {"see file:///C:/My%20Notes/plan.txt\n", kFileLinkLine},   // the standard form
        {"https://x FILE:///C:/a.txt", kFileLinkLine},
        {"http://example.com\n", kWebAddressLine},
        {"go to https://example.com/a?b\n", kWebAddressLine},
        {"HTTP://EXAMPLE.COM\n", kWebAddressLine},
        {"HTTPS://EXAMPLE.COM\n", kWebAddressLine},
        {"http://a.b and file://c.txt\n", kFileLinkLine},    // the file link wins
        {"File://docs/plan.txt\n", kPlainLine},              // mixed case is no scheme
        {"fILE://docs/plan.txt\n", kPlainLine},
        {"Http://example.com\n", kPlainLine},
        {"hTTPS://example.com\n", kPlainLine},
        {"file:/docs/plan.txt\n", kPlainLine},
        {"https:/example.com\n", kPlainLine},
        {"ftp://example.com\n", kPlainLine},
        {"file:// ", kFileLinkLine},
        {"://file://", kFileLinkLine},                        // a scheme end with nothing before it
        {"xhttps://a https://b", kWebAddressLine},
        {"ahttp://x then FILE://y", kFileLinkLine},           // the second hit decides
        {"hfile://x", kFileLinkLine},
        {"s://", kPlainLine},
        {"", kPlainLine},
    };
    for (const Case& c : cases) EXPECT_EQ(c.kind, ClassifyLinkLine(c.text)) << c.text;
    EXPECT_EQ(kPlainLine, ClassifyLinkLine(nullptr));
}

TEST(LinkLineKindTest, ANulByteEndsTheText) {
    // 19 is the full length with the NUL and the bytes behind it. The file link is really in
    // memory, and the C string form must not read as far as that.
    std::string line = std::string("plain\0file://x.txt\n", 19);
    EXPECT_EQ(kPlainLine, ClassifyLinkLine(line.c_str()));
}

// Read where the bytes stand: only the given length counts, and a zero byte
// among them is a byte like any other.
TEST(LinkLineKindTest, ClassifiesTheGivenBytesOnly) {
    const std::string bytes = std::string("http://a\0file://b https://c", 28);
    struct Case {
        size_t length;
        LinkLineKind kind;
    } cases[] = {
        {0, kPlainLine}, {6, kPlainLine}, {7, kWebAddressLine}, {8, kWebAddressLine},
        {15, kWebAddressLine},   // "file:/" only
        {16, kFileLinkLine},     // past the zero byte
        {28, kFileLinkLine},
    };
    for (const Case& c : cases) EXPECT_EQ(c.kind, ClassifyLinkLineBytes(bytes.data(), c.length)) << c.length;
    // A null pointer gives a plain line even with a length above zero, so the length alone does
    // not lead to a read.
    EXPECT_EQ(kPlainLine, ClassifyLinkLineBytes(nullptr, 5));
    // The pair is given as file marker, then web marker: 8 bytes are a web address and get 6, 16
    // bytes reach the file link and get 5.
    LinkMarkPlan plan = PlanLinkMarks(0, 4, {5, 6});
    EXPECT_EQ(6, MarkerForLineBytes(bytes.data(), 8, plan));
    EXPECT_EQ(5, MarkerForLineBytes(bytes.data(), 16, plan));
    EXPECT_EQ(-1, MarkerForLineBytes(nullptr, 0, plan));
}

// A style outside 0 to 31 is also how a marking is switched off, as the plans with 32 and -1 below
// show.
TEST(LinkLineKindTest, StyleIsValidFromZeroToThirtyOne) {
    struct Case {
        int32_t style;
        bool valid;
    } cases[] = {{0, true}, {4, true}, {31, true}, {32, false}, {-1, false}, {INT32_MIN, false}, {INT32_MAX, false}};
    for (const Case& c : cases) EXPECT_EQ(c.valid, IsMarkerStyleValid(c.style)) << c.style;
}

TEST(LinkLineKindTest, MarkerForLineFollowsTheStylesThatAreOn) {
    // In the order doclink, url: 3 for file links and 4 for web addresses.
    const LinkMarkerPair given = {3, 4};
    // Holds a web address as well, so the rows with the file marking off can show that the line
    // does not fall back to marker 4.
    const char* fileLine = "file://a.txt http://b\n";
    const char* webLine = "http://b\n";
    const char* plainLine = "nothing here\n";
    struct Case {
        int32_t doclinkStyle, urlStyle;
        int fileMarker, webMarker;
    } cases[] = {
        {0, 4, 3, 4},
        {32, 4, -1, 4},   // a file-link line with the file marking off is not a web-address line
        {-1, 4, -1, 4},
        {0, 32, 3, -1},
        {0, -1, 3, -1},
    };
    for (const Case& c : cases) {
        LinkMarkPlan plan = PlanLinkMarks(c.doclinkStyle, c.urlStyle, given);
        // Holds for each row because at least one of its two styles is valid; the plan with both
        // switched off is checked after the loop.
        EXPECT_TRUE(PlanMarksAnything(plan));
        EXPECT_EQ(c.fileMarker, MarkerForLine(fileLine, plan)) << c.doclinkStyle << "," << c.urlStyle;
        EXPECT_EQ(c.webMarker, MarkerForLine(webLine, plan)) << c.doclinkStyle << "," << c.urlStyle;
        EXPECT_EQ(-1, MarkerForLine(plainLine, plan));
        EXPECT_EQ(-1, MarkerForLine(nullptr, plan));
    }
    EXPECT_FALSE(PlanMarksAnything(PlanLinkMarks(32, -1, given)));
}

TEST(LinkLineKindTest, MarkerForLineUsesTheAllocatedPair) {
    // The markers 5 and 6 differ from the styles 0 and 4, so a mix-up of style and marker number
    // would show.
    LinkMarkPlan plan = PlanLinkMarks(0, 4, {5, 6});
    EXPECT_EQ(5, MarkerForLine("file://a.txt\n", plan));
    EXPECT_EQ(6, MarkerForLine("https://a\n", plan));
}

// An allocation hands out the first of two consecutive numbers, and both must lie in 1 to 31. So
// 30 is the highest first number that works. A refused allocation gives no markers, whatever
// number comes with it.
TEST(LinkMarkerAllocationTest, AcceptedPairsInsideTheViewsRangeAreKept) {
    // Nothing falls back to 22 and 23: they are the editor's in every version.
    struct Case {
        bool accepted;
        int first;
        int doclink, url;
    } cases[] = {
        {true, 1, 1, 2},     // an editor with no other plugin
        {true, 13, 13, 14},  // the last pair of its pool
        {true, 30, 30, 31},
        {true, 31, -1, -1},  // the second number would not exist
        {true, 0, -1, -1},   // nothing given
        {true, -5, -1, -1},
        {false, 0, -1, -1},  // a pool used up by other plugins
        {false, 3, -1, -1},
    };
    for (const Case& c : cases) {
        LinkMarkerPair pair = LinkMarkersFromAllocation(c.accepted, c.first);
        EXPECT_EQ(c.doclink, pair.doclink) << c.accepted << "," << c.first;
        EXPECT_EQ(c.url, pair.url) << c.accepted << "," << c.first;
        EXPECT_EQ(c.doclink >= 0, HasLinkMarkers(pair));
    }
}

// Bit n stands for marker n: the pair {1, 2} gives 0x2 | 0x4 = 0x6, and with the file marking off
// only 0x4 is left. A pair of -1 adds no bits even when both styles are valid; shifting by -1
// would be undefined.
TEST(LinkMarkerAllocationTest, DefinedBitsAreThoseOfTheMarkingsThatAreOn) {
    struct Case {
        int32_t doclinkStyle, urlStyle;
        LinkMarkerPair markers;
        // Unsigned, because marker 31 needs the top bit: {30, 31} gives 0xC0000000.
        unsigned bits;
    } cases[] = {
        {0, 4, {1, 2}, 0x6u},
        {32, 4, {1, 2}, 0x4u},
        {0, -1, {1, 2}, 0x2u},
        {-1, 32, {1, 2}, 0u},
        {0, 4, {30, 31}, 0xC0000000u},
        {0, 4, {-1, -1}, 0u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bits, DefinedMarkerBits(PlanLinkMarks(c.doclinkStyle, c.urlStyle, c.markers)))
            << c.doclinkStyle << "," << c.urlStyle << "," << c.markers.doclink;
    }
}
