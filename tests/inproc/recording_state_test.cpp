// The recording state: the remembered path of the current document and the
// flags that the activation, modification, parking and position-jump rules set.
#include "history/history.h"
#include "history/recording_state.h"
#include "plugin/host.h"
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

TEST_F(RecordingStateTest, CurrentFilePathRemembersANewPathOnce) {
    int doc = OpenFile(L"a.txt");
    ASSERT_GE(doc, 0);
    const std::string path = dbl::WideToAnsi(editor().document(doc).path);
    recordingState = RecordingState{};

    EXPECT_EQ(path, CurrentFilePath());
    EXPECT_EQ(path, recordingState.rememberedFilePath);
    EXPECT_TRUE(recordingState.skipPreviousPosition);

    recordingState.skipPreviousPosition = false;
    EXPECT_EQ(path, CurrentFilePath());
    EXPECT_FALSE(recordingState.skipPreviousPosition);

    // The editor's own answer is used: the untitled document's name.
    editor().newUntitled(0);
    const std::string untitled = dbl::WideToAnsi(editor().document(editor().currentDocument()).path);
    EXPECT_EQ(untitled, CurrentFilePath());
    EXPECT_TRUE(recordingState.skipPreviousPosition);
    EXPECT_EQ(untitled, recordingState.rememberedFilePath);
}

TEST_F(RecordingStateTest, CurrentFilePathKeepsDoubleByteCharacters) {
    ASSERT_EQ(936u, GetACP());
    int doc = OpenFile(L"\x6DFA.txt");   // 淺, whose trail byte is a backslash
    ASSERT_GE(doc, 0);
    std::string path = CurrentFilePath();
    ASSERT_GE(path.size(), 6u);
    EXPECT_EQ("\x9C\x5C.txt", path.substr(path.size() - 6));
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

// 300 characters of two bytes each do not fit the 519 bytes of the path;
// the path is not cut into the name of another file but reads as empty.
TEST_F(RecordingStateTest, APathTooLongForItsFieldReadsAsEmpty) {
    int doc = OpenFile(L"a.txt");
    strcpy(recordingState.rememberedFilePath, "C:\\before.txt");
    editor().document(doc).path = L"C:\\" + std::wstring(300, L'\x6DFA') + L".txt";
    EXPECT_EQ("", CurrentFilePath());
    EXPECT_STREQ("", recordingState.rememberedFilePath);
    EXPECT_TRUE(recordingState.skipPreviousPosition);
    // 259 such characters and "C:\" are 521 bytes, one too many; 258 fit.
    editor().document(doc).path = L"C:\\" + std::wstring(258, L'\x6DFA');
    EXPECT_EQ(519u, CurrentFilePath().size());
    editor().document(doc).path = L"C:\\" + std::wstring(258, L'\x6DFA') + L"x";
    EXPECT_EQ("", CurrentFilePath());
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
