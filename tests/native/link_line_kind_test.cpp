#include "services/link_line_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    EXPECT_EQ(kPlainLine, ClassifyLinkLineBytes(nullptr, 5));
    LinkMarkPlan plan = PlanLinkMarks(0, 4, 1, {5, 6, 7});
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
    const LinkMarkers given = {3, 4, 5};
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
        LinkMarkPlan plan = PlanLinkMarks(c.doclinkStyle, c.urlStyle, 1, given);
        EXPECT_TRUE(PlanMarksAnything(plan));
        EXPECT_EQ(c.fileMarker, MarkerForLine(fileLine, plan)) << c.doclinkStyle << "," << c.urlStyle;
        EXPECT_EQ(c.webMarker, MarkerForLine(webLine, plan)) << c.doclinkStyle << "," << c.urlStyle;
        EXPECT_EQ(-1, MarkerForLine(plainLine, plan));
        EXPECT_EQ(-1, MarkerForLine(nullptr, plan));
    }
    EXPECT_TRUE(PlanMarksAnything(PlanLinkMarks(32, -1, 1, given)));   // broken links only
    EXPECT_FALSE(PlanMarksAnything(PlanLinkMarks(32, -1, 32, given)));
}

// A broken link's line gets the third marker in place of the file-link
// marker, also when file links are not marked; with its style off, or with
// only two markers given, it is an ordinary file-link line.
TEST(LinkLineKindTest, MarkerForKindPutsTheBrokenMarkerInPlaceOfTheFileMarker) {
    struct Case {
        int32_t doclinkStyle, brokenStyle;
        LinkMarkers markers;
        int brokenLine, goodLine;
    } cases[] = {
        {0, 1, {3, 4, 5}, 5, 3},
        {0, 31, {3, 4, 5}, 5, 3},
        {32, 1, {3, 4, 5}, 5, -1},
        {0, 32, {3, 4, 5}, 3, 3},
        {0, -1, {3, 4, 5}, 3, 3},
        {0, 1, {3, 4, -1}, 3, 3},     // the editor gave two
        {-1, 1, {3, 4, -1}, -1, -1},
    };
    for (const Case& c : cases) {
        LinkMarkPlan plan = PlanLinkMarks(c.doclinkStyle, 4, c.brokenStyle, c.markers);
        SCOPED_TRACE(std::to_string(c.doclinkStyle) + "," + std::to_string(c.brokenStyle) + "," +
                     std::to_string(c.markers.broken));
        EXPECT_EQ(c.brokenLine, MarkerForKind(kFileLinkLine, true, plan));
        EXPECT_EQ(c.goodLine, MarkerForKind(kFileLinkLine, false, plan));
        EXPECT_EQ(4, MarkerForKind(kWebAddressLine, true, plan));   // only file links break
        EXPECT_EQ(-1, MarkerForKind(kPlainLine, true, plan));
    }
}

// Only the plugin's own bits move: a line keeps others' markers, loses the
// plugin's that it no longer earns, and gains the one it earns.
TEST(LinkLineKindTest, EditForLineTouchesThePluginsBitsOnly) {
    const unsigned managed = (1u << 3) | (1u << 4) | (1u << 5);
    struct Case {
        unsigned onLine;
        int wanted;
        unsigned remove;
        int add;
    } cases[] = {
        {0, 3, 0, 3},
        {1u << 3, 3, 0, -1},
        {1u << 3, 5, 1u << 3, 5},                         // a link that broke
        {(1u << 5) | (1u << 9), 3, 1u << 5, 3},          // one that was mended; marker 9 stays
        {(1u << 3) | (1u << 4), -1, (1u << 3) | (1u << 4), -1},
        {(1u << 9) | (1u << 21), -1, 0, -1},             // others' markers only
        {1u << 31, 3, 0, 3},
        {0, -1, 0, -1},
    };
    for (const Case& c : cases) {
        MarkerEdit edit = EditForLine(c.onLine, c.wanted, managed);
        EXPECT_EQ(c.remove, edit.remove) << std::hex << c.onLine << " " << c.wanted;
        EXPECT_EQ(c.add, edit.add) << std::hex << c.onLine << " " << c.wanted;
    }
}

