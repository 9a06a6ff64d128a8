// The recording state: the remembered path of the current document and the
// flags that the activation, modification, parking and position-jump rules set.
#include "history/history.h"
#include "navigation/recording_state.h"
#include "text/document_path.h"
#include "host/host.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>

#include <string.h>

#include <string>

namespace {

struct Flags {
    bool skipNextUpdate, skipPreviousPosition, editedSinceJump;
};

void SetFlags(Flags f) {
    recordingState.skipNextUpdate = f.skipNextUpdate;
    recordingState.skipPreviousPosition = f.skipPreviousPosition;
    recordingState.editedSinceJump = f.editedSinceJump;
}

void ExpectFlags(Flags f, const std::string& label) {
    EXPECT_EQ(f.skipNextUpdate, recordingState.skipNextUpdate) << label;
    EXPECT_EQ(f.skipPreviousPosition, recordingState.skipPreviousPosition) << label;
    EXPECT_EQ(f.editedSinceJump, recordingState.editedSinceJump) << label;
}

}  // namespace

class RecordingStateTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        recordingState = RecordingState{};
        pluginConfig.autoRefreshMarkView = false;
        folder_ = dbl::TempDir(L"recording");
    }
    void TearDown() override {
        recordingState = RecordingState{};
        PluginTest::TearDown();
    }
    int OpenFile(const std::wstring& name) {
        std::wstring path = folder_ + L"\\" + name;
        dbl::WriteFileBytes(path, "text\n");
        return editor().openFile(path, 0);
    }
    std::wstring folder_;
};

TEST_F(RecordingStateTest, RememberingTakesANewPathOnce) {
    int doc = OpenFile(L"a.txt");
    ASSERT_GE(doc, 0);
    const std::string path = dbl::WideToAnsi(editor().document(doc).path);
    recordingState = RecordingState{};

    // Reading the path changes nothing; remembering it does, once.
    EXPECT_EQ(path, CurrentFilePath());
    EXPECT_STREQ("", recordingState.rememberedFilePath);
    EXPECT_FALSE(recordingState.skipPreviousPosition);
    RememberCurrentFilePath();
    EXPECT_EQ(path, recordingState.rememberedFilePath);
    EXPECT_TRUE(recordingState.skipPreviousPosition);

    recordingState.skipPreviousPosition = false;
    RememberCurrentFilePath();
    EXPECT_FALSE(recordingState.skipPreviousPosition);

    // The editor's own answer is used: the untitled document's name.
    editor().newUntitled(0);
    const std::string untitled = dbl::WideToAnsi(editor().document(editor().currentDocument()).path);
    EXPECT_EQ(untitled, CurrentFilePath());
    RememberCurrentFilePath();
    EXPECT_TRUE(recordingState.skipPreviousPosition);
    EXPECT_EQ(untitled, recordingState.rememberedFilePath);
}

// The path is the editor's own, in UTF-8, whatever the ANSI code page holds.
TEST_F(RecordingStateTest, CurrentFilePathKeepsEveryCharacter) {
    const struct {
        std::wstring name;
        std::string utf8;
    } cases[] = {
        {L"\x6DFA.txt", "\xE6\xB7\xBA.txt"},                          // 淺, a backslash trail byte in 936
        {L"\xD55C\xAE00.txt", "\xED\x95\x9C\xEA\xB8\x80.txt"},          // 한글
        {L"\x0141\x00F3" L"d\x017A.txt", "\xC5\x81\xC3\xB3" "d\xC5\xBA.txt"},  // Łódź
        {L"\xD83D\xDE00.txt", "\xF0\x9F\x98\x80.txt"},                  // an emoji
    };
    for (const auto& c : cases) {
        ASSERT_GE(OpenFile(c.name), 0);
        std::string path = CurrentFilePath();
        EXPECT_EQ(dbl::WideToUtf8(folder_) + "\\" + c.utf8, path);
        RememberCurrentFilePath();
        EXPECT_EQ(path, recordingState.rememberedFilePath);
    }
}

TEST_F(RecordingStateTest, WithoutAViewNothingChanges) {
    OpenFile(L"a.txt");
    recordingState = RecordingState{};
    strcpy(recordingState.rememberedFilePath, "C:\\before.txt");
    editor().setCurrentView(-1);
    EXPECT_EQ("", CurrentFilePath());
    EXPECT_STREQ("C:\\before.txt", recordingState.rememberedFilePath);
    EXPECT_FALSE(recordingState.skipPreviousPosition);
}

// The longest answer of the editor, 511 units of three UTF-8 bytes each,
// fits whole; a path the editor cannot answer within its 512 units reads as
// empty, never as the name of another file.
TEST_F(RecordingStateTest, EveryPathTheEditorReportsFitsWhole) {
    int doc = OpenFile(L"a.txt");
    const std::wstring longest = L"C:\\" + std::wstring(508, L'\x6DFA');
    editor().document(doc).path = longest;
    EXPECT_EQ(dbl::WideToUtf8(longest), CurrentFilePath());
    RememberCurrentFilePath();
    EXPECT_EQ(3u + 508u * 3u, strlen(recordingState.rememberedFilePath));
    recordingState.skipPreviousPosition = false;
    editor().document(doc).path = longest + L"x";
    EXPECT_EQ("", CurrentFilePath());
    RememberCurrentFilePath();
    EXPECT_STREQ("", recordingState.rememberedFilePath);
    EXPECT_TRUE(recordingState.skipPreviousPosition);
}

