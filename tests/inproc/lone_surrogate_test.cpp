// File names that are not valid UTF-16, as NTFS allows them: the path the
// editor reports keeps its lone surrogate in the plugin's records (in WTF-8)
// and comes back exactly where it meets Win32 again. Wine cannot make such a
// file, so the documents below only carry such a path.
#include "bookmarks/bookmarks.h"
#include "history/history.h"
#include "history/position_history.h"
#include "tests/inproc/bookmark_fixture.h"
#include "text/document_path.h"
#include "text/encoding.h"

#include <string>

namespace {

const int kStepBack = 0;

struct LoneCase {
    const char* label;
    std::wstring name;
    std::string bytes;   // the name in the records
};

const LoneCase kLoneCases[] = {
    {"a lone high surrogate", L"a\xD800.txt", "a\xED\xA0\x80.txt"},
    {"a lone low surrogate", L"b\xDC00.txt", "b\xED\xB0\x80.txt"},
    {"a low before a high", L"c\xDC00\xD800.txt", "c\xED\xB0\x80\xED\xA0\x80.txt"},
};

class LoneSurrogateTest : public BookmarkTest {
protected:
    void SetUp() override {
        BookmarkTest::SetUp();
        UseConfiguration("[cfg]\nopen_with_npp=.txt.\n");
        ResetBookmarkState();
        positionHistory = PositionHistory();
    }
    // A document the editor reports under `name` in the test's folder.
    int OpenAs(const std::wstring& name, const std::string& bytes) {
        int doc = Open(L"plain.txt", bytes);
        editor().document(doc).path = folder_ + L"\\" + name;
        // As the editor tells a rename of the current document.
        editor().notify(editor().mainWindow(), NPPN_FILERENAMED);
        return doc;
    }
    // The folder is ASCII: its bytes are its characters.
    std::string Recorded(const LoneCase& c) { return dbl::WideToUtf8(folder_) + "\\" + c.bytes; }
};

}  // namespace

TEST_F(LoneSurrogateTest, TheReportedPathKeepsItsSurrogateInTheRecords) {
    pluginConfig.autoRefreshMarkView = true;
    ShowBookmarkWindow();   // the index follows switches only for a shown panel
    for (const LoneCase& c : kLoneCases) {
        SCOPED_TRACE(c.label);
        int doc = OpenAs(c.name, "zero\n&<intro>\n");
        Open(L"other.txt", "other\n");
        editor().activate(doc);
        EXPECT_EQ(Recorded(c), recordingState.rememberedFilePath);
        EXPECT_EQ(Recorded(c), CurrentFilePath());
        EXPECT_EQ((EntryRows{{"intro " + Recorded(c), 1}}), Rows(BookmarkIndex));
        EXPECT_EQ(folder_ + L"\\" + c.name, Utf8ToUtf16(CurrentFilePath().c_str()));
    }
}

// The history's entry gives back the very name at the Win32 edge. Wine cannot
// make the file, so a step passes over it as over any missing file.
TEST_F(LoneSurrogateTest, AHistoryEntryGivesBackTheSameName) {
    for (const LoneCase& c : kLoneCases) {
        SCOPED_TRACE(c.label);
        positionHistory = PositionHistory();
        int doc = OpenAs(c.name, std::string(100, 'x'));
        editor().activate(doc);
        editor().setCaret(5);
        editor().setCaret(9);
        Open(L"other.txt", std::string(100, 'y'));
        editor().setCaret(7);
        ASSERT_EQ(3u, positionHistory.Count());
        bool missing = true;
        std::string name = positionHistory.entries().EntryAt(1, &missing).name;
        EXPECT_EQ(Recorded(c), name);
        EXPECT_EQ(folder_ + L"\\" + c.name, Utf8ToUtf16(name.c_str()));

        editor().messageBoxes().clear();
        editor().runCommand(kStepBack);
        EXPECT_TRUE(editor().messageBoxes().empty());
        EXPECT_TRUE(editor().doOpenRequests().empty());
    }
}
