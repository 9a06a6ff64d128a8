// Links and history steps on a share or a remote drive: nothing there is
// tested on the editor's thread (a disconnected drive holds the file
// functions for seconds); such a path is taken as a file that exists, and
// the editor answers. The test plays the test folder's drive as a mapped
// network drive through the drive-type query (Wine itself answers
// DRIVE_FIXED for a drive of type "network"), and watches the program's own
// calls of the file functions that ask the disk through its import table.
#include "history/position_history.h"
#include "navigation/pending_jump.h"
#include "navigation/recording_state.h"
#include "tests/inproc/plugin_fixture.h"
#include "text/remote_path.h"

#include <windows.h>

#include <string.h>

#include <string>
#include <vector>

namespace {

const int kStepBack = 0;

// The test program's import slot of a kernel32 function; null when it
// imports none of that name.
void** ImportSlot(const char* function) {
    BYTE* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name; ++d) {
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), "kernel32.dll") != 0) continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

void* Swap(void** slot, void* with) {
    DWORD old = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
    void* was = *slot;
    *slot = with;
    VirtualProtect(slot, sizeof *slot, old, &old);
    return was;
}

std::vector<std::wstring> asked;   // the paths the disk was asked about
typedef DWORD(WINAPI* AttributesFunction)(LPCWSTR);
typedef DWORD(WINAPI* LongPathFunction)(LPCWSTR, LPWSTR, DWORD);
AttributesFunction realAttributes = nullptr;
LongPathFunction realLongPath = nullptr;

DWORD WINAPI WatchedAttributes(LPCWSTR path) {
    asked.push_back(path ? path : L"");
    return realAttributes(path);
}

DWORD WINAPI WatchedLongPath(LPCWSTR path, LPWSTR out, DWORD size) {
    asked.push_back(path ? path : L"");
    return realLongPath(path, out, size);
}

// While it lives, the program's calls of GetFileAttributesW and
// GetLongPathNameW are recorded.
class DiskQuestions {
public:
    DiskQuestions() {
        asked.clear();
        attributes_ = ImportSlot("GetFileAttributesW");
        longPath_ = ImportSlot("GetLongPathNameW");
        EXPECT_NE(nullptr, attributes_);
        EXPECT_NE(nullptr, longPath_);
        if (attributes_) realAttributes = reinterpret_cast<AttributesFunction>(
                             Swap(attributes_, reinterpret_cast<void*>(WatchedAttributes)));
        if (longPath_)
            realLongPath = reinterpret_cast<LongPathFunction>(Swap(longPath_, reinterpret_cast<void*>(WatchedLongPath)));
    }
    ~DiskQuestions() {
        if (attributes_) Swap(attributes_, reinterpret_cast<void*>(realAttributes));
        if (longPath_) Swap(longPath_, reinterpret_cast<void*>(realLongPath));
    }
    // The paths asked about that begin with `prefix` (letters of either case).
    std::vector<std::wstring> Under(const std::wstring& prefix) const {
        std::vector<std::wstring> under;
        for (const std::wstring& path : asked)
            if (_wcsnicmp(path.c_str(), prefix.c_str(), prefix.size()) == 0) under.push_back(path);
        return under;
    }

private:
    void** attributes_ = nullptr;
    void** longPath_ = nullptr;
};

wchar_t remoteLetter = L'C';

UINT PlayedDriveType(const wchar_t* root) {
    return (root[0] | 0x20) == (remoteLetter | 0x20) ? DRIVE_REMOTE : DRIVE_FIXED;
}

class RemoteLinkTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        UseConfiguration("[cfg]\nopen_with_npp=.txt.\n");
        positionHistory = PositionHistory();
        recordingState = RecordingState{};
        PendingJump = PendingJumpRecord{};
        dir_ = dbl::TempDir(L"remote-link");
        CreateDirectoryW((dir_ + L"\\docs").c_str(), nullptr);
        remoteLetter = dir_[0];
    }
    void TearDown() override {
        UseDriveTypeQuery(nullptr);
        KillTimer(editor().view(0), 1200);
        PendingJump = PendingJumpRecord{};
        PluginTest::TearDown();
    }
    int Show(const std::string& bytes) {
        std::wstring path = dir_ + L"\\notes.txt";
        dbl::WriteFileBytes(path, bytes);
        int doc = editor().openFile(path, 0);
        EXPECT_GE(doc, 0);
        editor().setText(doc, bytes);
        editor().activate(doc, 0);
        editor().clearRecords();
        editor().messageBoxes().clear();
        return doc;
    }
    void Click(const std::string& word) {
        const std::string& bytes = editor().document(editor().currentDocument()).bytes;
        size_t at = bytes.find(word);
        ASSERT_NE(std::string::npos, at) << word;
        editor().doubleClick(static_cast<intptr_t>(at + 1));
    }
    std::wstring dir_;
};

}  // namespace

