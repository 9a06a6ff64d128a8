// File links through the built DLL: a double-clicked link opens its file
// relative to the saved document, and the opener's notices are the DLL's own
// UTF-16 boxes owned by the editor's main window.
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kNotes[] = "see file://docs/plan.txt@budget\r\nmissing file://docs/new.txt here\r\n";

class FileLinkProductTest : public TextFilesProductTest {
protected:
    void SetUp() override {
        TextFilesProductTest::SetUp();
        if (HasFatalFailure()) return;
        CreateDirectoryW((work_ + L"\\docs").c_str(), nullptr);
        dbl::WriteFileBytes(work_ + L"\\notes.txt", kNotes);
        dbl::WriteFileBytes(work_ + L"\\docs\\plan.txt", "plan\r\n&<budget>\r\n");
        notes_ = editor_.openFile(work_ + L"\\notes.txt");
        ASSERT_GE(notes_, 0);
    }
    void DoubleClickOn(const char* word, int codePage) {
        editor_.document(notes_).codePage = codePage;
        editor_.clearRecords();
        editor_.doubleClick(static_cast<intptr_t>(std::string(kNotes).find(word)) + 1);
    }

    // Opens `name` of the work folder holding `text`, double-clicks inside
    // `word` and waits until the caret stands at `caret` in the document the
    // editor opened for the plugin, which must be `opened`.
    void ClickAndLandAt(const wchar_t* name, const std::string& text, const char* word, const std::wstring& opened,
                        intptr_t caret) {
        dbl::WriteFileBytes(work_ + L"\\" + name, text);
        ASSERT_GE(editor_.openFile(work_ + L"\\" + name), 0);
        editor_.clearRecords();
        editor_.doubleClick(static_cast<intptr_t>(text.find(word)) + 1);
        ASSERT_EQ(1u, editor_.doOpenRequests().size());
        EXPECT_EQ(opened, editor_.doOpenRequests()[0]);
        editor_.pumpUntil([&] { return editor_.document(editor_.currentDocument()).caret == caret; }, 5000);
        EXPECT_EQ(opened, editor_.document(editor_.currentDocument()).path);
        EXPECT_EQ(caret, editor_.document(editor_.currentDocument()).caret);
        EXPECT_TRUE(editor_.messageBoxes().empty());
    }

    int notes_ = -1;
};

}  // namespace

TEST_F(FileLinkProductTest, ADoubleClickedLinkOpensItsFileRelativeToTheDocument) {
    for (int codePage : {936, 65001}) {
        editor_.activate(notes_, 0);
        DoubleClickOn("budget", codePage);
        ASSERT_EQ(1u, editor_.doOpenRequests().size()) << codePage;
        EXPECT_EQ(work_ + L"\\docs\\plan.txt", editor_.doOpenRequests()[0]) << codePage;
        int plan = editor_.findDocument(work_ + L"\\docs\\plan.txt");
        ASSERT_GE(plan, 0) << codePage;
        EXPECT_EQ(plan, editor_.currentDocument()) << codePage;
        EXPECT_TRUE(editor_.messageBoxes().empty()) << codePage;
        // The editor's own link check does not open the link a second time.
        EXPECT_TRUE(editor_.shellOpenings().empty()) << codePage;
    }
}

// Up to the path's first end: the word after it is no part of the link.
TEST_F(FileLinkProductTest, AMissingFileIsOfferedForCreation) {
    editor_.queueAnswer(IDNO);
    DoubleClickOn("new", 65001);
    ExpectOneBox(L"文件 \"" + work_ + L"\\docs\\new.txt\" 不存在，是否创建？", MB_YESNO);
    EXPECT_FALSE(dbl::FileExists(work_ + L"\\docs\\new.txt"));
    EXPECT_TRUE(editor_.doOpenRequests().empty());
}

TEST_F(FileLinkProductTest, AViewInAnotherCodePageGetsTheDecodingError) {
    editor_.queueAnswer(IDOK);
    DoubleClickOn("budget", 1250);
    ExpectOneBox(L"文件路径解码错误，不支持的代码页", MB_OK);
    EXPECT_TRUE(editor_.doOpenRequests().empty());
}

// The typical event with a line: build output names src/main.txt:3:6. Line
// 3 starts at 17; its column 6 (0-based 5) is the tab after "x".
TEST_F(FileLinkProductTest, ALineAndColumnLandOnceTheFileIsCurrent) {
    CreateDirectoryW((work_ + L"\\src").c_str(), nullptr);
    dbl::WriteFileBytes(work_ + L"\\src\\main.txt", "int a;\r\n\tint b;\r\n\tx\ty = 1;\r\n");
    ClickAndLandAt(L"build.txt", "build: file://src/main.txt:3:6 warning\r\n", ":6", work_ + L"\\src\\main.txt", 19);
    EXPECT_EQ(19, editor_.document(editor_.currentDocument()).anchor);
    EXPECT_TRUE(editor_.shellOpenings().empty());
}

// The bookmark's line "&<budget>\r\n" is selected: 6 to 17.
TEST_F(FileLinkProductTest, AStandardFormLinkOpensItsDecodedName) {
    const std::wstring folder = work_ + L"\\My Notes";
    CreateDirectoryW(folder.c_str(), nullptr);
    dbl::WriteFileBytes(folder + L"\\\x8BA1\x5212.txt", "plan\r\n&<budget>\r\n");   // 计划
    std::string uri = dbl::WideToUtf8(work_);
    for (char& c : uri) c = c == '\\' ? '/' : c;
    const std::string text = "see file:///" + uri + "/My%20Notes/%E8%AE%A1%E5%88%92.txt@budget\r\n";
    ClickAndLandAt(L"links.txt", text, "budget", folder + L"\\\x8BA1\x5212.txt", 17);
    EXPECT_EQ(6, editor_.document(editor_.currentDocument()).anchor);
}
