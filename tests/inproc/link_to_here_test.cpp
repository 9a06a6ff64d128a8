// "复制当前位置链接" puts a link to the caret's place on the clipboard;
// "粘贴为文件链接" makes a link of the clipboard's path at the caret,
// relative where it can be, in one step of undo.
#include "navigation/pending_jump.h"
#include "navigation/recording_state.h"
#include "plugin/command_table.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

const wchar_t kNotSaved[] = L"当前文档尚未保存，无法生成链接";
const wchar_t kNoPath[] = L"剪贴板中没有可用的文件路径";
const wchar_t kOnTheNetwork[] = L"当前文档位于网络路径，无法生成链接";

// Passing an empty string leaves the clipboard with no text format at all, which Clipboard() then
// reports as "(none)". A failed ASSERT here returns from this helper only; the calling test goes
// on.
void SetClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (!text.empty()) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(block);
        // From here the system owns the block, so it is not freed. It had to be movable memory,
        // and the extra unit holds the terminating null that readers of CF_UNICODETEXT rely on.
        SetClipboardData(CF_UNICODETEXT, block);
    }
    CloseClipboard();
}

// The two bracketed results keep a clipboard that could not be opened, or that holds no text,
// apart from one holding an empty string. The handle stays the clipboard's property, so the text
// is copied out before the close.
std::wstring Clipboard() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return L"(not opened)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    } else {
        text = L"(none)";
    }
    CloseClipboard();
    return text;
}

std::wstring Slashed(std::wstring path) {
    for (wchar_t& c : path)
        if (c == L'\\') c = L'/';
    return path;
}

// A length of -1 makes the conversion count the terminating null, which the last resize drops: the
// four bytes D4 A4 CB E3 give 3 units, then a string of 2.
std::wstring Gbk(const std::string& bytes) {
    int units = MultiByteToWideChar(936, 0, bytes.c_str(), -1, nullptr, 0);
    std::wstring text(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(936, 0, bytes.c_str(), -1, &text[0], units);
    text.resize(static_cast<size_t>(units) - 1);
    return text;
}

}  // namespace

class LinkToHereTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        PendingJump = PendingJumpRecord{};
        recordingState = RecordingState{};
        folder_ = dbl::TempDir(L"here");
    }
    // Writes the file, opens it and puts the caret in it. The path must lie under folder_, because
    // the loop starts just past that prefix.
    int Show(const std::wstring& path, const std::string& text, int codePage, intptr_t caret) {
        // CreateDirectoryW makes one level at a time, so parents come first: for
        // notes\sub\notes.txt it makes notes, then notes\sub. A folder left by an earlier round
        // makes the call fail, which does no harm.
        for (size_t at = folder_.size() + 1; at < path.size(); ++at)
            if (path[at] == L'\\') CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
        dbl::WriteFileBytes(path, text);
        int doc = editor().openFile(path, 0);
        editor().setText(doc, text);   // it may be open already
        editor().document(doc).codePage = codePage;
        editor().setCaret(caret);
        // Cleared last, so that the counts a test checks come from its command and not from this
        // preparation.
        editor().clearRecords();
        return doc;
    }
    // The count is asserted first because the lines below index the first box.
    void ExpectBox(const wchar_t* text) {
        ASSERT_EQ(1u, editor().messageBoxes().size());
        EXPECT_EQ(text, editor().messageBoxes()[0].text);
        EXPECT_EQ(L"提示", editor().messageBoxes()[0].caption);
        EXPECT_EQ(editor().mainWindow(), editor().messageBoxes()[0].owner);
    }
    std::wstring folder_;
};

