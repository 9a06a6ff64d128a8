// Links that land where they point, through the editor double: a line and a
// column after the path, the standard file:/// form, paths the editor spells
// otherwise than the link, links in sentences and in Chinese prose (in a
// UTF-8 and in a GBK document), a word after a link, long names, ANSI
// documents, folders and a link cut by the window.
#include "bookmarks/bookmark_jump.h"
#include "navigation/pending_jump.h"
#include "navigation/pending_jump_tick.h"
#include "history/position_history.h"
#include "navigation/recording_state.h"
#include "host/host.h"
#include "links/file_link.h"
#include "tests/inproc/code_page_text.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>
#include <tlhelp32.h>

#include <string>
#include <vector>

namespace {

const wchar_t kTooLong[] = L"文件路径过长，无法打开";

class LinkLandingTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        UseConfiguration("[cfg]\nopen_with_npp=.txt.\n");
        PendingJump = PendingJumpRecord{};
        recordingState = RecordingState{};
        positionHistory = PositionHistory();
        dir_ = dbl::TempDir(L"link-landing");
    }
    void TearDown() override {
        KillTimer(editor().view(0), 1200);
        PendingJump = PendingJumpRecord{};
        recordingState = RecordingState{};
        PluginTest::TearDown();
    }
    std::wstring Make(const std::wstring& name, const std::string& bytes) {
        std::wstring path = dir_ + L"\\" + name;
        size_t slash = path.rfind(L'\\');
        CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
        dbl::WriteFileBytes(path, bytes);
        return path;
    }
    // The saved document `name` holding `bytes`, current in the main view.
    int Show(const std::wstring& name, const std::string& bytes, int codePage = 65001) {
        int doc = editor().openFile(Make(name, bytes), 0);
        EXPECT_GE(doc, 0);
        editor().setText(doc, bytes);
        editor().document(doc).codePage = codePage;
        editor().activate(doc, 0);
        editor().clearRecords();
        editor().messageBoxes().clear();
        return doc;
    }
    // A double-click inside the first `word` of the current document, then
    // the message loop until its pending jump has landed or is given up.
    void ClickAndLand(const std::string& word) {
        const std::string& bytes = editor().document(editor().currentDocument()).bytes;
        size_t at = bytes.find(word);
        ASSERT_NE(std::string::npos, at) << word;
        editor().doubleClick(static_cast<intptr_t>(at + 1));
        editor().pumpUntil([] { return !JumpIsPending(); }, 6000);
        editor().pump(50);
    }
    dbl::Document& Current() { return editor().document(editor().currentDocument()); }
    std::wstring CurrentName() {
        const std::wstring& path = Current().path;
        return path.substr(path.rfind(L'\\') + 1);
    }
    std::pair<intptr_t, intptr_t> Selection() { return {Current().anchor, Current().caret}; }
    std::vector<std::string> Entries() {
        std::vector<std::string> entries;
        for (uint32_t i = 0; i < positionHistory.Count(); ++i) {
            bool missing = true;
            NamedEntry entry = positionHistory.entries().EntryAt(static_cast<int32_t>(i), &missing);
            std::string name = entry.name;
            entries.push_back(name.substr(name.rfind('\\') + 1) + "#" + std::to_string(entry.value));
        }
        return entries;
    }

    std::wstring dir_;
};

// The id of a process of `name` that this test program started, 0 when none.
DWORD ChildProcess(const wchar_t* name) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry))
        if (entry.th32ParentProcessID == GetCurrentProcessId() && _wcsicmp(entry.szExeFile, name) == 0)
            found = entry.th32ProcessID;
    CloseHandle(snapshot);
    return found;
}

const char kLog[] = "one\n\tx\tyz\nthree";   // lines start at 0, 4 and 10

}  // namespace

