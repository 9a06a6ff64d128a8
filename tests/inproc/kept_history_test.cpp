// The history kept across restarts: sessions of the linked plugin in the
// double, each ending with the editor's shutdown, over the same folder.
#include "navigation/pending_jump.h"
#include "history/history_file.h"
#include "history/history_store.h"
#include "history/position_history.h"
#include "navigation/recording_state.h"
#include "services/link_markers.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const int kStepBack = 0;
const char kConfiguration[] = "[cfg]\nopen_with_npp=.txt.py.\n";
const std::string kHeader = "Quillstone history 1\r\n";

void RemoveTree(const std::wstring& path) {
    if (!(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) ||
        GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        DeleteFileW(path.c_str());
        return;
    }
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") RemoveTree(path + L"\\" + name);
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}

// The names in the history file's folder that begin with its name.
std::vector<std::wstring> FilesNamedLikeTheHistory() {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((HistoryFilePath() + L"*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileW(find, &found));
    FindClose(find);
    return names;
}

class KeptHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseConfiguration(kConfiguration);
        RemoveTree(HistoryFilePath());
        dir_ = dbl::TempDir(L"inproc-kept-history");
    }
    void TearDown() override {
        editor_.reset();
        RemoveTree(HistoryFilePath());
        RemoveTree(HistoryFilePath() + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp");
        DeleteFileW(InProcessIniPath().c_str());
    }

    // A new editor with the plugin as freshly loaded: its state as at library
    // load, then the editor's loading sequence.
    dbl::EditorDouble& NewSession() {
        editor_.reset();
        positionHistory = PositionHistory();
        recordingState = RecordingState{};
        PendingJump = PendingJumpRecord{};
        ReadConfiguration();
        editor_.reset(new dbl::EditorDouble());
        editor_->attach(LinkedPluginApi());
        return *editor_;
    }

    int OpenSaved(const std::wstring& name) {
        std::wstring path = dir_ + L"\\" + name;
        if (!dbl::FileExists(path)) dbl::WriteFileBytes(path, std::string(200, 'x'));
        return editor_->openFile(path);
    }

    std::string Utf8(const std::wstring& name) { return dbl::WideToUtf8(dir_ + L"\\" + name); }

    void StepAndLand() {
        editor_->runCommand(kStepBack);
        ASSERT_TRUE(JumpIsPending());
        ASSERT_TRUE(editor_->pumpUntil([] { return !JumpIsPending(); }, 5000));
    }
    std::string Place() {
        const dbl::Document& d = editor_->document(editor_->currentDocument());
        return dbl::WideToUtf8(d.path) + "#" + std::to_string(d.caret);
    }

    // A first session that records a.txt 5, a.txt 9 and 中文.txt 7, and shuts down.
    void RecordAndShutDown() {
        NewSession();
        OpenSaved(L"a.txt");
        editor_->setCaret(5);
        editor_->setCaret(9);
        OpenSaved(L"\x4E2D\x6587.txt");
        editor_->setCaret(7);
        editor_->shutDown();
    }
    std::string RecordedText() {
        return kHeader + "5\t" + Utf8(L"a.txt") + "\r\n9\t" + Utf8(L"a.txt") + "\r\n7\t" +
               Utf8(L"\x4E2D\x6587.txt") + "\r\n";
    }

    std::unique_ptr<dbl::EditorDouble> editor_;
    std::wstring dir_;
};

}  // namespace