// The standard form of the document's path, escaped where a link needs it
// and otherwise as it is, then the bookmark the caret's line defines or the
// line's number.
TEST_F(LinkToHereTest, CopyPutsTheLinkToTheCaretsPlaceOnTheClipboard) {
    const std::wstring path = folder_ + L"\\My Notes 100%\\中文 a@b.txt";
    // The space, the percent sign and the @ of the name are escaped, while the Chinese characters
    // stay as they are. folder_ goes in unescaped, so the expected link holds only while the
    // temporary folder's path needs no escapes.
    const std::wstring link = L"file:///" + Slashed(folder_) + L"/My%20Notes%20100%25/中文%20a%40b.txt";
    // The lines start at bytes 0, 8, 24, 26 and 46. Caret 12 is inside &<budget>, and 24 is on the
    // blank line, hence ":3". Caret 30 is inside &<two words>, yet the link gets @ok: a name with
    // a space is passed over for the next one on the line. Caret 50 falls between the two GBK
    // characters of the last name.
    const std::string text = "line 1\r\n&<budget> 1200\r\n\r\n&<two words> &<ok>\r\n&<\xD4\xA4\xCB\xE3>";
    const struct {
        int codePage;
        intptr_t caret;
        std::wstring copied;
    } cases[] = {
        {65001, 0, link + L":1"},
        {65001, 12, link + L"@budget"},
        {65001, 24, link + L":3"},
        {65001, 30, link + L"@ok"},
        {936, 50, link + L"@" + Gbk("\xD4\xA4\xCB\xE3")},   // 预算, read in the view's code page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caret);
        Show(path, text, c.codePage, c.caret);
        // A known text, so that a command that copies nothing cannot pass on the result of the
        // round before.
        SetClipboard(L"before");
        editor().runCommand(kCommandCopyLinkToHere);
        EXPECT_EQ(c.copied, Clipboard());
        EXPECT_TRUE(editor().messageBoxes().empty());
    }

    editor().newUntitled(0);
    editor().clearRecords();
    SetClipboard(L"before");
    editor().queueAnswer(IDOK);
    editor().runCommand(kCommandCopyLinkToHere);
    ExpectBox(kNotSaved);
    EXPECT_EQ(L"before", Clipboard());

    // A link to a share would be followed as a relative path: none is made.
    int shared = Show(path, text, 65001, 0);
    // Only the document's recorded path changes, so no real share is needed.
    editor().document(shared).path = L"\\\\server\\notes\\plan.txt";
    editor().queueAnswer(IDOK);
    editor().runCommand(kCommandCopyLinkToHere);
    ExpectBox(kOnTheNetwork);
    EXPECT_EQ(L"before", Clipboard());
}