TEST_F(LinkLandingTest, ALineAndAColumnLandInTheFileTheClickOpens) {
    const struct {
        const char* link;     // clicked on its last character
        intptr_t position;    // where the caret lands in log.txt
    } cases[] = {
        {"file://log.txt:2:9", 7},     // past both tabs: "y"
        {"file://log.txt:2:6", 6},     // right behind "x": the second tab
        {"file://log.txt:2:7", 6},     // inside the second tab: the tab
        {"file://log.txt:2:2", 4},     // inside the first tab
        {"file://log.txt:2:99", 9},    // past the line's end: its end
        {"file://log.txt:3", 10},
        {"file://log.txt:0:0", 0},
        {"file://log.txt:99:2", 11},   // past the document's end: the last line
        {"file://log.txt:3x", 10},
    };
    Make(L"log.txt", kLog);
    for (const auto& c : cases) {
        const std::string text = std::string("see ") + c.link + " here\n";
        Show(L"notes.txt", text);
        // On the link's last character.
        ClickAndLand(std::string(c.link).substr(std::string(c.link).size() - 2));
        EXPECT_EQ(L"log.txt", CurrentName()) << c.link;
        EXPECT_EQ(std::make_pair(c.position, c.position), Selection()) << c.link;
        EXPECT_FALSE(JumpIsPending()) << c.link;
        EXPECT_TRUE(editor().messageBoxes().empty()) << c.link;
    }
}

// Measured before: .c is not listed, so the shell got main.c and dropped the
// line; and PLAN.TXT went to the shell though .txt is listed.
TEST_F(LinkLandingTest, ALineOpensInTheEditorWhateverTheListAndTheListIgnoresLetterCase) {
    std::string code;
    for (int i = 1; i <= 130; ++i) code += "int line" + std::to_string(i) + ";\n";
    Make(L"src\\main.c", code);
    Make(L"PLAN.TXT", "notes\n");
    Show(L"notes.txt", "see file://src/main.c:120:7 and file://PLAN.TXT here\n");
    ClickAndLand("7 and");
    EXPECT_EQ(L"main.c", CurrentName());
    const intptr_t line120 = static_cast<intptr_t>(code.find("int line120;"));
    EXPECT_EQ(std::make_pair(line120 + 6, line120 + 6), Selection());
    Show(L"notes.txt", "see file://src/main.c:120:7 and file://PLAN.TXT here\n");
    ClickAndLand("TXT here");
    EXPECT_EQ(L"PLAN.TXT", CurrentName());
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(dir_ + L"\\PLAN.TXT", editor().doOpenRequests()[0]);
    EXPECT_TRUE(editor().messageBoxes().empty());
}

// Backslashes after the drive keep the link going, and a line may follow.
TEST_F(LinkLandingTest, ABackslashedDrivePathWithALineLands) {
    Make(L"log.txt", kLog);
    Show(L"notes.txt", "see file://" + dbl::WideToUtf8(dir_) + "\\log.txt:3:2 here\n");
    ClickAndLand("2 here");
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(dir_ + L"\\log.txt", editor().doOpenRequests()[0]);
    EXPECT_EQ(std::make_pair(intptr_t(11), intptr_t(11)), Selection());
}

TEST_F(LinkLandingTest, AFarLineIsScrolledIntoView) {
    std::string big;
    for (int i = 1; i <= 200; ++i) big += "line " + std::to_string(i) + "\n";
    Make(L"big.txt", big);
    Show(L"notes.txt", "file://big.txt:150:3 x\n");
    ClickAndLand("0:3");
    EXPECT_EQ(L"big.txt", CurrentName());
    const intptr_t start = static_cast<intptr_t>(big.find("line 150\n"));
    EXPECT_EQ(std::make_pair(start + 2, start + 2), Selection());
    EXPECT_LE(Current().firstVisibleLine, 149);
    EXPECT_GT(Current().firstVisibleLine + dbl::kLinesOnScreen, 149);
}

// The same way as to another file: the opening, then the pending line.
TEST_F(LinkLandingTest, ALineInTheCurrentDocumentLandsThere) {
    const std::string text = "a\n\tb\tc\nsee file://notes.txt:2:5 here\n";
    int notes = Show(L"notes.txt", text);
    ClickAndLand("5 here");
    EXPECT_EQ(notes, editor().currentDocument());
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(dir_ + L"\\notes.txt", editor().doOpenRequests()[0]);
    EXPECT_EQ(std::make_pair(intptr_t(3), intptr_t(3)), Selection());   // behind the tab: "b"
}

