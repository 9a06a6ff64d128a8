// The history of a document the editor renames or saves under a new name,
// with its own Rename and Save As.
#include <gtest/gtest.h>

#include "tests/editor/editor_session.h"

namespace editor {
namespace {

const int kFileSaveAs = 41008;   // File > Save As...
const int kFileRename = 41017;   // File > Rename...

bool CaretAtLine(Editor& npp, const std::wstring& path, long line) {
    const std::string wanted = Utf8(path);
    return npp.WaitFor(wanted + " line " + std::to_string(line + 1), [&](const State& s) {
        return s.at("path") == wanted && Num(s, "caretLine") == line && Num(s, "selStart") == Num(s, "selEnd");
    });
}

// Measured before: Rename neither activates nor saves the document, so the
// moves after it were recorded under the old name, and Alt+Left passed over
// them as deleted.
TEST(EditorRename, ARenamedDocumentIsSteppedBackIntoUnderItsNewName) {
    Editor::Prepare();
    const std::wstring draft = WriteFile(L"draft.txt", NumberedLines(100, {}));
    const std::wstring other = WriteFile(L"other.txt", NumberedLines(10, {}));
    const std::wstring final = FilesFolder() + L"\\final.txt";
    Editor npp;
    Editor::BoxesClosedAtEnd closeBoxes{npp};
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(draft));
    npp.RunMenuId(kFileRename);
    ASSERT_TRUE(npp.FillFileDialog(final));
    ASSERT_TRUE(npp.WaitForPath(final));
    ASSERT_FALSE(FileExists(draft));
    npp.MoveCaretToLine(39);
    npp.MoveCaretToLine(79);
    ASSERT_TRUE(npp.OpenAndWait(other));
    npp.Key(VK_LEFT, "A");
    EXPECT_TRUE(CaretAtLine(npp, final, 79));
    npp.Key(VK_LEFT, "A");
    EXPECT_TRUE(CaretAtLine(npp, final, 39));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

// Save As under a new name: the document goes on under it.
TEST(EditorRename, ADocumentSavedUnderANewNameIsSteppedBackIntoUnderIt) {
    Editor::Prepare();
    const std::wstring draft = WriteFile(L"draft.txt", NumberedLines(100, {}));
    const std::wstring other = WriteFile(L"other.txt", NumberedLines(10, {}));
    const std::wstring copy = FilesFolder() + L"\\copy.txt";
    Editor npp;
    Editor::BoxesClosedAtEnd closeBoxes{npp};
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(draft));
    npp.MoveCaretToLine(19);
    npp.RunMenuId(kFileSaveAs);
    ASSERT_TRUE(npp.FillFileDialog(copy));
    ASSERT_TRUE(npp.WaitForPath(copy));
    npp.MoveCaretToLine(59);
    ASSERT_TRUE(npp.OpenAndWait(other));
    npp.Key(VK_LEFT, "A");
    EXPECT_TRUE(CaretAtLine(npp, copy, 59));
    npp.Key(VK_LEFT, "A");
    EXPECT_TRUE(CaretAtLine(npp, copy, 19));
    // Measured before: the place before the Save As stayed under the old
    // name, and one more step opened draft.txt again.
    npp.Key(VK_LEFT, "A");
    npp.Watch(800);
    EXPECT_EQ(Utf8(copy), npp.Now()["path"]);
    for (const auto& file : npp.OpenFiles()) EXPECT_NE(Utf8(draft), file.second);
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

}  // namespace
}  // namespace editor