TEST_F(KeptHistoryTest, ANewSessionStepsBackIntoThePositionsOfTheLastOne) {
    RecordAndShutDown();
    EXPECT_EQ(RecordedText(), dbl::ReadFileBytes(HistoryFilePath()));
    EXPECT_EQ((std::vector<std::wstring>{L"Quillstone-history.txt"}), FilesNamedLikeTheHistory());

    dbl::EditorDouble& editor = NewSession();
    EXPECT_EQ((std::vector<std::string>{Utf8(L"a.txt") + "#5", Utf8(L"a.txt") + "#9",
                                        Utf8(L"\x4E2D\x6587.txt") + "#7"}),
              HistoryRows());
    EXPECT_EQ(0, positionHistory.cursor());
    EXPECT_TRUE(editor.debugLines().empty());   // no diagnostic line for the kept entries

    editor.newUntitled();
    StepAndLand();
    EXPECT_EQ(Utf8(L"\x4E2D\x6587.txt") + "#7", Place());
    StepAndLand();
    EXPECT_EQ(Utf8(L"a.txt") + "#9", Place());
    StepAndLand();
    EXPECT_EQ(Utf8(L"a.txt") + "#5", Place());
    EXPECT_TRUE(editor.messageBoxes().empty());
}

// Measured before: the shutdown's activations of every document recorded
// their carets, and a history kept over them would be full of them.
TEST_F(KeptHistoryTest, PositionsBetweenBeforeShutdownAndShutdownAreNotKept) {
    NewSession();
    OpenSaved(L"a.txt");
    editor_->setCaret(5);
    int b = OpenSaved(L"b.txt");
    editor_->setCaret(7);
    // A cancelled shutdown resumes recording.
    editor_->notify(editor_->mainWindow(), NPPN_BEFORESHUTDOWN);
    editor_->setCaret(11);
    editor_->notify(editor_->mainWindow(), NPPN_CANCELSHUTDOWN);
    editor_->setCaret(13);
    editor_->shutDown([&] {
        editor_->activate(b);
        editor_->setCaret(20);
        editor_->setCaret(30);
    });

    EXPECT_EQ(kHeader + "5\t" + Utf8(L"a.txt") + "\r\n7\t" + Utf8(L"b.txt") + "\r\n13\t" + Utf8(L"b.txt") + "\r\n",
              dbl::ReadFileBytes(HistoryFilePath()));
}

TEST_F(KeptHistoryTest, WithRememberHistoryOffNothingIsReadOrWritten) {
    const std::string planted = kHeader + "3\t" + Utf8(L"a.txt") + "\r\n";
    dbl::WriteFileBytes(HistoryFilePath(), planted);
    UseConfiguration(std::string(kConfiguration) + "remember_history=0\n");
    NewSession();
    EXPECT_FALSE(pluginConfig.rememberHistory);
    EXPECT_EQ(0u, positionHistory.Count());
    OpenSaved(L"a.txt");
    editor_->setCaret(5);
    editor_->shutDown();
    EXPECT_EQ(planted, dbl::ReadFileBytes(HistoryFilePath()));
    EXPECT_EQ((std::vector<std::wstring>{L"Quillstone-history.txt"}), FilesNamedLikeTheHistory());
}

// A folder at the file's name makes the final move fail; a folder at the
// temporary file's name, its creation. Either way the old file, or folder,
// stays as it was, no temporary file is left and nothing is shown.
TEST_F(KeptHistoryTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const std::wstring temporary = HistoryFilePath() + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    const std::string old = kHeader + "3\t" + Utf8(L"old.txt") + "\r\n";
    struct Case {
        const char* what;
        std::wstring folderAt;
    } cases[] = {{"folder at the file", HistoryFilePath()}, {"folder at the temporary file", temporary}};
    for (const Case& c : cases) {
        RemoveTree(HistoryFilePath());
        RemoveTree(temporary);
        ASSERT_TRUE(CreateDirectoryW(c.folderAt.c_str(), nullptr)) << c.what;
        dbl::WriteFileBytes(c.folderAt + L"\\inside.txt", "kept");
        if (c.folderAt != HistoryFilePath()) dbl::WriteFileBytes(HistoryFilePath(), old);

        NewSession();
        OpenSaved(L"a.txt");
        editor_->setCaret(5);
        editor_->shutDown();

        EXPECT_EQ("kept", dbl::ReadFileBytes(c.folderAt + L"\\inside.txt")) << c.what;
        if (c.folderAt == HistoryFilePath()) {
            EXPECT_NE(0u, GetFileAttributesW(HistoryFilePath().c_str()) & FILE_ATTRIBUTE_DIRECTORY) << c.what;
            EXPECT_EQ((std::vector<std::wstring>{L"Quillstone-history.txt"}), FilesNamedLikeTheHistory()) << c.what;
        } else {
            EXPECT_EQ(old, dbl::ReadFileBytes(HistoryFilePath())) << c.what;
        }
        EXPECT_TRUE(editor_->messageBoxes().empty()) << c.what;
        RemoveTree(c.folderAt);
    }
}

