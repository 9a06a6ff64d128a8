// Finding a file link at the caret of the current view and handing its path
// and target to the opener, in the view's code page.
#include "navigation/pending_jump.h"
#include "config/config.h"
#include "navigation/recording_state.h"
#include "links/file_link.h"
#include "host/host.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>

#include <string.h>

#include <string>

namespace {

const wchar_t kUnsupportedCodePage[] = L"文件路径解码错误，不支持的代码页";
const wchar_t kTooLong[] = L"文件路径过长，无法打开";

std::string Slashed(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::wstring MissingText(const std::wstring& path) { return L"文件 \"" + path + L"\" 不存在"; }

}  // namespace

class LinkDetectTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        PendingJump = PendingJumpRecord{};
        recordingState = RecordingState{};
        strcpy(pluginConfig.openInEditorExtensions, ".qsdoc.");
        folder_ = dbl::TempDir(L"link-detect");
        fwd_ = Slashed(dbl::WideToAnsi(folder_));
    }
    void TearDown() override {
        PendingJump = PendingJumpRecord{};
        recordingState = RecordingState{};
        PluginTest::TearDown();
    }
    // A saved document in the test folder holding `bytes`, current in the main
    // view, shown in `codePage`, the caret at `caret` (-1: the end).
    int Show(const std::string& bytes, int codePage, intptr_t caret = -1) {
        std::wstring path = folder_ + L"\\notes.txt";
        dbl::WriteFileBytes(path, bytes);
        int doc = editor().openFile(path, 0);
        EXPECT_GE(doc, 0);
        editor().setText(doc, bytes);   // the document may be open already
        editor().document(doc).codePage = codePage;
        editor().setCaret(caret < 0 ? static_cast<intptr_t>(bytes.size()) : caret);
        editor().clearRecords();
        editor().messageBoxes().clear();
        return doc;
    }
    void Make(const std::wstring& name) { dbl::WriteFileBytes(folder_ + L"\\" + name, "x"); }
    void ExpectOneBox(const std::wstring& text, const std::string& label) {
        ASSERT_EQ(1u, editor().messageBoxes().size()) << label;
        const dbl::MessageBoxSeen& box = editor().messageBoxes()[0];
        EXPECT_EQ(text, box.text) << label;
        EXPECT_EQ(static_cast<UINT>(MB_OK), box.buttons) << label;
        EXPECT_EQ(L"提示", box.caption) << label;
        EXPECT_EQ(editor().mainWindow(), box.owner) << label;
    }

    // The form the editor gives an absolute path: its "/" turned into "\\",
    // doubled separators collapsed.
    static std::wstring EditorForm(const std::string& path) {
        std::wstring wide = dbl::Utf8ToWide(path);
        std::wstring form;
        for (wchar_t c : wide) {
            if (c == L'/') c = L'\\';
            if (c == L'\\' && !form.empty() && form.back() == L'\\') continue;
            form += c;
        }
        return form;
    }

    std::wstring folder_;
    std::string fwd_;
};

struct CutCase {
    const char* name;
    std::string text;
    std::string caretBehind;   // the caret stands right behind the first occurrence of this
    std::string path;          // the link's path as the opener resolves it (relative to the folder)
};

// The link's path reaches the opener as cut: a missing folder makes the
// opener name the resolved path, in the editor's form, in its notice. When
// no cut names anything, the link ends at its first end.
TEST_F(LinkDetectTest, TheCutPathReachesTheOpenerInBothCodePages) {
    const CutCase cases[] = {
        {"a space ends it", "file://nofolder/a.txt and more\r\n", "a.t", "nofolder/a.txt"},
        {"a tab ends it", "file://nofolder/a b\tc@x", "/a", "nofolder/a"},
        {"a comma ends it", "file://nofolder/a.txt, then\r\n", "a.txt", "nofolder/a.txt"},
        {"target split off", "see FILE://nofolder/plan.txt@sec two", "plan", "nofolder/plan.txt"},
        {"CR LF ends it", "file://nofolder/a\r\nnext", "/a", "nofolder/a"},
        {"LF followed by slash runs on", "file://nofolder/a\n/next", "/a", "nofolder/a\n/next"},
        {"end of the document", "x file://nofolder/end", "nofolder/end", "nofolder/end"},
        {"terminator followed by slash", "file://nofolder/a|/b\"c", "/a", "nofolder/a|/b"},
        {"three slashes", "file:///nofolder/a.txt", "a.txt", "/nofolder/a.txt"},
    };
    for (int codePage : {936, 65001}) {
        for (const CutCase& c : cases) {
            std::string label = std::string(c.name) + " cp" + std::to_string(codePage);
            Show(c.text, codePage, static_cast<intptr_t>(c.text.find(c.caretBehind) + c.caretBehind.size()));
            ASSERT_TRUE(DetectFileLink()) << label;
            editor().queueAnswer(IDOK);
            EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret()) << label;
            ExpectOneBox(MissingText(EditorForm(fwd_ + "/" + c.path)), label);
        }
    }
}

