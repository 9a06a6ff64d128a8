// Autosave in the real editor, and its failure box.
#include <gtest/gtest.h>

#include "tests/editor/editor_session.h"

namespace editor {
namespace {

StartOptions AutosaveEverySecond() {
    StartOptions options;
    options.writeIni = true;
    options.ini = "[cfg]\r\nenable_autosave=1\r\nautosave_seconds=1\r\n";
    return options;
}

TEST(EditorAutosave, TypedTextReachesTheDiskWithinTheInterval) {
    Editor::Prepare();
    std::wstring notes = WriteFile(L"notes.txt", "first\r\n");
    Editor npp;
    ASSERT_TRUE(npp.Start(AutosaveEverySecond()));
    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.MoveCaretToLine(1);
    DWORD typed = GetTickCount();
    npp.Type(L"typed");
    std::string bytes;
    // One interval, and one more for a tick that was just missed.
    EXPECT_TRUE(npp.WaitFor("the typed text on disk", [&](const State&) {
        return ReadFile(notes, &bytes) && bytes == "first\r\ntyped";
    }, 2500)) << bytes;
    EXPECT_LE(GetTickCount() - typed, 2500u);
    EXPECT_TRUE(npp.WaitFor("the document saved", [](const State& s) { return Num(s, "modified") == 0; }));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

TEST(EditorAutosave, ReadOnlyFileShowsOneFailureBoxAtATime) {
    Editor::Prepare();
    std::wstring notes = WriteFile(L"locked.txt", "first\r\n");
    Editor npp;
    ASSERT_TRUE(npp.Start(AutosaveEverySecond()));
    ASSERT_TRUE(npp.OpenAndWait(notes));
    npp.MoveCaretToLine(1);
    // Under Wine as root a read-only file is written all the same: the file
    // is also held open here without sharing, so every save of it fails.
    ASSERT_TRUE(SetFileAttributesW(notes.c_str(), FILE_ATTRIBUTE_READONLY));
    HANDLE held = CreateFileW(notes.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    npp.Type(L"typed");
    Box box{};
    ASSERT_TRUE(npp.WaitForBox(&box, 5000));
    // The Chinese editor's own box ("Save failed" in English).
    EXPECT_EQ(L"保存失败", box.caption);
    EXPECT_EQ(L"请检查文件是否在别的程序中打开。", box.text);
    // Left open for several intervals: no second box opens meanwhile.
    DWORD begin = GetTickCount();
    size_t most = 0;
    while (GetTickCount() - begin < 4000) {
        most = std::max(most, npp.OpenBoxes().size());
        Sleep(50);
    }
    EXPECT_EQ(1u, most) << Utf8(box.caption) << ": " << Utf8(box.text);
    npp.Answer(box, IDOK);
    npp.Answer(box, IDCANCEL);
    npp.Answer(box, IDNO);
    CloseHandle(held);
    SetFileAttributesW(notes.c_str(), FILE_ATTRIBUTE_NORMAL);
    std::string bytes;
    EXPECT_TRUE(ReadFile(notes, &bytes));
    EXPECT_EQ("first\r\n", bytes);
}

}  // namespace
}  // namespace editor