// Measured before: each cut of the sentence was tested, and a missing file
// was offered for creation by the plugin, not the editor.
TEST_F(RemoteLinkTest, ALinkOnARemoteDriveGoesToTheEditorUntested) {
    const struct {
        const char* name;
        std::string line;
        const char* word;
        std::wstring opened;   // below the folder
    } rows[] = {
        {"a sentence: its first end", "see file://docs/plan.txt for details, then more\r\n", "plan", L"docs\\plan.txt"},
        {"a long paragraph", "see file://docs/plan.txt for details, " + std::string(120, 'w') + " " +
                                 std::string(120, 'w') + " " + std::string(120, 'w') + "\r\n",
         "plan", L"docs\\plan.txt"},
        {"a missing file", "see file://docs/new.txt\r\n", "new", L"docs\\new.txt"},
        {"a short name", "see file://docs/PLAN~1.TXT\r\n", "PLAN", L"docs\\PLAN~1.TXT"},
    };
    dbl::WriteFileBytes(dir_ + L"\\docs\\plan.txt", "plan\n");
    for (const auto& row : rows) {
        Show(row.line);
        UseDriveTypeQuery(PlayedDriveType);
        editor().setDoOpenFails(true);   // the editor would answer, or ask, itself
        {
            DiskQuestions disk;
            Click(row.word);
            EXPECT_EQ(std::vector<std::wstring>(), disk.Under(dir_.substr(0, 2))) << row.name;
        }
        editor().setDoOpenFails(false);
        UseDriveTypeQuery(nullptr);
        ASSERT_EQ(1u, editor().doOpenRequests().size()) << row.name;
        EXPECT_EQ(dir_ + L"\\" + row.opened, editor().doOpenRequests()[0]) << row.name;
        EXPECT_TRUE(editor().messageBoxes().empty()) << row.name;
    }
}

// A share is known by its form: no drive is asked about, and nothing tested.
TEST_F(RemoteLinkTest, ALinkInADocumentOnAShareGoesToTheEditorUntested) {
    int doc = Show("see file://docs/new.txt for details\r\n");
    editor().document(doc).path = L"\\\\qsserver\\share\\notes.txt";
    editor().setDoOpenFails(true);
    {
        DiskQuestions disk;
        Click("new");
        EXPECT_EQ(std::vector<std::wstring>(), disk.Under(L"\\\\qsserver"));
        EXPECT_EQ(std::vector<std::wstring>(), disk.Under(L"//qsserver"));
    }
    editor().setDoOpenFails(false);
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(L"\\\\qsserver\\share\\docs\\new.txt", editor().doOpenRequests()[0]);
    EXPECT_TRUE(editor().messageBoxes().empty());
}

// Measured before: the step tested every entry it passed over, and passed
// over a file it found gone.
TEST_F(RemoteLinkTest, AHistoryStepOnARemoteDriveTestsNothingAndGoesToTheEntry) {
    std::wstring paths[3];
    const wchar_t* names[3] = {L"a.txt", L"b.txt", L"c.txt"};
    for (int i = 0; i < 3; ++i) {
        paths[i] = dir_ + L"\\" + names[i];
        dbl::WriteFileBytes(paths[i], std::string(100, 'x'));
        editor().openFile(paths[i]);
        editor().setCaret(5 + 2 * i);
    }
    ASSERT_TRUE(DeleteFileW(paths[1].c_str()));
    editor().clearRecords();
    UseDriveTypeQuery(PlayedDriveType);
    editor().setDoOpenFails(true);
    {
        DiskQuestions disk;
        editor().runCommand(kStepBack);   // over c#9, the caret's place, onto b#7, untested
        EXPECT_EQ(std::vector<std::wstring>(), disk.Under(dir_.substr(0, 2)));
    }
    editor().setDoOpenFails(false);
    UseDriveTypeQuery(nullptr);
    EXPECT_EQ(std::vector<std::wstring>{paths[1]}, editor().doOpenRequests());
    EXPECT_EQ(2, positionHistory.cursor());
    EXPECT_TRUE(editor().messageBoxes().empty());
}
