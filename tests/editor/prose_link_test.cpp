// Links inside real prose, double-clicked in the editor: a long paragraph,
// Chinese prose with full-width marks in UTF-8 and in GBK, a word after a
// link, and long names.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/editor/editor_session.h"

namespace editor {
namespace {

const wchar_t kTooLong[] = L"文件路径过长，无法打开";
const UINT SCI_SETXOFFSET = 2397;
const UINT SCI_GETXOFFSET = 2398;

// Scrolls the view so that `position`, far to the right on its line, stands
// well inside it.
void BringIntoSight(Editor& npp, LRESULT position) {
    npp.MoveCaretTo(position);
    int view = npp.CurrentView();
    RECT client{};
    GetClientRect(npp.View(view), &client);
    LRESULT x = npp.PointOf(view, position).x;
    LRESULT offset = npp.Sci(view, SCI_GETXOFFSET) + x - client.right / 2;
    npp.Sci(view, SCI_SETXOFFSET, static_cast<WPARAM>(offset > 0 ? offset : 0));
    npp.Settle();
}

// The last byte of the first `word` in `text`.
LRESULT LastByteOf(const std::string& text, const std::string& word) {
    size_t at = text.find(word);
    EXPECT_NE(std::string::npos, at) << word;
    return static_cast<LRESULT>(at + word.size() - 1);
}

int TimesOpen(Editor& npp, const std::wstring& path) {
    const std::string wanted = Utf8(path);
    auto files = npp.OpenFiles();
    return static_cast<int>(std::count_if(files.begin(), files.end(), [&](const auto& f) { return f.second == wanted; }));
}

std::string Words(size_t bytes) {
    std::string words;
    while (words.size() < bytes) words += "word ";
    return words;
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

const std::string kSee = "\xE8\xA7\x81";                       // 见
const std::string kThenUtf8 = "\xEF\xBC\x8C\xE7\x84\xB6\xE5\x90\x8E";   // ，然后
const std::string kThenGbk = "\xA3\xAC\xC8\xBB\xBA\xF3";           // ，然后 in GBK
const std::string kMiddle = "\xE4\xB8\xAD";                     // 中

// Measured before: the long paragraph said the path was too long, the
// Chinese rows asked to create the rest of the line.
TEST(EditorProseLink, EachLineOpensThePlanQuietly) {
    Editor::Prepare();
    const std::wstring plan = WriteFile(L"docs\\plan.txt", NumberedLines(12, {{7, "&<budget> 1200 yuan"}}));
    const struct {
        const char* name;
        std::string text;
        bool target;
    } rows[] = {
        {"long paragraph", "see file://docs/plan.txt for details, " + Words(600) + "\r\n", false},
        {"long paragraph, a target", "see file://docs/plan.txt@budget for details, " + Words(600) + "\r\n", true},
        {"Chinese in UTF-8", kSee + "file://docs/plan.txt" + kThenUtf8 + "\xE2\x80\xA6\xE2\x80\xA6" + Repeat(kMiddle, 90) +
                                 "\r\n", false},
        {"Chinese in GBK", "\xBC\xFB" "file://docs/plan.txt" + kThenGbk + "\r\n", false},
    };
    Editor npp;
    Editor::BoxesClosedAtEnd closeBoxes{npp};
    ASSERT_TRUE(npp.Start());
    int index = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::wstring note = WriteFile(L"note" + std::to_wstring(++index) + L".txt", row.text);
        ASSERT_TRUE(npp.OpenAndWait(note));
        if (std::string(row.name) == "Chinese in GBK") {
            EXPECT_EQ(936, Num(npp.Now(), "codepage"));
        }
        npp.DoubleClick(npp.CurrentView(), LastByteOf(row.text, "plan"));
        ASSERT_TRUE(npp.WaitForPath(plan));
        if (row.target) {
            EXPECT_TRUE(npp.WaitFor("the budget line selected", [](const State& s) {
                return Num(s, "selStartLine") == 6 && Num(s, "selEndLine") == 7;
            }));
        }
        npp.Watch(800);
        EXPECT_EQ(Utf8(plan), npp.Now()["path"]);
        EXPECT_EQ(1, TimesOpen(npp, plan));
    }
    EXPECT_TRUE(npp.BoxesSeen().empty()) << Utf8(npp.BoxesSeen()[0].text);
    EXPECT_FALSE(FileExists(ShellLog())) << "the shell was handed a link";
}

// Measured before: a double-click on "rest" opened log.txt, and one on "然后"
// asked to create the rest of the line. Nor does the editor take the word
// for a part of its own link, which runs to the next space: measured, its
// "Clickable file:// link" warning.
TEST(EditorProseLink, AWordAfterTheLinkOpensNothing) {
    Editor::Prepare();
    WriteFile(L"log.txt", NumberedLines(5, {}));
    const std::string text = "see file://log.txt:2 and read the rest\r\nsee file://log.txt" + kThenUtf8 + "\r\n";
    const std::wstring notes = WriteFile(L"notes.txt", text);
    Editor npp;
    Editor::BoxesClosedAtEnd closeBoxes{npp};
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.DoubleClick(npp.CurrentView(), LastByteOf(text, "rest"));
    npp.Settle();
    npp.Watch(1000);
    npp.DoubleClick(npp.CurrentView(), LastByteOf(text, kThenUtf8));
    npp.Settle();
    npp.Watch(1000);
    // In a GBK view the word the editor selects runs over the full-width
    // comma from inside the link ("txt，然后"): the click is on "后".
    const std::string gbk = "\xBC\xFB" "file://log.txt" + kThenGbk + "\xD6\xD0\r\n";   // 见…，然后中
    const std::wstring gbkNotes = WriteFile(L"gbk.txt", gbk);
    ASSERT_TRUE(npp.OpenAndWait(gbkNotes));
    EXPECT_EQ(936, Num(npp.Now(), "codepage"));
    npp.DoubleClick(npp.CurrentView(), static_cast<LRESULT>(gbk.find("\xBA\xF3")));
    npp.Settle();
    npp.Watch(1500);
    EXPECT_EQ(Utf8(gbkNotes), npp.Now()["path"]);
    ASSERT_TRUE(npp.OpenAndWait(notes));
    EXPECT_EQ(Utf8(notes), npp.Now()["path"]);
    EXPECT_EQ(2u, npp.OpenFiles().size() - 1);   // the two notes, and the second view's empty document
    EXPECT_TRUE(npp.BoxesSeen().empty());
    EXPECT_FALSE(FileExists(ShellLog()));
}

// Measured before: the prefix was looked for only 200 bytes before the
// caret, so a double-click at the end of a name of 194 characters or more
// (65 Chinese ones) found no link, and the editor showed its own "network
// path" warning for it. The plugin takes such a link: it opens the file, or
// tells that the name is too long; the editor's box never appears.
TEST(EditorProseLink, ALongNameIsStillALinkAndTheEditorNeverWarns) {
    Editor::Prepare();
    const std::string chinese = Repeat(kMiddle, 80);   // 240 bytes, a name the file system takes
    const std::wstring longFile = WriteFile(L"docs\\" + Wide(chinese) + L".txt", NumberedLines(3, {}));
    const std::string name282 = std::string(278, 'n') + ".txt";
    const std::string text = "see file://docs/" + name282 + "\r\nsee file://docs/" + chinese + ".txt\r\n";
    const std::wstring notes = WriteFile(L"notes.txt", text);
    Editor npp;
    Editor::BoxesClosedAtEnd closeBoxes{npp};
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(notes));
    BringIntoSight(npp, LastByteOf(text, name282));
    npp.DoubleClick(npp.CurrentView(), LastByteOf(text, name282));
    Box box{};
    bool told = npp.WaitForBox(&box);
    npp.Watch(500);
    std::vector<Box> seen = npp.BoxesSeen();
    npp.CloseBoxes(IDNO);
    ASSERT_TRUE(told);
    ASSERT_EQ(1u, seen.size()) << Utf8(seen.back().caption) << ": " << Utf8(seen.back().text);
    EXPECT_EQ(L"提示", seen[0].caption);
    EXPECT_EQ(kTooLong, seen[0].text);
    EXPECT_TRUE(npp.OpenBoxes().empty());

    BringIntoSight(npp, LastByteOf(text, chinese + ".txt"));
    npp.DoubleClick(npp.CurrentView(), LastByteOf(text, chinese + ".txt"));
    ASSERT_TRUE(npp.WaitForPath(longFile));
    npp.Watch(800);
    EXPECT_EQ(1, TimesOpen(npp, longFile));
    EXPECT_EQ(1u, npp.BoxesSeen().size());
    npp.CloseBoxes(IDNO);
    EXPECT_FALSE(FileExists(ShellLog()));
}

}  // namespace
}  // namespace editor