// A relative link in the two-slash form for a file on the document's drive
// whose path holds no space and only names the view's code page holds;
// otherwise the standard form. The place a link names is kept.
TEST_F(LinkToHereTest, PasteWritesTheClipboardsPathAsALink) {
    // The two folders are siblings, so a relative link from notes.txt to docs has to climb one
    // level with "../".
    const std::wstring docs = folder_ + L"\\docs", notes = folder_ + L"\\notes\\notes.txt";
    const std::string base = dbl::WideToUtf8(Slashed(folder_));
    // Quotes and a trailing line break are dropped, and dot segments are resolved:
    // docs\..\notes\.\a.txt is beside notes.txt, so its link is just a.txt. Code page 936 has no
    // 한, so its UTF-8 bytes ED 95 9C are escaped in the standard form. "@top" stays a target when
    // the clipboard holds a link, but in a plain path it belongs to the file name and becomes
    // %40top.
    const struct {
        std::wstring clipboard;
        int codePage;
        std::string inserted;
    } cases[] = {
        {L"\"" + docs + L"\\plan.txt\"\r\n", 65001, "file://../docs/plan.txt"},
        {L"file:///" + Slashed(docs) + L"/plan.txt@budget", 65001, "file://../docs/plan.txt@budget"},
        {L"FILE://" + docs + L"\\plan.txt:12:3", 936, "file://../docs/plan.txt:12:3"},
        {docs + L"\\..\\notes\\.\\a.txt", 65001, "file://a.txt"},
        {folder_ + L"\\my docs\\plan.txt", 65001, "file:///" + base + "/my%20docs/plan.txt"},
        {docs + L"\\中文.txt", 936, "file://../docs/\xD6\xD0\xCE\xC4.txt"},
        {docs + L"\\한.txt", 65001, "file://../docs/\xED\x95\x9C.txt"},
        {L"file:///" + Slashed(docs) + L"/한.txt@top", 936, "file:///" + base + "/docs/%ED%95%9C.txt@top"},
        {docs + L"\\한.txt@top", 936, "file:///" + base + "/docs/%ED%95%9C.txt%40top"},   // a name of a plain path
        {docs + L"\\a@b.txt", 65001, "file:///" + base + "/docs/a%40b.txt"},
        {L"Z:\\tmp\\x.txt", 65001, "file:///Z:/tmp/x.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(dbl::WideToUtf8(c.clipboard));
        // Caret 4 is between the two spaces, so the comparison below also proves where the link
        // went in.
        int doc = Show(notes, "see  here", c.codePage, 4);
        SetClipboard(c.clipboard);
        int steps = editor().undoSteps(doc);
        editor().runCommand(kCommandPasteAsFileLink);
        EXPECT_EQ("see " + c.inserted + " here", editor().document(doc).bytes);
        EXPECT_EQ(steps + 1, editor().undoSteps(doc));
        EXPECT_TRUE(editor().messageBoxes().empty());
    }
}

TEST_F(LinkToHereTest, PasteIsOneStepOfUndoAndReplacesTheSelection) {
    const std::wstring notes = folder_ + L"\\notes.txt";
    int doc = Show(notes, "see OLD here", 65001, 0);
    // Bytes 4 to 7 are "OLD", which the paste has to replace.
    editor().document(doc).anchor = 4;
    editor().document(doc).caret = 7;
    SetClipboard(folder_ + L"\\plan.txt");
    editor().runCommand(kCommandPasteAsFileLink);
    EXPECT_EQ("see file://plan.txt here", editor().document(doc).bytes);
    std::vector<UINT> sent;
    for (const dbl::SentMessage& m : editor().sentToViews()) {
        if (m.message == SCI_BEGINUNDOACTION || m.message == SCI_REPLACESEL || m.message == SCI_ENDUNDOACTION)
            sent.push_back(m.message);
    }
    // Comparing the whole list checks the order as well as the number: one replacement, inside one
    // undo group.
    EXPECT_EQ((std::vector<UINT>{SCI_BEGINUNDOACTION, SCI_REPLACESEL, SCI_ENDUNDOACTION}), sent);
}

TEST_F(LinkToHereTest, PasteWithoutAPathInsertsNothingAndSaysSo) {
    const std::wstring notes = folder_ + L"\\notes.txt";
    // In turn: no text, a word that is no path, a relative path, and two paths on two lines.
    for (const std::wstring& clipboard : {std::wstring(), std::wstring(L"hello"), std::wstring(L"docs\\plan.txt"),
                                          std::wstring(L"C:\\a.txt\r\nC:\\b.txt")}) {
        SCOPED_TRACE(dbl::WideToUtf8(clipboard));
        int doc = Show(notes, "see  here", 65001, 4);
        SetClipboard(clipboard);
        editor().queueAnswer(IDOK);
        editor().runCommand(kCommandPasteAsFileLink);
        ExpectBox(kNoPath);
        EXPECT_EQ("see  here", editor().document(doc).bytes);
        // Unchanged bytes alone would not reveal a replacement of nothing by nothing.
        EXPECT_EQ(0u, editor().countSent(SCI_REPLACESEL));
    }
    // A document never saved has no folder: the link is absolute.
    editor().newUntitled(0);
    SetClipboard(folder_ + L"\\plan.txt");
    editor().runCommand(kCommandPasteAsFileLink);
    EXPECT_EQ("file:///" + dbl::WideToUtf8(Slashed(folder_)) + "/plan.txt",
              editor().document(editor().currentDocument()).bytes);
}

// The link copied on a bookmark's line, pasted in a document in another
// folder, leads back there when it is double-clicked.
TEST_F(LinkToHereTest, ACopiedLinkPastedElsewhereLeadsBackToTheBookmark) {
    strcpy(pluginConfig.openInEditorExtensions, ".txt.");
    const std::wstring plan = folder_ + L"\\docs\\plan.txt";
    const std::string planText = "line 1\r\n\r\nsee &<budget> 1200\r\n";
    Show(plan, planText, 65001, 14);
    editor().runCommand(kCommandCopyLinkToHere);
    int notes = Show(folder_ + L"\\notes\\sub\\notes.txt", "see ", 65001, 4);
    // The clipboard still holds what the copy command put there; the test never fills it itself.
    editor().runCommand(kCommandPasteAsFileLink);
    ASSERT_EQ("see file://../../docs/plan.txt@budget", editor().document(notes).bytes);

    // Two bytes before the end is inside "budget", so the click lands on the link's target and not
    // on its path.
    editor().doubleClick(static_cast<intptr_t>(editor().document(notes).bytes.size()) - 2);
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(plan, editor().doOpenRequests()[0]);
    // The jump to the bookmark finishes in the message loop after the file has opened, so the
    // selection can be checked only once nothing is pending.
    ASSERT_TRUE(editor().pumpUntil([] { return !JumpIsPending(); }, 5000));
    const dbl::Document& shown = editor().document(editor().currentDocument());
    EXPECT_EQ(plan, shown.path);
    // The selection is the whole third line with its line break, from byte 10 to byte 30, the end
    // of the text.
    EXPECT_EQ(10, shown.anchor);
    EXPECT_EQ(static_cast<intptr_t>(planText.size()), shown.caret);
}