// Recorded as a "@##" jump: the landing itself is not, and the next move
// records only its own position.
TEST_F(LinkLandingTest, TheHistoryRecordsTheLandingAsAPositionJump) {
    Make(L"log.txt", kLog);
    std::vector<std::string> recorded[2];
    const char* links[2] = {"see file://log.txt@##7 x\n", "see file://log.txt:2:9 x\n"};
    for (int i = 0; i < 2; ++i) {
        positionHistory = PositionHistory();
        recordingState = RecordingState{};
        Show(L"notes.txt", links[i]);
        editor().setCaret(2);
        ClickAndLand(i == 0 ? "7 x" : "9 x");
        ASSERT_EQ(std::make_pair(intptr_t(7), intptr_t(7)), Selection()) << links[i];
        EXPECT_TRUE(recordingState.skipPreviousPosition) << links[i];
        editor().setCaret(12);
        recorded[i] = Entries();
    }
    EXPECT_EQ(recorded[0], recorded[1]);
    ASSERT_FALSE(recorded[1].empty());
    EXPECT_EQ("log.txt#12", recorded[1].back());
}

// A bookmark may be named "12": the line form does not touch its meaning.
TEST_F(LinkLandingTest, ATargetNamedLikeALineStaysABookmarkName) {
    Make(L"log.txt", "a\nb\n&<12>\n");
    Show(L"notes.txt", "file://log.txt@12 x\n");
    ClickAndLand("12 x");
    EXPECT_EQ(L"log.txt", CurrentName());
    EXPECT_EQ(std::make_pair(intptr_t(4), intptr_t(10)), Selection());
}

TEST_F(LinkLandingTest, TheStandardFormOpensItsDecodedPath) {
    const std::wstring name = L"My Notes\\\x8BA1\x5212.txt";   // 计划
    Make(name, "plan\n&<budget>\n");
    std::string uri = dbl::WideToUtf8(dir_);
    for (char& c : uri) c = c == '\\' ? '/' : c;
    uri = "see file:///" + uri + "/My%20Notes/%E8%AE%A1%E5%88%92.txt@budget here\n";
    Show(L"notes.txt", uri);
    ClickAndLand("budget");
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(dir_ + L"\\" + name, editor().doOpenRequests()[0]);
    EXPECT_EQ(std::make_pair(intptr_t(5), intptr_t(15)), Selection());
    EXPECT_TRUE(editor().messageBoxes().empty());

    // Escapes that name no file: the decoding error, nothing opened.
    for (const char* bad : {"%00", "%3A", "%E8%AE", "%0A"}) {
        Show(L"notes.txt", std::string("file:///C:/a") + bad + "b.txt x\n");
        editor().queueAnswer(IDOK);
        editor().doubleClick(9);
        ASSERT_EQ(1u, editor().messageBoxes().size()) << bad;
        EXPECT_EQ(L"文件路径解码错误", editor().messageBoxes()[0].text) << bad;
        EXPECT_EQ(L"提示", editor().messageBoxes()[0].caption) << bad;
        EXPECT_EQ(static_cast<UINT>(MB_OK), editor().messageBoxes()[0].buttons) << bad;
        EXPECT_EQ(editor().mainWindow(), editor().messageBoxes()[0].owner) << bad;
        EXPECT_TRUE(editor().doOpenRequests().empty()) << bad;
    }
}

