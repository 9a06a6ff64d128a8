// The margin kept true in the editor itself: a link typed, deleted, replaced
// away, a broken link mended by the creation question, and a long document
// paged through to its end.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

// The markers the editor hands out first (the probe asks for none): file
// links, web addresses, broken links; and the broken one's default symbol,
// a rounded rectangle.
const int kFileMarker = 1, kWebMarker = 2, kBrokenMarker = 3;
const LRESULT kFileBit = 1 << kFileMarker, kWebBit = 1 << kWebMarker, kBrokenBit = 1 << kBrokenMarker;
const LRESULT kPluginBits = kFileBit | kWebBit | kBrokenBit;
const int kRoundRect = 1;
const UINT SCI_SETZOOM = 2373;

LRESULT PluginMarkers(Editor& npp, long line) {
    return npp.Sci(npp.CurrentView(), SCI_MARKERGET, static_cast<WPARAM>(line)) & kPluginBits;
}

LRESULT EndOf(const std::string& text, const std::string& word) {
    size_t at = text.find(word);
    EXPECT_NE(std::string::npos, at) << word;
    return static_cast<LRESULT>(at + word.size() - 1);
}

}  // namespace

TEST(EditorMargin, ATypedLinkIsMarkedAtOnceAndLosesItsMarkerWhenDeleted) {
    Editor::Prepare();
    WriteFile(L"a.txt", "the target\r\n");
    std::wstring notes = WriteFile(L"notes.txt", "plain\r\n\r\nend\r\n");
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.MoveCaretToLine(1);
    npp.Type(L"see file://a.txt");
    EXPECT_EQ(kFileBit, PluginMarkers(npp, 1));
    EXPECT_EQ(0, PluginMarkers(npp, 0));

    npp.Key(VK_HOME);
    npp.Key(VK_END, "S");
    npp.Key(VK_DELETE);
    EXPECT_EQ(0, PluginMarkers(npp, 1));

    // A link to a missing file gets the broken-link marker, drawn in the
    // symbol margin with its own symbol.
    npp.Type(L"see file://none.txt");
    EXPECT_EQ(kBrokenBit, PluginMarkers(npp, 1));
    const int view = npp.CurrentView();
    EXPECT_EQ(kRoundRect, npp.Sci(view, SCI_MARKERSYMBOLDEFINED, kBrokenMarker));
    EXPECT_EQ(kBrokenBit, npp.Sci(view, SCI_GETMARGINMASKN, 1) & kBrokenBit);
    npp.Key('Z', "C");   // the typing undone, at once or in steps
    for (int i = 0; i < 30 && PluginMarkers(npp, 1) != 0; ++i) npp.Key('Z', "C");
    EXPECT_EQ(0, PluginMarkers(npp, 1));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

TEST(EditorMargin, ReplaceAllThatRemovesEveryLinkLeavesNoLinkMarker) {
    Editor::Prepare();
    WriteFile(L"a.txt", "the target\r\n");
    std::wstring notes = WriteFile(L"notes.txt", NumberedLines(30, {{2, "see file://a.txt"},
                                                                    {5, "and file://none.txt"},
                                                                    {9, "web http://example.com file://a.txt"},
                                                                    {20, "file://a.txt"}}));
    Editor npp;
    StartOptions english;   // the Replace dialog is found by its English menu name
    english.localization.clear();
    ASSERT_TRUE(npp.Start(english));
    ASSERT_TRUE(npp.OpenAndWait(notes));
    EXPECT_EQ(kFileBit, PluginMarkers(npp, 1));
    EXPECT_EQ(kBrokenBit, PluginMarkers(npp, 4));
    EXPECT_EQ(kFileBit, PluginMarkers(npp, 8));

    Box dialog{};
    ASSERT_TRUE(npp.OpenReplaceDialog(L"file://", L"", &dialog));
    npp.ClickReplaceAll(dialog);
    ASSERT_TRUE(npp.WaitFor("every link replaced", [&](const State&) {
        return npp.Ask("text").find("file://") == std::string::npos;
    }));
    npp.Settle();
    PostMessageW(dialog.window, WM_COMMAND, IDCANCEL, 0);
    npp.Settle();
    for (long line = 0; line < 31; ++line) EXPECT_EQ(line == 8 ? kWebBit : 0, PluginMarkers(npp, line)) << line;
}

TEST(EditorMargin, ABrokenLinkIsMendedByTheCreationQuestion) {
    Editor::Prepare();
    WriteFile(L"docs\\plan.txt", "the plan\r\n");
    const std::string text = "see file://docs/new.txt\r\nsee file://docs/plan.txt\r\n";
    std::wstring notes = WriteFile(L"notes.txt", text);
    std::wstring created = FilesFolder() + L"\\docs\\new.txt";
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(notes));
    EXPECT_EQ(kBrokenBit, PluginMarkers(npp, 0));
    EXPECT_EQ(kFileBit, PluginMarkers(npp, 1));

    npp.DoubleClick(npp.CurrentView(), EndOf(text, "new"));
    Box box{};
    ASSERT_TRUE(npp.WaitForBox(&box));
    EXPECT_EQ(L"文件 \"" + created + L"\" 不存在，是否创建？", box.text);
    npp.Answer(box, IDYES);
    ASSERT_TRUE(npp.WaitForPath(created));
    npp.Settle();
    ASSERT_TRUE(npp.OpenAndWait(notes));
    EXPECT_EQ(kFileBit, PluginMarkers(npp, 0));
    EXPECT_EQ(kFileBit, PluginMarkers(npp, 1));
    EXPECT_EQ(1u, npp.BoxesSeen().size());
}

// Every 10th line of 10^6 a file link. The view is zoomed out, so that a
// page holds some hundred lines and the walk to the end takes some thousand
// presses of Page Down, posted at once.
TEST(EditorMargin, PageDownToTheEndOfAMillionLinesLeavesEverySeenLinkLineMarked) {
    Editor::Prepare();
    WriteFile(L"a.txt", "the target\r\n");
    const long kLines = 1000000;
    std::string text;
    text.reserve(static_cast<size_t>(kLines) * 24);
    for (long i = 1; i <= kLines; ++i) text += i % 10 == 0 ? "see file://a.txt\r\n" : "line " + std::to_string(i) + "\r\n";
    std::wstring big = WriteFile(L"big.txt", text);
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(big));
    const int view = npp.CurrentView();
    npp.Sci(view, SCI_SETZOOM, static_cast<WPARAM>(-10));
    npp.Settle();
    const long onScreen = static_cast<long>(npp.Sci(view, SCI_LINESONSCREEN));
    ASSERT_GT(onScreen, 100);
    const long pages = kLines / onScreen + 20;
    npp.Ask("keys " + std::to_string(VK_NEXT) + " " + std::to_string(pages));
    ASSERT_TRUE(npp.WaitFor("the caret on the last line", [&](const State& s) {
        return Num(s, "caretLine") == kLines;
    }, 600000));
    npp.Settle();
    State marks;
    std::istringstream lines(npp.Ask("linkmarks " + std::to_string(kFileBit)));
    std::string line;
    while (std::getline(lines, line)) marks[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    EXPECT_EQ(kLines / 10, Num(marks, "linkLines"));
    EXPECT_EQ(kLines / 10, Num(marks, "marked")) << "first unmarked link line " << Num(marks, "firstUnmarked");
    EXPECT_EQ(0, Num(marks, "otherMarked"));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

}  // namespace editor
