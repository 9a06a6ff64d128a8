// Link-line markers, set and drawn, in either view.
#include <gtest/gtest.h>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

// The editor's symbol margin and the symbols of the default configuration
// (doclink_line_mark_style=0, url_line_mark_style=4).
const int kSymbolMargin = 1;
const int kCircle = 0, kShortArrow = 4;
// The first two markers the editor hands out when no other plugin asked: the
// probe asks for none.
const int kFileMarker = 1, kWebMarker = 2;

void ExpectMarkedAndDrawn(Editor& npp, int view) {
    SCOPED_TRACE("view " + std::to_string(view));
    EXPECT_EQ(1 << kFileMarker, npp.Sci(view, SCI_MARKERGET, 1));
    EXPECT_EQ(1 << kWebMarker, npp.Sci(view, SCI_MARKERGET, 3));
    EXPECT_EQ(0, npp.Sci(view, SCI_MARKERGET, 0));
    EXPECT_EQ(0, npp.Sci(view, SCI_MARKERGET, 2));
    EXPECT_GT(npp.Sci(view, SCI_GETMARGINWIDTHN, kSymbolMargin), 0);
    LRESULT mask = npp.Sci(view, SCI_GETMARGINMASKN, kSymbolMargin);
    EXPECT_EQ((1 << kFileMarker) | (1 << kWebMarker), mask & ((1 << kFileMarker) | (1 << kWebMarker)))
        << "mask " << std::hex << mask;
    EXPECT_EQ(kCircle, npp.Sci(view, SCI_MARKERSYMBOLDEFINED, kFileMarker));
    EXPECT_EQ(kShortArrow, npp.Sci(view, SCI_MARKERSYMBOLDEFINED, kWebMarker));
}

TEST(EditorMarkers, LinkLinesMarkedAndDrawnInBothViews) {
    Editor::Prepare();
    std::wstring a = WriteFile(L"A.txt", NumberedLines(5, {}));
    std::wstring links = WriteFile(L"links.txt", "plain\r\nsee file://A.txt\r\nplain\r\nweb http://example.com/x\r\n");
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(a));
    ASSERT_TRUE(npp.OpenAndWait(links));
    ASSERT_EQ(0, npp.CurrentView());
    ExpectMarkedAndDrawn(npp, 0);

    npp.RunMenuId(IDM_VIEW_GOTO_ANOTHER_VIEW);
    ASSERT_TRUE(npp.WaitFor("links.txt in the second view", [&](const State& s) {
        return Num(s, "view") == 1 && s.at("path") == Utf8(links);
    }));
    npp.Settle();
    ExpectMarkedAndDrawn(npp, 1);
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

// The editor's pool of plugin markers is 1 to 14, handed out in order; a
// request that does not fit is refused with 0 written. With the pool taken
// by another plugin before any document was marked, the plugin marks nothing
// and leaves the margin's mask as the editor set it.
TEST(EditorMarkers, AllocationPoolEndsAtFourteen) {
    Editor::Prepare();
    std::wstring links = WriteFile(L"links.txt", "plain\r\nsee file://A.txt\r\nplain\r\nweb http://example.com/x\r\n");
    Editor npp;
    ASSERT_TRUE(npp.Start());
    struct Case {
        int count;
        const char* answer;
    } cases[] = {{10, "accepted=1\nfirst=1\n"}, {3, "accepted=1\nfirst=11\n"}, {2, "accepted=0\nfirst=0\n"},
                 {1, "accepted=1\nfirst=14\n"}, {1, "accepted=0\nfirst=0\n"}};
    for (const Case& c : cases) EXPECT_EQ(c.answer, npp.Ask("allocate " + std::to_string(c.count))) << c.count;

    ASSERT_TRUE(npp.OpenAndWait(links));
    int view = npp.CurrentView();
    for (int line = 0; line < 4; ++line) EXPECT_EQ(0, npp.Sci(view, SCI_MARKERGET, line)) << line;
    EXPECT_EQ(0x1C0000, npp.Sci(view, SCI_GETMARGINMASKN, kSymbolMargin));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

}  // namespace
}  // namespace editor