// The editor reports the path it normalised, in the spelling of an open
// document: the parked file is in that form, so the target is reached.
TEST_F(LinkLandingTest, DotPartsDoubledSlashesAndAnotherLetterCaseStillLand) {
    Make(L"docs\\plan.txt", "plan\n&<budget>\n");
    const std::string links[] = {
        "file://../docs/plan.txt@budget x",
        "file://..//docs//./plan.txt@budget x",
        "file://../DOCS/Plan.txt@budget x",
    };
    for (const std::string& link : links) {
        Show(L"sub\\notes.txt", link + "\n");
        ClickAndLand("budget");
        EXPECT_EQ(L"plan.txt", CurrentName()) << link;
        EXPECT_EQ(std::make_pair(intptr_t(5), intptr_t(15)), Selection()) << link;
        EXPECT_EQ(0, PendingJump.pendingTicks) << link;
        ASSERT_EQ(1u, editor().doOpenRequests().size()) << link;
        EXPECT_EQ(dir_ + L"\\" + (link.find("DOCS") != std::string::npos ? L"DOCS\\Plan.txt" : L"docs\\plan.txt"),
                  editor().doOpenRequests()[0])
            << link;
    }
    // Open under another letter case already: the editor activates that document.
    int upper = editor().openFile(dir_ + L"\\DOCS\\PLAN.TXT", 0);
    ASSERT_GE(upper, 0);
    Show(L"sub\\notes.txt", links[0] + "\n");
    ClickAndLand("budget");
    EXPECT_EQ(upper, editor().currentDocument());
    EXPECT_EQ(std::make_pair(intptr_t(5), intptr_t(15)), Selection());
}

TEST_F(LinkLandingTest, ALinkInASentenceOpensTheLongestCutThatExists) {
    Make(L"docs\\plan.txt", "plan\n");
    const std::string text = "see file://docs/plan.txt for details\n";
    Show(L"notes.txt", text);
    ClickAndLand("plan");
    EXPECT_EQ(L"plan.txt", CurrentName());
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(dir_ + L"\\docs\\plan.txt", editor().doOpenRequests()[0]);
    EXPECT_TRUE(editor().messageBoxes().empty());

    // A later word is no part of the link: nothing opens and nothing is
    // asked (measured before: the question, for the whole run).
    for (const char* word : {"for", "details"}) {
        Show(L"notes.txt", text);
        ClickAndLand(word);
        EXPECT_TRUE(editor().messageBoxes().empty()) << word;
        EXPECT_TRUE(editor().doOpenRequests().empty()) << word;
        EXPECT_EQ(L"notes.txt", CurrentName()) << word;
    }

    // However many cuts the sentence has, the editor is asked for the
    // document's folder once for them, and once by the opening.
    Show(L"notes.txt", "see file://docs/plan.txt for the details of the budget and the plan for next year\n");
    editor().clearRecords();
    ClickAndLand("plan");
    EXPECT_EQ(L"plan.txt", CurrentName());
    EXPECT_EQ(2u, editor().countSent(NPPM_GETCURRENTDIRECTORY));

    // A longer cut that exists wins; a cut drops the run's target.
    Make(L"docs\\plan.txt for", "longer\n");
    Show(L"notes.txt", "see file://docs/plan.txt for details@x\n");
    ClickAndLand("plan");
    EXPECT_EQ(L"plan.txt for", CurrentName());
    EXPECT_FALSE(JumpIsPending());
}

// The editor gives ANSI documents code page 0 on most systems; their links
// are read in the ANSI code page (936 here).
TEST_F(LinkLandingTest, AnAnsiDocumentsLinksOpen) {
    Make(L"\x4E2D\x6587.txt", "a\n&<sec>\n");   // 中文
    Show(L"notes.txt", "see file://\xD6\xD0\xCE\xC4.txt@sec here\n", 0);
    ClickAndLand("sec");
    EXPECT_EQ(L"\x4E2D\x6587.txt", CurrentName());
    EXPECT_EQ(std::make_pair(intptr_t(2), intptr_t(9)), Selection());
    EXPECT_TRUE(editor().messageBoxes().empty());
}

