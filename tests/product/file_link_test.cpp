// File links through the built DLL: a double-clicked link opens its file
// relative to the saved document, and the opener's notices are the DLL's own
// UTF-16 boxes owned by the editor's main window.
#include "tests/host/editor_double.h"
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

TEST_F(FileLinkProductTest, AMissingFileIsOfferedForCreation) {
    editor_.queueAnswer(IDNO);
    DoubleClickOn("here", 65001);
    ExpectOneBox(L"文件 \"" + work_ + L"\\docs\\new.txt here\" 不存在，是否创建？", MB_YESNO);
    EXPECT_FALSE(dbl::FileExists(work_ + L"\\docs\\new.txt here"));
    EXPECT_TRUE(editor_.doOpenRequests().empty());
}

TEST_F(FileLinkProductTest, AViewInAnotherCodePageGetsTheDecodingError) {
    editor_.queueAnswer(IDOK);
    DoubleClickOn("budget", 1250);
    ExpectOneBox(L"文件路径解码错误，不支持的代码页", MB_OK);
    EXPECT_TRUE(editor_.doOpenRequests().empty());
}