TEST_F(LinkDetectTest, DetectionAnswersOnTheCaretsSideOfTheLink) {
    const struct {
        std::string text;
        intptr_t caret;
        bool found;
    } cases[] = {
        {"file://a.txt", 12, true},
        {"File://a.txt", 12, false},
        {"xfile://a.txt", 13, true},
        {"file://a.txt", 6, false},        // the caret inside the prefix
        {"file://", 7, true},
        {"file://a.txt\"b", 14, false},
        {"file://a.txt\nb", 14, false},
        {"file://" + std::string(779, 'a'), 786, false},   // the prefix begins 786 bytes back
        {"file://" + std::string(778, 'a'), 785, true},
    };
    for (const auto& c : cases) {
        Show(c.text, 65001, c.caret);
        EXPECT_EQ(c.found, DetectFileLink()) << c.text.substr(0, 20) << " " << c.caret;
    }
}

TEST_F(LinkDetectTest, ALinkWithATargetOpensInTheEditorAndParksIt) {
    CreateDirectoryW((folder_ + L"\\docs").c_str(), nullptr);
    Make(L"docs\\plan.qsdoc");
    Show("see file://docs/plan.qsdoc@budget", 65001);
    ASSERT_TRUE(DetectFileLink());
    EXPECT_EQ(OpenResult::InEditor, OpenFileLinkAtCaret());
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(EditorForm(fwd_ + "/docs/plan.qsdoc"), editor().doOpenRequests()[0]);
    EXPECT_STREQ("budget", PendingJump.pendingTarget);
    EXPECT_EQ(fwd_ + "/docs/plan.qsdoc", PendingJump.pendingFile);
    EXPECT_TRUE(editor().messageBoxes().empty());
}

TEST_F(LinkDetectTest, ATargetIsKeptInTheDocumentsBytes) {
    Make(L"a.qsdoc");
    const std::string target = "\xE4\xB9\xA6\xE7\xAD\xBE";   // 书签 in UTF-8, never converted
    Show("file://a.qsdoc@" + target + " rest", 65001, 9);
    EXPECT_EQ(OpenResult::InEditor, OpenFileLinkAtCaret());
    EXPECT_EQ(target, PendingJump.pendingTarget);
    Show("file://a.qsdoc@" + std::string(300, 't'), 65001, 9);
    EXPECT_EQ(OpenResult::InEditor, OpenFileLinkAtCaret());
    EXPECT_EQ(std::string(256, 't'), PendingJump.pendingTarget);
}

