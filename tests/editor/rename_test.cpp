// The history of a document the editor renames or saves under a new name,
// with its own Rename and Save As.
#include <gtest/gtest.h>

#include <vector>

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

// draft.txt shown in a fresh editor, the caret moved to `before` (0-based;
// -1: left alone), the document renamed or saved as `name` with the editor's
// command, the caret moved to each of `after`, and other.txt shown. Returns
// the new path.
std::wstring WalkThroughANewName(Editor& npp, int command, const std::wstring& name, long before,
                                 const std::vector<long>& after) {
    const std::wstring draft = WriteFile(L"draft.txt", NumberedLines(100, {}));
    const std::wstring other = WriteFile(L"other.txt", NumberedLines(10, {}));
    const std::wstring renamed = FilesFolder() + L"\\" + name;
    EXPECT_TRUE(npp.Start());
    EXPECT_TRUE(npp.OpenAndWait(draft));
    if (before >= 0) npp.MoveCaretToLine(before);
    npp.RunMenuId(static_cast<int>(command));
    EXPECT_TRUE(npp.FillFileDialog(renamed));
    EXPECT_TRUE(npp.WaitForPath(renamed));
    for (long line : after) npp.MoveCaretToLine(line);
    EXPECT_TRUE(npp.OpenAndWait(other));
    return renamed;
}

// Measured before: Rename neither activates nor saves the document, so the
// moves after it were recorded under the old name, and Alt+Left passed over
// them as deleted.
TEST(EditorRename, ARenamedDocumentIsSteppedBackIntoUnderItsNewName) {
    Editor::Prepare();
    Editor npp;
    Editor::BoxesClosedAtEnd closeBoxes{npp};
    const std::wstring final = WalkThroughANewName(npp, kFileRename, L"final.txt", -1, {39, 79});
    if (HasFailure()) return;
    EXPECT_FALSE(FileExists(FilesFolder() + L"\\draft.txt"));
    npp.Key(VK_LEFT, "A");
    EXPECT_TRUE(CaretAtLine(npp, final, 79));
    npp.Key(VK_LEFT, "A");
    EXPECT_TRUE(CaretAtLine(npp, final, 39));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

// Save As under a new name: the document goes on under it.
TEST(EditorRename, ADocumentSavedUnderANewNameIsSteppedBackIntoUnderIt) {
    Editor::Prepare();
    Editor npp;
    Editor::BoxesClosedAtEnd closeBoxes{npp};
    const std::wstring copy = WalkThroughANewName(npp, kFileSaveAs, L"copy.txt", 19, {59});
    if (HasFailure()) return;
    npp.Key(VK_LEFT, "A");
    EXPECT_TRUE(CaretAtLine(npp, copy, 59));
    npp.Key(VK_LEFT, "A");
    EXPECT_TRUE(CaretAtLine(npp, copy, 19));
    // Measured before: the place before the Save As stayed under the old
    // name, and one more step opened draft.txt again.
    npp.Key(VK_LEFT, "A");
    npp.Watch(800);
    EXPECT_EQ(Utf8(copy), npp.Now()["path"]);
    const std::string draft = Utf8(FilesFolder() + L"\\draft.txt");
    for (const auto& file : npp.OpenFiles()) EXPECT_NE(draft, file.second);
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

}  // namespace
}  // namespace editor