// A crash between the write and the move leaves the temporary file behind; a
// later process that gets the same id replaces it and keeps its history.
TEST_F(KeptHistoryTest, AStaleTemporaryFileOfTheSameNameIsReplaced) {
    const std::wstring temporary = HistoryFilePath() + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    dbl::WriteFileBytes(temporary, kHeader + "3\t" + Utf8(L"stale.txt") + "\r\n");
    RecordAndShutDown();
    EXPECT_EQ(RecordedText(), dbl::ReadFileBytes(HistoryFilePath()));
    EXPECT_EQ((std::vector<std::wstring>{L"Quillstone-history.txt"}), FilesNamedLikeTheHistory());
    EXPECT_TRUE(editor_->messageBoxes().empty());
}

// Whatever was planted, nothing is shown, and only good lines become entries.
TEST_F(KeptHistoryTest, APlantedFileOfEachBadKindIsReadAsNoHistoryOrLosesItsBadLines) {
    const std::string good = "5\t" + Utf8(L"a.txt") + "\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        size_t entries;
    } cases[] = {
        {"empty", "", 0},
        {"no header", good, 0},
        {"another header", "Quillstone history 2\r\n" + good, 0},
        {"a byte-order mark", "\xEF\xBB\xBF" + kHeader + good, 0},
        {"over a megabyte", kHeader + good + std::string(kHistoryFileLimit, ' ') + "\r\n", 0},
        {"UTF-16", std::string("\xFF\xFEQ\0u\0", 6), 0},
        {"bad lines", kHeader + "x\tC:\\a.txt\r\n" + good + "99999999999\tC:\\a.txt\r\n1\tnew 1\r\n" + good +
                          "6\tC:\\\xFF.txt\r\n" + good + "7\t" + Utf8(L"a.txt"),
         1},   // the three good lines are one entry: a repeat is not recorded again
        {"good", kHeader + good + "6\t" + Utf8(L"a.txt") + "\r\n", 2},
    };
    for (const Case& c : cases) {
        dbl::WriteFileBytes(HistoryFilePath(), c.bytes);
        NewSession();
        EXPECT_EQ(c.entries, positionHistory.Count()) << c.what;
        EXPECT_TRUE(editor_->messageBoxes().empty()) << c.what;
    }
}

// A restored entry is stepped to like any other; the file may have changed
// meanwhile, and a position past its end lands at the end.
TEST_F(KeptHistoryTest, ARestoredPositionPastTheEndLandsAtTheEnd) {
    dbl::WriteFileBytes(dir_ + L"\\short.txt", "now only 20 bytes...");
    dbl::WriteFileBytes(HistoryFilePath(), kHeader + "5000\t" + Utf8(L"short.txt") + "\r\n12\t" + Utf8(L"short.txt") +
                                               "\r\n");
    dbl::EditorDouble& editor = NewSession();
    editor.newUntitled();
    StepAndLand();
    EXPECT_EQ(Utf8(L"short.txt") + "#12", Place());
    StepAndLand();
    EXPECT_EQ(Utf8(L"short.txt") + "#20", Place());
    EXPECT_TRUE(editor.messageBoxes().empty());
}