// The rows of the code-page table: 936 reads GBK, 65001 UTF-8, 0 (the ANSI
// documents' code page) and the ANSI code page itself the ANSI code page;
// every other code page is refused.
TEST_F(LinkDetectTest, TheViewsCodePageDecidesHowThePathIsRead) {
    ASSERT_EQ(936u, GetACP());
    Make(L"\x6DFA.qsdoc");   // 淺: "\x9C\x5C" in code page 936, "\xE6\xB7\xBA" in UTF-8
    const std::wstring expected = EditorForm(fwd_) + L"\\\x6DFA.qsdoc";
    const struct {
        int codePage;
        std::string text;
    } rows[] = {
        {936, "file://\x9C\x5C.qsdoc@sec"},
        {65001, "file://\xE6\xB7\xBA.qsdoc@sec"},
        {0, "file://\x9C\x5C.qsdoc@sec"},
    };
    for (const auto& row : rows) {
        Show(row.text, row.codePage, 9);
        PendingJump = PendingJumpRecord{};
        EXPECT_EQ(OpenResult::InEditor, OpenFileLinkAtCaret()) << row.codePage;
        ASSERT_EQ(1u, editor().doOpenRequests().size()) << row.codePage;
        EXPECT_EQ(expected, editor().doOpenRequests()[0]) << row.codePage;
        EXPECT_STREQ("sec", PendingJump.pendingTarget) << row.codePage;
    }
    // A character the ANSI code page cannot hold (Thai ก) is kept.
    Show("file://nofolder/\xE0\xB8\x81.txt", 65001, 12);
    editor().queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret());
    ExpectOneBox(MissingText(EditorForm(fwd_) + L"\\nofolder\\\x0E01.txt"), "outside the code page");

    // Bytes that are no text in the view's code page open nothing.
    const struct {
        int codePage;
        std::string text;
    } invalid[] = {
        {65001, "file://a\xFF.qsdoc@sec"}, {65001, "file://a\xC3(.qsdoc@sec"},
        {65001, "file://a\xED\xA0\x80.qsdoc@sec"},   // a surrogate written as UTF-8
        {936, "file://a\xFF.qsdoc@sec"}, {936, "file://a\x81 .qsdoc@sec"}, {0, "file://a\x81 .qsdoc@sec"},
    };
    for (const auto& row : invalid) {
        Make(L"a.qsdoc");
        Show(row.text, row.codePage, 9);
        strcpy(PendingJump.pendingTarget, "old");
        editor().queueAnswer(IDOK);
        EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret()) << row.text;
        ExpectOneBox(kUnsupportedCodePage, "invalid bytes in " + std::to_string(row.codePage));
        EXPECT_TRUE(editor().doOpenRequests().empty());
        EXPECT_STREQ("old", PendingJump.pendingTarget);
    }

    for (int codePage : {1252, 932}) {
        Show("file://\x9C\x5C.qsdoc@sec", codePage, 9);
        strcpy(PendingJump.pendingTarget, "old");
        EXPECT_TRUE(DetectFileLink());
        editor().queueAnswer(IDOK);
        EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret()) << codePage;
        ExpectOneBox(kUnsupportedCodePage, "code page " + std::to_string(codePage));
        EXPECT_TRUE(editor().doOpenRequests().empty());
        EXPECT_STREQ("old", PendingJump.pendingTarget);
    }
}

// The detection sees a prefix up to 785 bytes before the caret and the
// extraction reads 785 bytes past it: a double-click cuts up to 1563 bytes of
// path, none of which can be opened.
TEST_F(LinkDetectTest, TheLongestLinksTheWindowsAllowAreRefusedWhole) {
    const std::string text = std::string(100, ' ') + "file://" + std::string(2000, 'p') + ".qsdoc";
    Show(text, 65001, 300);
    editor().queueAnswer(IDOK);
    editor().notify(editor().view(0), SCN_DOUBLECLICK, 300);
    ExpectOneBox(kTooLong, "a link past the window");

    Show(text, 65001, 885);
    EXPECT_TRUE(DetectFileLink());
    editor().queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret());
    ExpectOneBox(kTooLong, "1563-byte link");
    EXPECT_TRUE(editor().doOpenRequests().empty());
    EXPECT_EQ(0u, PendingJump.pendingFile[0]);
}

TEST_F(LinkDetectTest, ANulByteBetweenThePrefixAndTheCaretOpensNothing) {
    Make(L"a.qsdoc");
    Show(std::string("file://a\0b.qsdoc", 16), 65001, 12);
    EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret());
    EXPECT_TRUE(editor().messageBoxes().empty());
    EXPECT_TRUE(editor().doOpenRequests().empty());
    // A NUL after the caret ends the link there, as the end of the text does.
    Show(std::string("file://a.qsdoc\0tail", 19), 65001, 10);
    EXPECT_EQ(OpenResult::InEditor, OpenFileLinkAtCaret());
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(EditorForm(fwd_ + "/a.qsdoc"), editor().doOpenRequests()[0]);
}

TEST_F(LinkDetectTest, WithoutACurrentViewNothingHappens) {
    Make(L"a.qsdoc");
    Show("file://a.qsdoc", 65001);
    editor().setCurrentView(-1);
    EXPECT_FALSE(DetectFileLink());
    EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret());
    EXPECT_TRUE(editor().messageBoxes().empty());
    EXPECT_TRUE(editor().doOpenRequests().empty());
}