TEST_F(RecordingStateTest, ATextChangeSetsTheThreeFlagsAndMaybeTheLastPosition) {
    const struct {
        intptr_t position;
        const char* text;
        int lastCaretPosition;
    } cases[] = {
        {12, "x", 12},
        {1, "", 1},
        {0, "x", 99},         // position 0 leaves it alone
        {12, nullptr, 99},    // no text leaves it alone
        {-5, "x", 99},
    };
    for (const auto& c : cases) {
        recordingState = RecordingState{};
        recordingState.lastCaretPosition = 99;
        editor().notify(editor().view(1), SCN_MODIFIED, c.position, c.text, SC_MOD_INSERTTEXT | SC_PERFORMED_USER);
        std::string label = std::to_string(c.position) + (c.text ? " text" : " null");
        ExpectFlags({true, true, true}, label);
        EXPECT_EQ(c.lastCaretPosition, recordingState.lastCaretPosition) << label;
    }
}

// Only an insertion or a deletion of text is an edit, however it was made;
// indicators (smart highlighting, the plugin's own link clearing), styles,
// folds and markers leave the recording state alone.
TEST_F(RecordingStateTest, OnlyInsertionsAndDeletionsCountAsModifications) {
    const struct {
        int type;
        bool edit;
    } cases[] = {
        {0x1, true},  {0x2, true},  {0x11, true},  {0x12, true},  {0x21, true},   {0x22, true},
        {0x41, true}, {0x42, true}, {0x4010, false}, {0x4000, false}, {0x4020, false}, {0x14, false},
        {0x18, false}, {0x200, false}, {0x410, false}, {0x810, false}, {0x0, false},
    };
    for (const auto& c : cases) {
        recordingState = RecordingState{};
        recordingState.lastCaretPosition = 99;
        editor().notify(editor().view(0), SCN_MODIFIED, 12, c.edit ? "x" : nullptr, c.type);
        editor().notify(editor().view(0), SCN_MODIFIED, 14, "y", c.type);
        std::string label = "type " + std::to_string(c.type);
        ExpectFlags({c.edit, c.edit, c.edit}, label);
        EXPECT_EQ(c.edit ? 14 : 99, recordingState.lastCaretPosition) << label;
    }
}

// The notification by hand: the editor's switch is followed by a caret
// update, which the recorder would take.
TEST_F(RecordingStateTest, ActivationSkipsTheNextUpdateAndTracksThePath) {
    int a = OpenFile(L"a.txt");
    int b = OpenFile(L"b.txt");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    editor().activate(a, 0);
    recordingState = RecordingState{};
    editor().notify(editor().mainWindow(), NPPN_BUFFERACTIVATED);
    ExpectFlags({true, true, false}, "first activation");
    EXPECT_EQ(dbl::WideToAnsi(editor().document(a).path), recordingState.rememberedFilePath);

    // The same document again: its path is already remembered.
    SetFlags({false, false, false});
    editor().notify(editor().mainWindow(), NPPN_BUFFERACTIVATED);
    ExpectFlags({true, false, false}, "same document");

    editor().activate(b, 0);
    strcpy(recordingState.rememberedFilePath, dbl::WideToAnsi(editor().document(a).path).c_str());
    SetFlags({false, false, false});
    editor().notify(editor().mainWindow(), NPPN_BUFFERACTIVATED);
    ExpectFlags({true, true, false}, "other document");
    EXPECT_EQ(dbl::WideToAnsi(editor().document(b).path), recordingState.rememberedFilePath);
}

TEST_F(RecordingStateTest, OpeningAndSavingTrackThePathOnly) {
    int a = OpenFile(L"a.txt");
    ASSERT_GE(a, 0);
    const std::string path = dbl::WideToAnsi(editor().document(a).path);
    for (unsigned code : {NPPN_FILEOPENED, NPPN_FILESAVED}) {
        recordingState = RecordingState{};
        editor().notify(editor().mainWindow(), code);
        EXPECT_EQ(path, recordingState.rememberedFilePath) << code;
        ExpectFlags({false, true, false}, std::to_string(code));
    }
}

TEST_F(RecordingStateTest, ParkingAndPositionJumpRules) {
    SetFlags({false, false, false});
    ApplyParkingRule();
    ExpectFlags({true, true, false}, "parking");

    SetFlags({false, true, true});
    ApplyPositionJumpRule();
    ExpectFlags({true, false, false}, "position jump after an edit");

    SetFlags({false, false, false});
    ApplyPositionJumpRule();
    ExpectFlags({true, true, false}, "position jump without an edit");
}