// A folder is never handed to the editor, which would open every file in it.
TEST_F(LinkLandingTest, AFolderGoesToTheShell) {
    Make(L"box.txt\\a.txt", "a");
    Make(L"box.txt\\b.txt", "b");
    Show(L"notes.txt", "file://box.txt x\n");
    size_t documents = editor().documents().size();
    editor().doubleClick(9);
    EXPECT_TRUE(editor().doOpenRequests().empty());
    EXPECT_EQ(documents, editor().documents().size());
    EXPECT_TRUE(editor().messageBoxes().empty());
    // Wine's shell shows a folder in a browser of its own: ours to end.
    DWORD browser = 0;
    EXPECT_TRUE(editor().pumpUntil([&] { return (browser = ChildProcess(L"explorer.exe")) != 0; }, 5000));
    if (HANDLE process = browser ? OpenProcess(PROCESS_TERMINATE, FALSE, browser) : nullptr) {
        TerminateProcess(process, 0);
        CloseHandle(process);
    }
}

// A link that runs past the 500 bytes after the caret while the document goes
// on is cut there: that name was never written, and is not offered.
TEST_F(LinkLandingTest, ALinkCutByTheWindowIsRefused) {
    // The cut falls on a character's end: é and 166 times 中 in 500 bytes,
    // a name of 167 units that would fit.
    std::string name = "\xC3\xA9";
    for (int i = 0; i < 300; ++i) name += "\xE4\xB8\xAD";
    Show(L"notes.txt", "file://" + name + ".txt\n");
    editor().setCaret(7);
    ASSERT_TRUE(DetectFileLink());
    editor().queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret());
    ASSERT_EQ(1u, editor().messageBoxes().size());
    EXPECT_EQ(kTooLong, editor().messageBoxes()[0].text);
    EXPECT_TRUE(editor().doOpenRequests().empty());

    // Ending right at the document's end, it is whole.
    Make(L"end.txt", "x");
    Show(L"notes.txt", "file://end.txt");
    ClickAndLand("end");
    EXPECT_EQ(L"end.txt", CurrentName());
}

// The history asks whether an entry is the caret's own place by the same
// rule: a file reopened under another letter case is still that file.
TEST_F(LinkLandingTest, TheHistoryKnowsTheCaretsPlaceInAnotherLetterCase) {
    int notes = Show(L"Notes.txt", std::string(40, 'x'));
    editor().setCaret(5);
    editor().setCaret(9);
    ASSERT_EQ((std::vector<std::string>{"Notes.txt#5", "Notes.txt#9"}), Entries());
    editor().closeDocument(notes);
    int again = editor().openFile(dir_ + L"\\NOTES.TXT", 0);
    ASSERT_GE(again, 0);
    editor().document(again).caret = editor().document(again).anchor = 9;
    editor().clearRecords();
    editor().runCommand(0);   // back: over Notes.txt#9, where the caret is, onto #5
    EXPECT_EQ(5, PendingPosition());
    ASSERT_TRUE(editor().pumpUntil([] { return !JumpIsPending(); }, 5000));
    EXPECT_EQ(5, Current().caret);
}

// A line waits 50 ticks for its file, as every pending jump does.
TEST_F(LinkLandingTest, APendingLineIsGivenUpAfterFiftyTicks) {
    Show(L"notes.txt", "x\n");
    ParkPendingJump("C:/never/opened.txt", {"", {3, 1}});
    HWND view = editor().view(0);
    for (int i = 0; i < 50; ++i) PendingJumpTimerProc(view, WM_TIMER, 1200, 0);
    EXPECT_TRUE(JumpIsPending());
    PendingJumpTimerProc(view, WM_TIMER, 1200, 0);
    EXPECT_FALSE(JumpIsPending());
    EXPECT_EQ(0, PendingJump.pendingTicks);
    EXPECT_EQ(0, Current().caret);
}