// Through the dispatcher: a double-click behind a file link opens it, also
// when a bookmark link stands before the caret too.
TEST_F(LinkDetectTest, ADoubleClickOnAFileLinkOpensIt) {
    Make(L"plan.qsdoc");
    std::string text = "@intro file://plan.qsdoc@budget\n&<intro>\n";
    int doc = Show(text, 65001, 0);
    editor().doubleClick(static_cast<intptr_t>(text.find("budget")) + 2);
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(EditorForm(fwd_ + "/plan.qsdoc"), editor().doOpenRequests()[0]);
    EXPECT_STREQ("budget", PendingJump.pendingTarget);
    EXPECT_EQ(fwd_ + "/plan.qsdoc", PendingJump.pendingFile);
    // The bookmark link before it is not followed.
    EXPECT_EQ(0u, editor().countSent(SCI_GOTOLINE));
    EXPECT_NE(doc, editor().documentIn(0));   // plan.qsdoc is shown now
}

// The notices are UTF-16 texts and read the same in every ANSI code page.
TEST(CodepageLinkNoticeTest, NoticesAreExactWhateverTheAnsiCodePage) {
    UseConfiguration("");
    dbl::EditorDouble editor;
    editor.attach(LinkedPluginApi());
    PendingJump = PendingJumpRecord{};

    int untitled = editor.newUntitled(0);
    editor.setText(untitled, "file://a.txt");
    editor.document(untitled).codePage = 65001;
    editor.setCaret(12);
    editor.queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret());
    editor.document(untitled).codePage = 1250;   // the ANSI code page of none of the runs
    editor.queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret());

    std::wstring folder = dbl::TempDir(L"codepage-notice");
    dbl::WriteFileBytes(folder + L"\\notes.txt", "file://nofolder/a.txt");
    int saved = editor.openFile(folder + L"\\notes.txt", 0);
    ASSERT_GE(saved, 0);
    editor.document(saved).codePage = 65001;
    editor.setCaret(20);
    editor.queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::Nothing, OpenFileLinkAtCaret());

    ASSERT_EQ(3u, editor.messageBoxes().size()) << GetACP();
    EXPECT_EQ(L"当前文件未保存，请先执行保存操作", editor.messageBoxes()[0].text);
    EXPECT_EQ(kUnsupportedCodePage, editor.messageBoxes()[1].text);
    EXPECT_EQ(L"文件 \"" + folder + L"\\nofolder\\a.txt\" 不存在", editor.messageBoxes()[2].text);
    for (const dbl::MessageBoxSeen& box : editor.messageBoxes()) {
        EXPECT_EQ(L"提示", box.caption);
        EXPECT_EQ(static_cast<UINT>(MB_OK), box.buttons);
        EXPECT_EQ(editor.mainWindow(), box.owner);
    }
    PendingJump = PendingJumpRecord{};
}

// Links in a UTF-8 document to names no single ANSI code page holds, and in a
// code-page-936 document to a Chinese name, open those very files.
using CodepageLinkDocumentTest = LinkDetectTest;

TEST_F(CodepageLinkDocumentTest, EachNameOpensAsWritten) {
    strcpy(pluginConfig.openInEditorExtensions, ".txt.");
    const struct {
        int codePage;
        std::string link;
        std::wstring name;
    } rows[] = {
        {65001, "\xED\x95\x9C\xEA\xB8\x80.txt", L"\xD55C\xAE00.txt"},                    // 한글
        {65001, "\xF0\x9F\x98\x80.txt", L"\xD83D\xDE00.txt"},                              // an emoji
        {65001, "\xC5\x81\xC3\xB3" "d\xC5\xBA.txt", L"\x0141\x00F3" L"d\x017A.txt"},      // Łódź
        {65001, "\xE4\xB8\xAD\xE6\x96\x87.txt", L"\x4E2D\x6587.txt"},                    // 中文
        {936, "\xD6\xD0\xCE\xC4.txt", L"\x4E2D\x6587.txt"},                                // 中文
    };
    // Lódz.txt is what best fit makes of Łódź.txt in code page 1252.
    Make(L"L\x00F3" L"dz.txt");
    for (const auto& row : rows) {
        Make(row.name);
        Show("see file://" + row.link + "@sec here", row.codePage, 12);
        PendingJump = PendingJumpRecord{};
        EXPECT_EQ(OpenResult::InEditor, OpenFileLinkAtCaret()) << row.link;
        ASSERT_EQ(1u, editor().doOpenRequests().size()) << row.link;
        EXPECT_EQ(EditorForm(fwd_) + L"\\" + row.name, editor().doOpenRequests()[0]) << row.link;
        EXPECT_STREQ("sec", PendingJump.pendingTarget) << row.link;
        EXPECT_TRUE(editor().messageBoxes().empty()) << row.link;
    }
}
