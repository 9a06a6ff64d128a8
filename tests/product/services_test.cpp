// The document services of the built DLL: link line markers and fold lines on
// opening a file, the language of ".txt" files, the autosave switch.
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kFixture[] =
    "file://docs/plan.txt@budget\r\n"
    "see https://example.com\r\n"
    "plain line\r\n"
    "http://a.b and FILE://c.txt\r\n"
    "File://mixed.txt\r\n";

// The result is a bit mask with bit n set for marker n, so marker 2 alone reads as 4. A line
// without an entry reads as 0. The lookup uses find because operator[] would insert an entry and
// upset the tests that compare the whole map or expect it empty.
unsigned MarkersOn(dbl::Document& doc, intptr_t line) {
    auto found = doc.markers.find(line);
    return found == doc.markers.end() ? 0u : found->second;
}

class ServicesProductTest : public ::testing::Test {
protected:
    void Load(const std::string& ini = std::string()) {
        root_ = dbl::TempDir(L"product-services");
        dll_ = InstallPluginCopy(root_, ini);
        ASSERT_TRUE(editor_.loadDll(dll_));
    }
    // The first link names a file beside it; c.txt of the fourth line is missing.
    int OpenFixture(const std::wstring& name = L"fixture.txt") {
        CreateDirectoryW((root_ + L"\\docs").c_str(), nullptr);
        dbl::WriteFileBytes(root_ + L"\\docs\\plan.txt", "&<budget>\r\n");
        std::wstring path = root_ + L"\\" + name;
        dbl::WriteFileBytes(path, kFixture);
        return editor_.openFile(path);
    }
    dbl::EditorDouble editor_;
    std::wstring root_, dll_;
};

}  // namespace

TEST_F(ServicesProductTest, OpeningAFileMarksItsLinkLinesAndHidesFoldLines) {
    Load();
    int doc = OpenFixture();
    ASSERT_GE(doc, 0);
    // The editor's first three markers; 22 and 23 stay its hidden-lines marks.
    dbl::Document& d = editor_.document(doc);
    EXPECT_EQ(1u << 1, MarkersOn(d, 0));
    EXPECT_EQ(1u << 2, MarkersOn(d, 1));
    EXPECT_EQ(0u, MarkersOn(d, 2));
    EXPECT_EQ(1u << 3, MarkersOn(d, 3));   // its link names nothing
    EXPECT_EQ(0u, MarkersOn(d, 4));
    EXPECT_TRUE(editor_.markerDrawn(0, 0, 1));
    EXPECT_TRUE(editor_.markerDrawn(0, 1, 2));
    EXPECT_TRUE(editor_.markerDrawn(0, 3, 3));
    EXPECT_EQ((std::map<int, int>{{1, 0}, {2, 4}, {3, 1}, {22, dbl::kHiddenLinesSymbol}, {23, dbl::kHiddenLinesSymbol}}),
              editor_.viewSettings(0).markerSymbols);
    EXPECT_EQ(0x0000FFu, editor_.viewSettings(0).markerBack[3]);
    EXPECT_EQ(0, editor_.viewSettings(0).foldFlags);
}

TEST_F(ServicesProductTest, AnEditorThatGivesMarkersGetsThemUsed) {
    Load("[cfg]\ndoclink_line_mark_style=24\nurl_line_mark_style=26\nhide_fold_line=0\n");
    editor_.setAllocateMarkerAnswer(true, 3);
    int doc = OpenFixture();
    ASSERT_GE(doc, 0);
    dbl::Document& d = editor_.document(doc);
    EXPECT_EQ(1u << 3, MarkersOn(d, 0));
    EXPECT_EQ(1u << 4, MarkersOn(d, 1));
    EXPECT_EQ(1u << 5, MarkersOn(d, 3));
    EXPECT_TRUE(editor_.markerDrawn(0, 0, 3));
    EXPECT_TRUE(editor_.markerDrawn(0, 1, 4));
    const std::map<int, int> symbols = {
        {3, 24}, {4, 26}, {5, 1}, {22, dbl::kHiddenLinesSymbol}, {23, dbl::kHiddenLinesSymbol}};
    EXPECT_EQ(symbols, editor_.viewSettings(1).markerSymbols);
    EXPECT_EQ(symbols, editor_.viewSettings(0).markerSymbols);
    EXPECT_EQ(-1, editor_.viewSettings(0).foldFlags);
    EXPECT_EQ(1u, editor_.countSent(NPPM_ALLOCATEMARKER));
}

