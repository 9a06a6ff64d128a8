// Links as people write them, through double-clicks in the editor double, in
// a UTF-8 and in a GBK document: a link in the middle of a long paragraph, in
// Chinese prose without spaces and with full-width marks, before a comma, a
// parenthesis or a tab, a later word after a link, and a long single name.
#include "navigation/pending_jump.h"
#include "navigation/recording_state.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// A text in the two code pages of the table.
struct Text {
    std::string gbk;
    std::string utf8;
    const std::string& In(int codePage) const { return codePage == 936 ? gbk : utf8; }
};

Text operator+(const Text& a, const Text& b) { return {a.gbk + b.gbk, a.utf8 + b.utf8}; }
Text operator+(const Text& a, const std::string& ascii) { return {a.gbk + ascii, a.utf8 + ascii}; }
Text operator+(const std::string& ascii, const Text& b) { return {ascii + b.gbk, ascii + b.utf8}; }
Text Ascii(const std::string& text) { return {text, text}; }
Text Repeat(const Text& text, int times) {
    Text out;
    for (int i = 0; i < times; ++i) out = out + text;
    return out;
}

const Text kSee = {"\xBC\xFB", "\xE8\xA7\x81"};                   // 见
const Text kThen = {"\xC8\xBB\xBA\xF3", "\xE7\x84\xB6\xE5\x90\x8E"};   // 然后
const Text kComma = {"\xA3\xAC", "\xEF\xBC\x8C"};                 // ，
const Text kEllipsis = {"\xA1\xAD\xA1\xAD", "\xE2\x80\xA6\xE2\x80\xA6"};   // ……
const Text kMiddle = {"\xD6\xD0", "\xE4\xB8\xAD"};                // 中

const wchar_t kTooLong[] = L"文件路径过长，无法打开";

std::string Words(size_t bytes) {
    std::string words;
    while (words.size() < bytes) words += "word ";
    return words;
}

class LinkProseTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        UseConfiguration("[cfg]\nopen_with_npp=.txt.\n");
        PendingJump = PendingJumpRecord{};
        recordingState = RecordingState{};
        dir_ = dbl::TempDir(L"link-prose");
        CreateDirectoryW((dir_ + L"\\docs").c_str(), nullptr);
    }
    void TearDown() override {
        KillTimer(editor().view(0), 1200);
        PendingJump = PendingJumpRecord{};
        PluginTest::TearDown();
    }
    void MakePlan() { dbl::WriteFileBytes(dir_ + L"\\docs\\plan.txt", "plan\n&<budget>\n"); }
    // notes.txt holding `bytes` in `codePage`, current in the main view.
    int Show(const std::string& bytes, int codePage) {
        std::wstring path = dir_ + L"\\notes.txt";
        dbl::WriteFileBytes(path, bytes);
        int doc = editor().openFile(path, 0);
        EXPECT_GE(doc, 0);
        editor().setText(doc, bytes);
        editor().document(doc).codePage = codePage;
        editor().activate(doc, 0);
        editor().clearRecords();
        editor().messageBoxes().clear();
        PendingJump = PendingJumpRecord{};
        return doc;
    }
    // A double-click inside the first `word`, then the message loop until
    // the pending jump has landed or is given up.
    void Click(const std::string& word) {
        const std::string& bytes = Current().bytes;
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
    std::wstring AskCreate(const std::wstring& relative) {
        return L"文件 \"" + dir_ + L"\\" + relative + L"\" 不存在，是否创建？";
    }

    std::wstring dir_;
};

struct ProseRow {
    const char* name;
    Text line;
    bool target;   // the link lands on the bookmark "budget"
};

std::vector<ProseRow> ProseRows() {
    return {
        {"long paragraph", Ascii("see file://docs/plan.txt for details, " + Words(600) + "\r\n"), false},
        {"long paragraph, a target", Ascii("see file://docs/plan.txt@budget for details, " + Words(600) + "\r\n"), true},
        {"Chinese, 90 characters on", kSee + "file://docs/plan.txt" + kComma + kThen + kEllipsis + Repeat(kMiddle, 90) +
                                          "\r\n",
         false},
        {"a comma", Ascii("read file://docs/plan.txt, then call me\r\n"), false},
        {"a parenthesis", Ascii("(see file://docs/plan.txt) and more\r\n"), false},
        {"a tab", Ascii("file://docs/plan.txt\tthe plan\r\n"), false},
        {"Chinese, at the end", kSee + "file://docs/plan.txt" + kComma + kThen, false},
    };
}

}  // namespace