namespace {

std::vector<std::string> PathsOf(const std::vector<LinkText>& links) {
    std::vector<std::string> paths;
    for (const LinkText& link : links) paths.push_back(link.path);
    return paths;
}

bool IsTestLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace

// The links of a line as a double-click behind each prefix cuts them.
TEST(LinkLineKindTest, FileLinksOfLineCutsEachLinkByTheLinkRules) {
    struct Case {
        const char* text;
        std::vector<std::string> paths;
    } cases[] = {
        {"see file://docs/plan.txt@budget for it\r\n", {"docs/plan.txt"}},
        {"file://a.txt:12:3 and FILE://B.TXT\r\n", {"a.txt", "B.TXT"}},
        {"file:///C:/My%20Notes/plan.txt\n", {"C:/My%20Notes/plan.txt"}},
        {"file://C:/dir/a.txt|file://b.txt\n", {"C:/dir/a.txt", "b.txt"}},
        {"\"file://a b.txt\" and more", {"a b.txt"}},
        {"no link here\n", {}},
        {"File://mixed.txt\n", {}},
        {"file://\n", {"\n"}},     // the first byte always belongs to the link
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(c.paths, PathsOf(FileLinksOfLine(text.data(), text.size(), nullptr))) << c.text;
    }
    std::vector<LinkText> standard = FileLinksOfLine("file:///C:/a%20b.txt", 20, nullptr);
    ASSERT_EQ(1u, standard.size());
    EXPECT_TRUE(standard[0].standardForm);
    // A prefix whose "f" is the second byte of a double-byte character is no link.
    const std::string gbk = "\xB0" "file://a.txt \xB0\xA1 file://b.txt";
    EXPECT_EQ((std::vector<std::string>{"b.txt"}), PathsOf(FileLinksOfLine(gbk.data(), gbk.size(), IsTestLeadByte)));
    // Read byte by byte it is one, and runs on over the next prefix, which
    // is no terminator.
    EXPECT_EQ((std::vector<std::string>{"a.txt \xB0\xA1 file://b.txt", "b.txt"}),
              PathsOf(FileLinksOfLine(gbk.data(), gbk.size(), nullptr)));
    EXPECT_TRUE(FileLinksOfLine(nullptr, 0, nullptr).empty());
}

TEST(LinkLineKindTest, FileLinksOfLineChecksABoundedNumber) {
    std::string line;
    for (size_t i = 0; i < kLinksCheckedPerLine + 5; ++i) line += "file://" + std::to_string(i) + ".txt|";
    std::vector<LinkText> links = FileLinksOfLine(line.data(), line.size(), nullptr);
    ASSERT_EQ(kLinksCheckedPerLine, links.size());
    EXPECT_EQ("0.txt", links.front().path);
    EXPECT_EQ(std::to_string(kLinksCheckedPerLine - 1) + ".txt", links.back().path);
}

TEST(LinkLineKindTest, MarkerForLineUsesTheAllocatedMarkers) {
    LinkMarkPlan plan = PlanLinkMarks(0, 4, 1, {5, 6, 7});
    EXPECT_EQ(5, MarkerForLine("file://a.txt\n", plan));
    EXPECT_EQ(6, MarkerForLine("https://a\n", plan));
}

TEST(LinkMarkerAllocationTest, AcceptedNumbersInsideTheViewsRangeAreKept) {
    // Nothing falls back to 22 and 23: they are the editor's in every version.
    struct Case {
        bool accepted;
        int first, count;
        int doclink, url, broken;
    } cases[] = {
        {true, 1, 3, 1, 2, 3},       // an editor with no other plugin
        {true, 1, 2, 1, 2, -1},      // two asked: broken links keep the file-link marker
        {true, 12, 3, 12, 13, 14},   // the last three of its pool
        {true, 13, 2, 13, 14, -1},
        {true, 29, 3, 29, 30, 31},
        {true, 30, 3, -1, -1, -1},   // the third number would not exist
        {true, 30, 2, 30, 31, -1},
        {true, 31, 2, -1, -1, -1},
        {true, 0, 3, -1, -1, -1},    // nothing given
        {true, -5, 2, -1, -1, -1},
        {false, 0, 3, -1, -1, -1},   // a pool used up by other plugins
        {false, 3, 2, -1, -1, -1},
        {true, 1, 4, -1, -1, -1},    // only two or three are ever asked for
        {true, 1, 1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        LinkMarkers markers = LinkMarkersFromAllocation(c.accepted, c.first, c.count);
        SCOPED_TRACE(std::to_string(c.accepted) + "," + std::to_string(c.first) + "," + std::to_string(c.count));
        EXPECT_EQ(c.doclink, markers.doclink);
        EXPECT_EQ(c.url, markers.url);
        EXPECT_EQ(c.broken, markers.broken);
        EXPECT_EQ(c.doclink >= 0, HasLinkMarkers(markers));
    }
}

TEST(LinkMarkerAllocationTest, DefinedBitsAreThoseOfTheMarkingsThatAreOn) {
    struct Case {
        int32_t doclinkStyle, urlStyle, brokenStyle;
        LinkMarkers markers;
        unsigned bits;
    } cases[] = {
        {0, 4, 1, {1, 2, 3}, 0xEu},
        {0, 4, 32, {1, 2, 3}, 0x6u},
        {0, 4, 1, {1, 2, -1}, 0x6u},
        {32, 4, 1, {1, 2, 3}, 0xCu},
        {0, -1, 1, {1, 2, 3}, 0xAu},
        {-1, 32, -1, {1, 2, 3}, 0u},
        {0, 4, 1, {29, 30, 31}, 0xE0000000u},
        {0, 4, 1, {-1, -1, -1}, 0u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bits, DefinedMarkerBits(PlanLinkMarks(c.doclinkStyle, c.urlStyle, c.brokenStyle, c.markers)))
            << c.doclinkStyle << "," << c.urlStyle << "," << c.brokenStyle << "," << c.markers.doclink;
    }
}