namespace {

const Text kSee = {"\xBC\xFB", "\xE8\xA7\x81"};                       // 见
const Text kThen = {"\xC8\xBB\xBA\xF3", "\xE7\x84\xB6\xE5\x90\x8E"};   // 然后
const Text kComma = {"\xA3\xAC", "\xEF\xBC\x8C"};                     // ，
const Text kEllipsis = {"\xA1\xAD\xA1\xAD", "\xE2\x80\xA6\xE2\x80\xA6"};   // ……
const Text kMiddle = {"\xD6\xD0", "\xE4\xB8\xAD"};                    // 中

std::string Words(size_t bytes) {
    std::string words;
    while (words.size() < bytes) words += "word ";
    return words;
}

struct ProseRow {
    const char* name;
    Text line;
    bool target;   // the link lands on the bookmark "budget"
};

std::vector<ProseRow> ProseRows() {
    return {
        {"long paragraph", Ascii("see file://docs/plan.txt for details, " + Words(600) + "\r\n"), false},
        {"long paragraph, a target", Ascii("see file://docs/plan.txt@budget for details, " + Words(600) + "\r\n"),
         true},
        {"Chinese, 90 characters on",
         kSee + "file://docs/plan.txt" + kComma + kThen + kEllipsis + Repeat(kMiddle, 90) + "\r\n", false},
        {"a comma", Ascii("read file://docs/plan.txt, then call me\r\n"), false},
        {"a parenthesis", Ascii("(see file://docs/plan.txt) and more\r\n"), false},
        {"a tab", Ascii("file://docs/plan.txt\tthe plan\r\n"), false},
        {"Chinese, at the end", kSee + "file://docs/plan.txt" + kComma + kThen, false},
    };
}

}  // namespace

// Measured before: the first three said "文件路径过长，无法打开", the others
// asked to create the whole rest of the line.
TEST_F(LinkLandingTest, EachLineOfProseOpensThePlanQuietlyInBothCodePages) {
    const std::wstring plan = Make(L"docs\\plan.txt", "plan\n&<budget>\n");
    for (int codePage : {65001, 936}) {
        for (const ProseRow& row : ProseRows()) {
            const std::string label = std::string(row.name) + " cp" + std::to_string(codePage);
            const int open = editor().findDocument(plan);
            if (open >= 0) editor().closeDocument(open);
            Show(L"notes.txt", row.line.In(codePage), codePage);
            ClickAndLand("plan");
            EXPECT_EQ(L"plan.txt", CurrentName()) << label;
            ASSERT_EQ(1u, editor().doOpenRequests().size()) << label;
            EXPECT_EQ(plan, editor().doOpenRequests()[0]) << label;
            EXPECT_TRUE(editor().messageBoxes().empty()) << label;
            EXPECT_TRUE(editor().shellOpenings().empty()) << label;
            // The bookmark's line selected, or the file's start.
            const std::pair<intptr_t, intptr_t> expected = row.target ? std::make_pair(5, 15) : std::make_pair(0, 0);
            EXPECT_EQ(expected, Selection()) << label;
        }
    }
}

// When no cut names anything, the question is for the path up to its first
// end, not for the rest of the line.
TEST_F(LinkLandingTest, WithoutThePlanTheQuestionNamesThePathUpToItsFirstEnd) {
    CreateDirectoryW((dir_ + L"\\docs").c_str(), nullptr);
    const std::wstring question = L"文件 \"" + dir_ + L"\\docs\\plan.txt\" 不存在，是否创建？";
    for (int codePage : {65001, 936}) {
        for (const ProseRow& row : ProseRows()) {
            const std::string label = std::string(row.name) + " cp" + std::to_string(codePage);
            Show(L"notes.txt", row.line.In(codePage), codePage);
            editor().queueAnswer(IDNO);
            ClickAndLand("plan");
            ASSERT_EQ(1u, editor().messageBoxes().size()) << label;
            EXPECT_EQ(question, editor().messageBoxes()[0].text) << label;
            EXPECT_EQ(static_cast<UINT>(MB_YESNO), editor().messageBoxes()[0].buttons) << label;
            EXPECT_TRUE(editor().doOpenRequests().empty()) << label;
            EXPECT_FALSE(dbl::FileExists(dir_ + L"\\docs\\plan.txt")) << label;
        }
    }
    // Yes makes docs\plan.txt and opens it in the editor.
    Show(L"notes.txt", (kSee + "file://docs/plan.txt" + kComma + kThen).In(936), 936);
    editor().queueAnswer(IDYES);
    ClickAndLand("plan");
    EXPECT_EQ("", dbl::ReadFileBytes(dir_ + L"\\docs\\plan.txt"));
    EXPECT_EQ(L"plan.txt", CurrentName());
    EXPECT_EQ(1u, editor().messageBoxes().size());
}