// Measured before: the first three said "文件路径过长，无法打开", the others
// asked to create the whole rest of the line.
TEST_F(LinkProseTest, EachLineOpensThePlanQuietlyInBothCodePages) {
    MakePlan();
    for (int codePage : {65001, 936}) {
        for (const ProseRow& row : ProseRows()) {
            const std::string label = std::string(row.name) + " cp" + std::to_string(codePage);
            const int open = editor().findDocument(dir_ + L"\\docs\\plan.txt");
            if (open >= 0) editor().closeDocument(open);
            Show(row.line.In(codePage), codePage);
            Click("plan");
            EXPECT_EQ(L"plan.txt", CurrentName()) << label;
            ASSERT_EQ(1u, editor().doOpenRequests().size()) << label;
            EXPECT_EQ(dir_ + L"\\docs\\plan.txt", editor().doOpenRequests()[0]) << label;
            EXPECT_TRUE(editor().messageBoxes().empty()) << label;
            EXPECT_TRUE(editor().shellOpenings().empty()) << label;
            // The bookmark's line selected, or the file's start.
            const std::pair<intptr_t, intptr_t> expected = row.target ? std::make_pair(5, 15) : std::make_pair(0, 0);
            EXPECT_EQ(expected, std::make_pair(Current().anchor, Current().caret)) << label;
        }
    }
}

// When no cut names anything, the question is for the path up to its first
// end, not for the rest of the line.
TEST_F(LinkProseTest, WithoutThePlanTheQuestionNamesThePathUpToItsFirstEnd) {
    for (int codePage : {65001, 936}) {
        for (const ProseRow& row : ProseRows()) {
            const std::string label = std::string(row.name) + " cp" + std::to_string(codePage);
            Show(row.line.In(codePage), codePage);
            editor().queueAnswer(IDNO);
            Click("plan");
            ASSERT_EQ(1u, editor().messageBoxes().size()) << label;
            EXPECT_EQ(AskCreate(L"docs\\plan.txt"), editor().messageBoxes()[0].text) << label;
            EXPECT_EQ(static_cast<UINT>(MB_YESNO), editor().messageBoxes()[0].buttons) << label;
            EXPECT_TRUE(editor().doOpenRequests().empty()) << label;
            EXPECT_FALSE(dbl::FileExists(dir_ + L"\\docs\\plan.txt")) << label;
        }
    }
    // Yes makes docs\plan.txt and opens it in the editor.
    Show((kSee + "file://docs/plan.txt" + kComma + kThen).In(936), 936);
    editor().queueAnswer(IDYES);
    Click("plan");
    EXPECT_EQ("", dbl::ReadFileBytes(dir_ + L"\\docs\\plan.txt"));
    EXPECT_EQ(L"plan.txt", CurrentName());
    EXPECT_EQ(1u, editor().messageBoxes().size());
}

// Measured before: a double-click on "rest" opened log.txt.
TEST_F(LinkProseTest, AWordAfterTheLinksEndOpensNothing) {
    dbl::WriteFileBytes(dir_ + L"\\log.txt", "one\ntwo\n&<sec>\n");
    const std::string lines[] = {
        "see file://log.txt:2 and read the rest\r\n",
        "see file://log.txt@sec and read the rest\r\n",
        "see file://log.txt and read the rest\r\n",
        "see file://log.txt\xEF\xBC\x8C\xE7\x84\xB6\xE5\x90\x8E rest\r\n",
    };
    for (const std::string& line : lines) {
        Show(line, 65001);
        Click("rest");
        EXPECT_EQ(L"notes.txt", CurrentName()) << line;
        EXPECT_TRUE(editor().doOpenRequests().empty()) << line;
        EXPECT_TRUE(editor().messageBoxes().empty()) << line;
        // The link itself still opens, with its line or target.
        Show(line, 65001);
        Click("log");
        EXPECT_EQ(L"log.txt", CurrentName()) << line;
    }
    // The later word may be a bookmark link of its own.
    int notes = Show("see file://log.txt:2 and read @intro\r\n&<intro> here\r\n", 65001);
    Click("intro");
    EXPECT_EQ(notes, editor().currentDocument());
    EXPECT_EQ(38, Current().anchor);   // the line of &<intro> selected
    EXPECT_TRUE(editor().doOpenRequests().empty());
}

// Measured before: the prefix was looked for only 200 bytes before the
// caret, so a double-click at the end of a long name found no link, and the
// editor opened it itself (as a network path, after a warning box).
TEST_F(LinkProseTest, ALongNameIsStillALinkAndTheEditorNeverOpensItToo) {
    // 282 characters: beyond the bound, so too long.
    const std::string name282 = std::string(278, 'n') + ".txt";
    // 70 Chinese characters: 210 bytes in UTF-8, 140 in GBK; the file exists.
    std::wstring wide70(70, L'\x4E2D');
    dbl::WriteFileBytes(dir_ + L"\\docs\\" + wide70 + L".txt", "long\n");
    for (int codePage : {65001, 936}) {
        const std::string label = " cp" + std::to_string(codePage);
        Show("see file://docs/" + name282 + " here\r\n", codePage);
        editor().queueAnswer(IDOK);
        Click("nnn.txt");
        ASSERT_EQ(1u, editor().messageBoxes().size()) << label;
        EXPECT_EQ(kTooLong, editor().messageBoxes()[0].text) << label;
        EXPECT_TRUE(editor().shellOpenings().empty()) << label;

        Show(("see file://docs/" + Repeat(kMiddle, 70) + ".txt here\r\n").In(codePage), codePage);
        Click(".txt here");
        EXPECT_EQ(wide70 + L".txt", CurrentName()) << label;
        EXPECT_TRUE(editor().messageBoxes().empty()) << label;
        EXPECT_TRUE(editor().shellOpenings().empty()) << label;
    }
}