// In the current editor: the opening is reported while the document opened
// before is still shown, and the symbol margin shows the editor's 18 to 20.
TEST_F(ServicesProductTest, InACurrentEditorAFileOpenedAfterAnotherGetsDrawnMarkers) {
    editor_.setEditorVersion(8, 6, 2);
    editor_.setAllocateMarkerAnswer(true, 1);
    Load();
    std::wstring first = root_ + L"\\A.txt";
    dbl::WriteFileBytes(first, "nothing to mark\r\n");
    int plain = editor_.openFile(first);
    int doc = OpenFixture();
    ASSERT_GE(doc, 0);
    EXPECT_TRUE(editor_.document(plain).markers.empty());
    dbl::Document& d = editor_.document(doc);
    EXPECT_EQ(1u << 1, MarkersOn(d, 0));
    EXPECT_EQ(1u << 2, MarkersOn(d, 1));
    EXPECT_EQ(1u << 3, MarkersOn(d, 3));
    EXPECT_EQ(1u << 1, editor_.drawnMarkers(0, 0));
    EXPECT_EQ(1u << 2, editor_.drawnMarkers(0, 1));
    EXPECT_EQ(1u << 3, editor_.drawnMarkers(0, 3));
    for (int v = 0; v < 2; ++v) EXPECT_EQ(0x1C000Eu, editor_.viewSettings(v).marginMask[1]) << v;
}

TEST_F(ServicesProductTest, InACurrentEditorARefusedAllocationMarksNothing) {
    editor_.setEditorVersion(8, 6, 2);
    editor_.setAllocateMarkerAnswer(false);
    Load();
    int doc = OpenFixture();
    ASSERT_GE(doc, 0);
    EXPECT_TRUE(editor_.document(doc).markers.empty());
    EXPECT_EQ(0u, editor_.countSent(SCI_MARKERDEFINE));
    // Clearing counts as well: without markers of its own, the plugin must not delete any.
    EXPECT_EQ(0u, editor_.countSent(SCI_MARKERDELETEALL));
    EXPECT_EQ(0u, editor_.countSent(SCI_MARKERADD));
}

// Before 8.4.6 markers 22 and 23 are the editor's hidden-lines marks.
TEST_F(ServicesProductTest, BeforeVersion846ARefusedAllocationLeavesTheEditorsHiddenLinesMarksAlone) {
    editor_.setEditorVersion(8, 4, 5);
    editor_.setAllocateMarkerAnswer(false);
    Load();
    int doc = OpenFixture();
    ASSERT_GE(doc, 0);
    editor_.hideLines(doc, 1, 3);
    editor_.runCommand(2);
    EXPECT_EQ((std::map<intptr_t, unsigned>{{1, 1u << 23}, {3, 1u << 22}}), editor_.document(doc).markers);
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ((std::map<int, int>{{22, dbl::kHiddenLinesSymbol}, {23, dbl::kHiddenLinesSymbol}}),
                  editor_.viewSettings(v).markerSymbols);
    }
    for (UINT message : {SCI_MARKERDEFINE, SCI_MARKERDELETEALL, SCI_MARKERADD, SCI_MARKERDELETE, SCI_SETMARGINMASKN})
        EXPECT_EQ(0u, editor_.countSent(message)) << message;
    // Hiding the fold lines does not depend on getting markers.
    EXPECT_EQ(0, editor_.viewSettings(0).foldFlags);
}

TEST_F(ServicesProductTest, ATextFileSwitchesToTheConfiguredLanguage) {
    Load("[cfg]\ndefault_language=EXTERNAL\n");
    ASSERT_GE(OpenFixture(L"notes.txt"), 0);
    // The language command may arrive only through the message loop, so the test pumps for up to
    // 5000 ms before it compares.
    ASSERT_TRUE(editor_.pumpUntil([&] { return !editor_.menuCommands().empty(); }, 5000));
    EXPECT_EQ(std::vector<int>{46165}, editor_.menuCommands());
}

// Into the commented file, which the first switch creates.
TEST_F(ServicesProductTest, TheAutosaveSwitchIsWrittenBesideTheLibrary) {
    Load();
    const std::wstring ini = dbl::IniBeside(dll_);
    editor_.runCommand(4);
    EXPECT_TRUE(editor_.menuChecks()[editor_.commandId(4)]);
    EXPECT_EQ(0u, dbl::ReadFileBytes(ini).find(std::string("\xFF\xFE[\0c\0f\0g\0]\0", 12)));
    EXPECT_EQ(1, GetPrivateProfileIntW(L"cfg", L"enable_autosave", -1, ini.c_str()));
    editor_.runCommand(4);
    EXPECT_FALSE(editor_.menuChecks()[editor_.commandId(4)]);
    EXPECT_EQ(0, GetPrivateProfileIntW(L"cfg", L"enable_autosave", -1, ini.c_str()));
    EXPECT_EQ(10, GetPrivateProfileIntW(L"cfg", L"autosave_seconds", -1, ini.c_str()));
}