// Measured before: a double-click on "rest" opened log.txt.
TEST_F(LinkLandingTest, AWordAfterTheLinksEndOpensNothing) {
    Make(L"log.txt", "one\ntwo\n&<sec>\n");
    const std::string lines[] = {
        "see file://log.txt:2 and read the rest\r\n",
        "see file://log.txt@sec and read the rest\r\n",
        "see file://log.txt and read the rest\r\n",
        "see file://log.txt\xEF\xBC\x8C\xE7\x84\xB6\xE5\x90\x8E rest\r\n",
    };
    for (const std::string& line : lines) {
        Show(L"notes.txt", line);
        ClickAndLand("rest");
        EXPECT_EQ(L"notes.txt", CurrentName()) << line;
        EXPECT_TRUE(editor().doOpenRequests().empty()) << line;
        EXPECT_TRUE(editor().messageBoxes().empty()) << line;
        // The link itself still opens, with its line or target.
        Show(L"notes.txt", line);
        ClickAndLand("log");
        EXPECT_EQ(L"log.txt", CurrentName()) << line;
    }
    // Nor does the editor open the rest of its run (to the next space) as a
    // link of its own: measured, its "network path" warning.
    // In a GBK view the selected word runs over the full-width mark from
    // inside the link (measured): where the click landed decides.
    for (int codePage : {65001, 936}) {
        Show(L"notes.txt", ("see file://log.txt" + kComma + kThen + " rest\r\n").In(codePage), codePage);
        ClickAndLand(kThen.In(codePage).substr(1));
        EXPECT_EQ(L"notes.txt", CurrentName()) << codePage;
        EXPECT_TRUE(editor().doOpenRequests().empty()) << codePage;
        EXPECT_TRUE(editor().shellOpenings().empty()) << codePage;
    }
    // The later word may be a bookmark link of its own.
    int notes = Show(L"notes.txt", "see file://log.txt:2 and read @intro\r\n&<intro> here\r\n");
    ClickAndLand("intro");
    EXPECT_EQ(notes, editor().currentDocument());
    EXPECT_EQ(std::make_pair(intptr_t(38), intptr_t(53)), Selection());   // the line of &<intro>
    EXPECT_TRUE(editor().doOpenRequests().empty());
}

// Measured before: the prefix was looked for only 200 bytes before the
// caret, so a double-click at the end of a long name found no link, and the
// editor opened it itself (as a network path, after a warning box).
TEST_F(LinkLandingTest, ALongNameIsStillALinkAndTheEditorNeverOpensItToo) {
    // 282 characters: beyond the bound, so too long.
    const std::string name282 = std::string(278, 'n') + ".txt";
    // 70 Chinese characters: 210 bytes in UTF-8, 140 in GBK; the file exists.
    const std::wstring wide70(70, L'\x4E2D');
    Make(L"docs\\" + wide70 + L".txt", "long\n");
    for (int codePage : {65001, 936}) {
        const std::string label = " cp" + std::to_string(codePage);
        Show(L"notes.txt", "see file://docs/" + name282 + " here\r\n", codePage);
        editor().queueAnswer(IDOK);
        ClickAndLand("nnn.txt");
        ASSERT_EQ(1u, editor().messageBoxes().size()) << label;
        EXPECT_EQ(kTooLong, editor().messageBoxes()[0].text) << label;
        EXPECT_TRUE(editor().shellOpenings().empty()) << label;

        Show(L"notes.txt", ("see file://docs/" + Repeat(kMiddle, 70) + ".txt here\r\n").In(codePage), codePage);
        ClickAndLand(".txt here");
        EXPECT_EQ(wide70 + L".txt", CurrentName()) << label;
        EXPECT_TRUE(editor().messageBoxes().empty()) << label;
        EXPECT_TRUE(editor().shellOpenings().empty()) << label;
    }
}
