// Opening a link target: resolution, the shortcut twin, the creation
// question, the extension rule, the editor and the shell, through real files
// in a temporary folder.
#include "navigation/pending_jump.h"
#include "config/config.h"
#include "navigation/recording_state.h"
#include "text/document_path.h"
#include "links/link_opener.h"
#include "host/host.h"
#include "text/encoding.h"
#include "text/slashes.h"
#include "tests/inproc/plugin_fixture.h"

#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <string.h>

#include <string>
#include <vector>

namespace {

const wchar_t kNotSaved[] = L"当前文件未保存，请先执行保存操作";
const wchar_t kTooLong[] = L"文件路径过长，无法打开";
const wchar_t kCreateFailed[] = L"文件创建失败";

// The shell's answer under Wine for a file type without association.
const int kNoAssociation = 31;

std::string Slashed(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::wstring Backslashed(std::wstring path) {
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    return path;
}

// The editor's own form of an absolute path without dot parts, in which
// the opener shows, opens and parks every path.
std::string Backslashed(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::wstring MissingText(const std::string& path) { return L"文件 \"" + dbl::AnsiToWide(path) + L"\" 不存在"; }
std::wstring AskCreateText(const std::string& path) { return L"文件 \"" + dbl::AnsiToWide(path) + L"\" 不存在，是否创建？"; }
std::wstring OpenFailedText(const std::string& path, int value) {
    return L"打开文件 \"" + dbl::AnsiToWide(path) + L"\" 失败，返回值=" + std::to_wstring(value);
}

struct Box {
    std::wstring text;
    UINT buttons;
};

// A file type of this prefix opened by a given command, removed again on destruction.
class FileType {
public:
    FileType(const wchar_t* extension, const std::wstring& command) : extension_(extension) {
        progId_ = std::wstring(L"Quillstone.Test") + extension;
        SetDefault(extension_, progId_);
        SetDefault(progId_ + L"\\shell\\open\\command", command);
    }
    ~FileType() {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, extension_.c_str());
        RegDeleteTreeW(HKEY_CLASSES_ROOT, progId_.c_str());
        RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\Classes\\" + extension_).c_str());
        RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\Classes\\" + progId_).c_str());
    }

private:
    // Written to the user's own classes, as on Windows, and through the
    // merged classes root, which is the one Wine's shell reads.
    static void SetDefault(const std::wstring& key, const std::wstring& value) {
        for (int i = 0; i < 2; ++i) {
            HKEY root = i == 0 ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT;
            std::wstring name = i == 0 ? L"Software\\Classes\\" + key : key;
            HKEY handle = nullptr;
            ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(root, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                                     &handle, nullptr));
            RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
            RegCloseKey(handle);
        }
    }
    std::wstring extension_, progId_;
};

std::wstring BesideTestProgram(const wchar_t* name) {
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring path = module;
    return path.substr(0, path.rfind(L'\\') + 1) + name;
}

}  // namespace

class LinkOpenerTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        PendingJump = PendingJumpRecord{};
        recordingState = RecordingState{};
        SetList(".qsdoc.py.");
        folder_ = dbl::TempDir(L"links");
        dir_ = dbl::WideToAnsi(folder_);
        fwd_ = Slashed(dir_);
    }
    void TearDown() override {
        PendingJump = PendingJumpRecord{};
        recordingState = RecordingState{};
        PluginTest::TearDown();
    }

    void SetList(const char* list) {
        strncpy(pluginConfig.openInEditorExtensions, list, sizeof pluginConfig.openInEditorExtensions - 1);
    }
    // The saved document notes.txt in the test folder, current in the main view.
    int OpenNotes() {
        std::wstring path = folder_ + L"\\notes.txt";
        dbl::WriteFileBytes(path, "notes\n");
        return editor().openFile(path, 0);
    }
    // Files (or, ending in "\\", folders) under the test folder.
    void MakeFiles(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            std::wstring path = folder_ + L"\\" + dbl::AnsiToWide(name);
            if (path.back() == L'\\')
                CreateDirectoryW(path.c_str(), nullptr);
            else
                dbl::WriteFileBytes(path, "x");
        }
    }
    std::string Expand(const std::string& text) { return Replace(Replace(text, "{dir}", dir_), "{fwd}", fwd_); }
    static JumpPlace PositionPlace(int32_t position) {
        JumpPlace place;
        place.position = position;
        return place;
    }
    OpenResult Open(const std::string& path, const char* target = "") {
        JumpPlace place;
        place.target = target;
        return OpenLinkTarget(path.c_str(), place);
    }
    void ParkOld() {
        strcpy(PendingJump.pendingTarget, "old");
        strcpy(PendingJump.pendingFile, "C:/old.txt");
    }
    void ExpectBoxes(const std::vector<Box>& boxes, const std::string& label) {
        ASSERT_EQ(boxes.size(), editor().messageBoxes().size()) << label;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const dbl::MessageBoxSeen& seen = editor().messageBoxes()[i];
            EXPECT_EQ(boxes[i].text, seen.text) << label;
            EXPECT_EQ(boxes[i].buttons, seen.buttons) << label;
            EXPECT_EQ(L"提示", seen.caption) << label;
            EXPECT_EQ(editor().mainWindow(), seen.owner) << label;
        }
        EXPECT_EQ(0u, editor().pendingAnswers()) << label;
    }

    std::wstring folder_;
    std::string dir_, fwd_;
};

const OpenResult kNothing = OpenResult::Nothing;
const OpenResult kInEditor = OpenResult::InEditor;
const OpenResult kByShell = OpenResult::ByShell;

struct OpenCase {
    const char* name;
    std::vector<std::string> files;   // made under the test folder first
    bool untitled;                    // the current document was never saved
    const char* list;
    std::string link;                 // {dir}: the folder, {fwd}: the folder with "/"
    std::vector<int> answers;         // the buttons the boxes are answered with
    OpenResult result;
    std::vector<std::string> boxes;   // "missing:P", "ask:P", "failed:P:V", "notsaved", "createfailed"
    std::string openedInEditor;       // the path sent with NPPM_DOOPEN; empty: none
    std::string created;              // a file that must exist afterwards, empty
};

TEST_F(LinkOpenerTest, DecisionTable) {
    const std::string failed31 = ":" + std::to_string(kNoAssociation);
    const OpenCase cases[] = {
        {"absolute, listed", {"a.qsdoc"}, false, ".qsdoc.py.", "{dir}\\a.qsdoc", {}, kInEditor, {}, "{dir}\\a.qsdoc", ""},
        {"relative, listed", {"a.qsdoc"}, false, ".qsdoc.py.", "a.qsdoc", {}, kInEditor, {}, "{fwd}/a.qsdoc", ""},
        {"relative, its own separators kept", {"docs\\", "docs\\plan.qsdoc"}, false, ".qsdoc.", "docs\\plan.qsdoc", {}, kInEditor,
         {}, "{fwd}/docs\\plan.qsdoc", ""},
        {"untitled, relative", {"a.qsdoc"}, true, ".qsdoc.", "a.qsdoc", {IDOK}, kNothing, {"notsaved"}, "", ""},
        {"untitled, absolute", {"a.qsdoc"}, true, ".qsdoc.", "{dir}\\a.qsdoc", {}, kInEditor, {}, "{dir}\\a.qsdoc", ""},
        {"missing file, Yes: created and opened in the editor", {}, false, ".qsdoc.", "new.qsdoc", {IDYES}, kInEditor,
         {"ask:{fwd}/new.qsdoc"}, "{fwd}/new.qsdoc", "new.qsdoc"},
        {"missing file, Yes: created and handed to the shell", {}, false, ".qsdoc.", "new.qsnone", {IDYES, IDOK}, kByShell,
         {"ask:{fwd}/new.qsnone", "failed:{fwd}/new.qsnone" + failed31}, "", "new.qsnone"},
        {"missing file, No", {}, false, ".qsdoc.", "new.qsdoc", {IDNO}, kNothing, {"ask:{fwd}/new.qsdoc"}, "", ""},
        {"dot parts and doubled separators: asked and opened in the editor's form", {"sub\\"}, false, ".qsdoc.",
         "sub/..//./sub/../new.qsdoc", {IDYES}, kInEditor, {"ask:{dir}\\new.qsdoc"}, "{dir}\\new.qsdoc", "new.qsdoc"},
        {"missing folder", {}, false, ".qsdoc.", "nofolder/a.qsdoc", {IDOK}, kNothing, {"missing:{fwd}/nofolder/a.qsdoc"}, "",
         ""},
        {"missing folder, absolute", {}, false, ".qsdoc.", "{dir}\\nofolder\\a.qsdoc", {IDOK}, kNothing,
         {"missing:{dir}\\nofolder\\a.qsdoc"}, "", ""},
        {"shortcut twin goes to the shell", {"b.qsdoc.lnk"}, false, ".qsdoc.", "b.qsdoc", {IDOK}, kByShell,
         {"failed:{fwd}/b.qsdoc.lnk" + failed31}, "", ""},
        {"extension test ignores ASCII letter case", {"c.QSDOC"}, false, ".qsdoc.py.", "c.QSDOC", {}, kInEditor, {},
         "{fwd}/c.QSDOC", ""},
        {"a list in capitals", {"c.qsdoc"}, false, ".QSDOC.", "c.qsdoc", {}, kInEditor, {}, "{fwd}/c.qsdoc", ""},
        {"last listed extension without its dot", {"a.qsdoc"}, false, ".py.qsdoc", "a.qsdoc", {IDOK}, kByShell,
         {"failed:{fwd}/a.qsdoc" + failed31}, "", ""},
        {"unlisted extension", {"a.qsnone"}, false, ".qsdoc.py.", "a.qsnone", {IDOK}, kByShell,
         {"failed:{fwd}/a.qsnone" + failed31}, "", ""},
        {"extension from a dotted folder, listed", {"d.b\\", "d.b\\c"}, false, ".txt.b\\c.", "d.b/c", {}, kInEditor, {},
         "{fwd}/d.b/c", ""},
        {"extension from a dotted folder, unlisted", {"d.b\\", "d.b\\c"}, false, ".qsdoc.", "d.b/c", {IDOK}, kByShell,
         {"failed:{fwd}/d.b/c" + failed31}, "", ""},
        {"extension longer than its field", {"e.qsdocument"}, false, ".qsdocument.", "e.qsdocument", {IDOK}, kByShell,
         {"failed:{fwd}/e.qsdocument" + failed31}, "", ""},
        {"creation fails", {"plain.qsdoc"}, false, ".qsdoc.", "plain.qsdoc/x.qsdoc", {IDYES, IDOK}, kNothing,
         {"ask:{fwd}/plain.qsdoc/x.qsdoc", "createfailed"}, "", ""},
    };
    for (const OpenCase& c : cases) {
        folder_ = dbl::TempDir(L"links");
        dir_ = dbl::WideToAnsi(folder_);
        fwd_ = Slashed(dir_);
        MakeFiles(c.files);
        if (c.untitled)
            editor().newUntitled(0);
        else
            ASSERT_GE(OpenNotes(), 0);
        SetList(c.list);
        ParkOld();
        editor().clearRecords();
        editor().messageBoxes().clear();
        for (int answer : c.answers) editor().queueAnswer(answer);

        // No place: a line or a target would open every file in the editor.
        EXPECT_EQ(c.result, Open(Expand(c.link))) << c.name;

        std::vector<Box> boxes;
        for (const std::string& box : c.boxes) {
            std::string kind = box.substr(0, box.find(':'));
            std::string rest = box.size() > kind.size() ? Backslashed(Expand(box.substr(kind.size() + 1))) : "";
            if (kind == "notsaved") boxes.push_back({kNotSaved, MB_OK});
            if (kind == "createfailed") boxes.push_back({kCreateFailed, MB_OK});
            if (kind == "missing") boxes.push_back({MissingText(rest), MB_OK});
            if (kind == "ask") boxes.push_back({AskCreateText(rest), MB_YESNO});
            if (kind == "failed") {
                size_t colon = rest.rfind(':');
                boxes.push_back({OpenFailedText(rest.substr(0, colon), atoi(rest.c_str() + colon + 1)), MB_OK});
            }
        }
        ExpectBoxes(boxes, c.name);

        if (c.openedInEditor.empty()) {
            EXPECT_TRUE(editor().doOpenRequests().empty()) << c.name;
            // Nothing parked: the older pending jump is left as it was.
            EXPECT_STREQ("old", PendingJump.pendingTarget) << c.name;
            EXPECT_STREQ("C:/old.txt", PendingJump.pendingFile) << c.name;
        } else {
            std::string opened = Backslashed(Expand(c.openedInEditor));
            ASSERT_EQ(1u, editor().doOpenRequests().size()) << c.name;
            EXPECT_EQ(dbl::AnsiToWide(opened), editor().doOpenRequests()[0]) << c.name;
            EXPECT_FALSE(JumpIsPending()) << c.name;
            EXPECT_EQ(Slashed(opened), PendingJump.pendingFile) << c.name;
        }
        if (!c.created.empty()) {
            std::wstring created = folder_ + L"\\" + dbl::AnsiToWide(c.created);
            EXPECT_TRUE(dbl::FileExists(created)) << c.name;
            EXPECT_EQ("", dbl::ReadFileBytes(created)) << c.name;
        }
        if (c.answers.size() == 1 && c.answers[0] == IDNO) {
            EXPECT_FALSE(dbl::FileExists(folder_ + L"\\new.qsdoc")) << c.name;
        }
    }
}

TEST_F(LinkOpenerTest, TheEditorRefusingAListedFileEndsSilently) {
    MakeFiles({"a.qsdoc"});
    ASSERT_GE(OpenNotes(), 0);
    ParkOld();
    editor().setDoOpenFails(true);
    EXPECT_EQ(OpenResult::Nothing, Open("a.qsdoc", "sec"));
    EXPECT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_TRUE(editor().messageBoxes().empty());
    EXPECT_STREQ("old", PendingJump.pendingTarget);
}

TEST_F(LinkOpenerTest, AnEmptyTargetClearsAnOlderPendingJump) {
    MakeFiles({"a.qsdoc"});
    ASSERT_GE(OpenNotes(), 0);
    ParkOld();
    EXPECT_EQ(OpenResult::InEditor, Open("a.qsdoc", ""));
    EXPECT_STREQ("", PendingJump.pendingTarget);
    EXPECT_EQ(fwd_ + "/a.qsdoc", PendingJump.pendingFile);
}

TEST_F(LinkOpenerTest, TheDefaultListOpensTextAndPythonFilesInTheEditor) {
    UseConfiguration("");   // no key
    EXPECT_STREQ(".txt.py.", pluginConfig.openInEditorExtensions);
    MakeFiles({"a.txt", "a.py", "a.qsnone"});
    ASSERT_GE(OpenNotes(), 0);
    EXPECT_EQ(OpenResult::InEditor, Open("a.txt", "budget"));
    EXPECT_STREQ("budget", PendingJump.pendingTarget);
    EXPECT_EQ(OpenResult::InEditor, Open("a.py"));
    editor().queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::ByShell, Open("a.qsnone"));
    ExpectBoxes({{OpenFailedText(dir_ + "\\a.qsnone", kNoAssociation), MB_OK}}, "default list");
    ASSERT_EQ(2u, editor().doOpenRequests().size());
    EXPECT_EQ(dbl::AnsiToWide(dir_ + "\\a.py"), editor().doOpenRequests()[1]);
}

// A line, a column or a target means something only in the editor; the
// shell's program would drop it. A folder and a shortcut twin still go to
// the shell, which is what they are for.
TEST_F(LinkOpenerTest, ALineOrATargetOpensInTheEditorWhateverTheList) {
    SetList(".qsdoc.");
    MakeFiles({"main.c", "gone.c.lnk"});
    ASSERT_GE(OpenNotes(), 0);
    const struct {
        const char* name;
        JumpPlace place;
    } rows[] = {
        {"a line and a column", {"", {120, 7}, -1}},
        {"a line", {"", {3, 0}, -1}},
        {"a bookmark", {"budget", {0, 0}, -1}},
        {"a position", {"##12", {0, 0}, -1}},
    };
    for (const auto& row : rows) {
        editor().clearRecords();
        EXPECT_EQ(OpenResult::InEditor, OpenLinkTarget((fwd_ + "/main.c").c_str(), row.place)) << row.name;
        ASSERT_EQ(1u, editor().doOpenRequests().size()) << row.name;
        EXPECT_EQ(dbl::AnsiToWide(dir_ + "\\main.c"), editor().doOpenRequests()[0]) << row.name;
        EXPECT_TRUE(JumpIsPending()) << row.name;
        EXPECT_TRUE(editor().messageBoxes().empty()) << row.name;
    }
    // Without a place the list decides; a shortcut twin goes to the shell
    // whatever the place.
    const struct {
        const char* name;
        JumpPlace place;
        std::string path;
        std::string handed;
    } shell[] = {
        {"no place", JumpPlace(), "main.c", "main.c"},
        {"a shortcut twin", rows[0].place, "gone.c", "gone.c.lnk"},
        {"a shortcut twin and a target", rows[2].place, "gone.c", "gone.c.lnk"},
    };
    for (const auto& row : shell) {
        editor().clearRecords();
        editor().messageBoxes().clear();
        ParkOld();
        editor().queueAnswer(IDOK);
        EXPECT_EQ(OpenResult::ByShell, OpenLinkTarget((fwd_ + "/" + row.path).c_str(), row.place)) << row.name;
        ExpectBoxes({{OpenFailedText(dir_ + "\\" + row.handed, kNoAssociation), MB_OK}}, row.name);
        EXPECT_TRUE(editor().doOpenRequests().empty()) << row.name;
        EXPECT_STREQ("old", PendingJump.pendingTarget) << row.name;
    }
}

// A history step names a file that was open in the editor when it was
// recorded: it opens there whatever its extension, so that an unlisted
// script is never run by the shell.
TEST_F(LinkOpenerTest, AHistoryStepOpensInsideTheEditorWhateverTheList) {
    SetList(".py.");
    MakeFiles({"run.bat", "notes.txt", "x.qsnone", "sub\\"});
    ASSERT_GE(OpenNotes(), 0);
    for (const char* name : {"run.bat", "x.qsnone", "notes.txt"}) {
        editor().clearRecords();
        EXPECT_EQ(OpenResult::InEditor, OpenLinkTarget((dir_ + "\\" + name).c_str(), PositionPlace(3), OpenRule::InsideEditor))
            << name;
        ASSERT_EQ(1u, editor().doOpenRequests().size()) << name;
        EXPECT_EQ(dbl::AnsiToWide(dir_ + "\\" + name), editor().doOpenRequests()[0]) << name;
        EXPECT_EQ(3, PendingPosition()) << name;
        EXPECT_EQ(fwd_ + "/" + name, PendingJump.pendingFile) << name;
        EXPECT_TRUE(editor().messageBoxes().empty()) << name;
    }

    // A file deleted since, or its folder too, or a folder now standing at
    // its path: a history step passes over such entries, and one that went
    // missing just now ends silently; no file is offered for creation and
    // nothing goes to the shell.
    for (const std::string& gone : {dir_ + "\\gone.bat", dir_ + "\\lost\\a.bat", dir_ + "\\sub"}) {
        editor().clearRecords();
        EXPECT_EQ(OpenResult::Nothing, OpenLinkTarget(gone.c_str(), PositionPlace(4), OpenRule::InsideEditor)) << gone;
        EXPECT_TRUE(editor().messageBoxes().empty()) << gone;
        EXPECT_TRUE(editor().doOpenRequests().empty()) << gone;
    }
    EXPECT_FALSE(dbl::FileExists(dbl::AnsiToWide(dir_ + "\\gone.bat")));

    // An editor that refuses the file ends silently.
    editor().clearRecords();
    ParkOld();
    editor().setDoOpenFails(true);
    EXPECT_EQ(OpenResult::Nothing, OpenLinkTarget((dir_ + "\\run.bat").c_str(), PositionPlace(4), OpenRule::InsideEditor));
    EXPECT_TRUE(editor().messageBoxes().empty());
    EXPECT_STREQ("old", PendingJump.pendingTarget);
}

// Document text can make a path of about 1000 bytes. A path beyond the bound
// is refused whole, never cut into the name of another file.
TEST_F(LinkOpenerTest, APathTooLongForItsFieldIsRefusedWithANotice) {
    ASSERT_GE(OpenNotes(), 0);
    ParkOld();
    const std::string longest(993, 'p');   // the longest path the link windows allow
    const std::string cases[] = {longest, "C:/" + longest.substr(3), "C:/" + std::string(509, 'a')};
    for (const std::string& path : cases) {
        editor().messageBoxes().clear();
        editor().queueAnswer(IDOK);
        EXPECT_EQ(OpenResult::Nothing, Open(path, "sec")) << path.size();
        ExpectBoxes({{kTooLong, MB_OK}}, "too long");
    }
    EXPECT_TRUE(editor().doOpenRequests().empty());
    EXPECT_STREQ("old", PendingJump.pendingTarget);
    // Nothing was created either: there is no file of the folder but notes.txt.
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder_ + L"\\*").c_str(), &found);
    int files = 0;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++files;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    EXPECT_EQ(1, files);
}

// The bound is 258 UTF-16 units of the resolved path for the editor, which
// refuses 259 and more, and 259 for the shell, whatever the UTF-8 length.
// Wine opens longer paths than Windows does, so the files exist: a longer
// one is refused before any file function could reach it.
TEST_F(LinkOpenerTest, TheResolvedPathIsBoundAt258UnitsForTheEditorAnd259ForTheShell) {
    ASSERT_GE(OpenNotes(), 0);
    const std::string link = "a.qsdoc";
    const size_t units = dbl::AnsiToWide(fwd_).size() + 1 + 1 + link.size();   // "/", the folder, "/", the link
    ASSERT_LT(units, 258u);
    const std::wstring name(258 - units, L'\x6DFA');   // 淺: one unit, three UTF-8 bytes
    const std::wstring folder = folder_ + L"\\" + name;
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    for (const wchar_t* file : {L"a.qsdoc", L"ab.qsdoc", L"a.qsdocx", L"ab.qsdocx"})
        dbl::WriteFileBytes(folder + L"\\" + file, "x");
    ASSERT_TRUE(dbl::FileExists(folder + L"\\ab.qsdocx"));
    const std::string base = fwd_ + "/" + dbl::WideToUtf8(name) + "/";
    const std::wstring shown = dbl::Utf8ToWide(Backslashed(base));

    EXPECT_EQ(OpenResult::InEditor, Open(base + link, "sec"));
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(258u, editor().doOpenRequests()[0].size());
    EXPECT_EQ(shown + L"a.qsdoc", editor().doOpenRequests()[0]);
    EXPECT_TRUE(editor().messageBoxes().empty());

    // 259 units: refused for the editor, handed whole to the shell.
    ParkOld();
    editor().queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::Nothing, Open(base + "ab.qsdoc", "sec"));
    ExpectBoxes({{kTooLong, MB_OK}}, "259 units, listed");
    editor().messageBoxes().clear();
    editor().queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::ByShell, Open(base + "a.qsdocx"));
    // Wine's shell itself stops short of the bound: it answers 2, not found.
    ExpectBoxes({{L"打开文件 \"" + shown + L"a.qsdocx\" 失败，返回值=2", MB_OK}}, "259 units, unlisted");
    editor().messageBoxes().clear();
    editor().queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::Nothing, Open(base + "ab.qsdocx", "sec"));
    ExpectBoxes({{kTooLong, MB_OK}}, "260 units");
    EXPECT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_STREQ("old", PendingJump.pendingTarget);

    // A missing file of 258 units is named whole in its question; nothing the
    // editor would refuse is offered for creation.
    editor().messageBoxes().clear();
    editor().queueAnswer(IDNO);
    EXPECT_EQ(OpenResult::Nothing, Open(base + "b.qsdoc"));
    ExpectBoxes({{L"文件 \"" + shown + L"b.qsdoc\" 不存在，是否创建？", MB_YESNO}}, "258 units");
    editor().messageBoxes().clear();
    editor().queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::Nothing, Open(base + "bb.qsdoc"));
    ExpectBoxes({{kTooLong, MB_OK}}, "259 units, missing");
    EXPECT_FALSE(dbl::FileExists(folder + L"\\bb.qsdoc"));
}

TEST_F(LinkOpenerTest, AFolderTooDeepForTheBoundRefusesRelativePathsOnly) {
    int doc = OpenNotes();
    ASSERT_GE(doc, 0);
    MakeFiles({"a.qsdoc"});
    // 300 characters: the folder alone is beyond the 259 units of a path.
    std::wstring deep = L"C:\\" + std::wstring(300, L'\x6DFA') + L"\\notes.txt";
    editor().document(doc).path = deep;
    editor().queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::Nothing, Open("a.qsdoc"));
    ExpectBoxes({{kTooLong, MB_OK}}, "deep folder");
    editor().messageBoxes().clear();
    EXPECT_EQ(OpenResult::InEditor, Open(dir_ + "\\a.qsdoc"));
    EXPECT_TRUE(editor().messageBoxes().empty());
}

// 淺 is "\x9C\x5C" in code page 936: its trail byte is a backslash. The
// folder the editor reports reaches the path as UTF-8 (E6 B7 BA), where it
// is no backslash; turning it into "/" would make it another folder.
TEST_F(LinkOpenerTest, AFolderNameWithABackslashTrailByteIsKept) {
    const std::string name = "\xE6\xB7\xBA";
    const std::wstring wide = L"\x6DFA";
    ASSERT_TRUE(CreateDirectoryW((folder_ + L"\\" + wide).c_str(), nullptr));
    dbl::WriteFileBytes(folder_ + L"\\" + wide + L"\\a.qsdoc", "x");
    std::wstring notes = folder_ + L"\\" + wide + L"\\notes.txt";
    dbl::WriteFileBytes(notes, "notes\n");
    ASSERT_GE(editor().openFile(notes, 0), 0);

    EXPECT_EQ(OpenResult::InEditor, Open("a.qsdoc", "sec"));
    std::string resolved = fwd_ + "/" + name + "/a.qsdoc";
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(dbl::Utf8ToWide(Backslashed(resolved)), editor().doOpenRequests()[0]);
    EXPECT_EQ(resolved, PendingJump.pendingFile);
    // The pending jump compares it with the current path in the same form.
    EXPECT_EQ(PendingJump.pendingFile, ToForwardSlashesCopy(CurrentFilePath().c_str()));

    // A missing file is offered, and created, in that same folder.
    editor().queueAnswer(IDYES);
    EXPECT_EQ(OpenResult::InEditor, Open("b.qsdoc"));
    ExpectBoxes({{L"文件 \"" + dbl::Utf8ToWide(dir_ + "\\" + name + "\\b.qsdoc") + L"\" 不存在，是否创建？", MB_YESNO}},
                "trail byte");
    EXPECT_TRUE(dbl::FileExists(folder_ + L"\\" + wide + L"\\b.qsdoc"));
}

class LinkShellTest : public LinkOpenerTest {
protected:
    void SetUp() override {
        LinkOpenerTest::SetUp();
        log_ = folder_ + L"\\recorder.log";
        // File types of this process alone: other test programs share the prefix.
        recorded_ = ".qsr" + std::to_string(GetCurrentProcessId());
        denied_ = ".qsd" + std::to_string(GetCurrentProcessId());
        recorder_ = BesideTestProgram(L"recorder.exe");
        ASSERT_TRUE(dbl::FileExists(recorder_));
        ASSERT_GE(OpenNotes(), 0);
    }
    std::wstring RecorderCommand() { return L"\"" + recorder_ + L"\" \"" + log_ + L"\" \"%1\""; }
    std::string WaitForLog() {
        editor().pumpUntil([&] { return !dbl::ReadFileBytes(log_).empty(); }, 10000);
        return dbl::ReadFileBytes(log_);
    }
    std::wstring log_, recorder_;
    std::string recorded_, denied_;
};

TEST_F(LinkShellTest, ARegisteredFileTypeIsReallyLaunchedAndParksNothing) {
    FileType type(dbl::AnsiToWide(recorded_).c_str(), RecorderCommand());
    MakeFiles({"r" + recorded_});
    ParkOld();
    EXPECT_EQ(OpenResult::ByShell, Open("r" + recorded_));
    EXPECT_EQ(dbl::WideToUtf8(Backslashed(dbl::AnsiToWide(fwd_ + "/r" + recorded_))) + "\n", WaitForLog());
    EXPECT_TRUE(editor().messageBoxes().empty());
    EXPECT_TRUE(editor().doOpenRequests().empty());
    EXPECT_STREQ("old", PendingJump.pendingTarget);
    EXPECT_STREQ("C:/old.txt", PendingJump.pendingFile);
}

TEST_F(LinkShellTest, AShortcutTwinIsHandedToTheShellWhichOpensItsTarget) {
    FileType type(dbl::AnsiToWide(recorded_).c_str(), RecorderCommand());
    MakeFiles({"r" + recorded_});
    HRESULT com = CoInitialize(nullptr);
    ASSERT_TRUE(SUCCEEDED(com));
    IShellLinkW* link = nullptr;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(&link)));
    link->SetPath((folder_ + L"\\r" + dbl::AnsiToWide(recorded_)).c_str());
    IPersistFile* file = nullptr;
    link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    ASSERT_EQ(S_OK, file->Save((folder_ + L"\\t.txt.lnk").c_str(), TRUE));
    file->Release();
    link->Release();

    SetList(".txt.");
    EXPECT_EQ(OpenResult::ByShell, Open("t.txt", "sec"));   // t.txt is missing: its shortcut goes to the shell
    EXPECT_EQ(dbl::WideToUtf8(folder_ + L"\\r" + dbl::AnsiToWide(recorded_)) + "\n", WaitForLog());
    EXPECT_TRUE(editor().messageBoxes().empty());
    EXPECT_TRUE(editor().doOpenRequests().empty());

    // A history step into the deleted t.txt launches nothing: a step only
    // returns to a place in a document, and the shortcut is none.
    DeleteFileW(log_.c_str());
    EXPECT_EQ(OpenResult::Nothing, OpenLinkTarget((dir_ + "\\t.txt").c_str(), PositionPlace(5), OpenRule::InsideEditor));
    editor().pump(500);
    EXPECT_FALSE(dbl::FileExists(log_));
    EXPECT_TRUE(editor().messageBoxes().empty());
    EXPECT_TRUE(editor().doOpenRequests().empty());
    CoUninitialize();
}

// A type whose program is a folder makes the shell answer 5, access denied:
// the file is then tried in the editor.
TEST_F(LinkShellTest, AccessDeniedTriesTheEditor) {
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    FileType type(dbl::AnsiToWide(denied_).c_str(), L"\"" + std::wstring(windows) + L"\" \"%1\"");
    MakeFiles({"f" + denied_});
    ParkOld();
    EXPECT_EQ(OpenResult::InEditor, Open("f" + denied_));
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(dbl::AnsiToWide(dir_ + "\\f" + denied_), editor().doOpenRequests()[0]);
    EXPECT_FALSE(JumpIsPending());   // the older jump is cancelled
    EXPECT_EQ(fwd_ + "/f" + denied_, PendingJump.pendingFile);
    EXPECT_TRUE(editor().messageBoxes().empty());

    // When the editor refuses it too, the shell's value is reported.
    ParkOld();
    editor().setDoOpenFails(true);
    editor().queueAnswer(IDOK);
    EXPECT_EQ(OpenResult::ByShell, Open("f" + denied_));
    ExpectBoxes({{OpenFailedText(dir_ + "\\f" + denied_, 5), MB_OK}}, "access denied");
    EXPECT_STREQ("old", PendingJump.pendingTarget);
}

namespace {

struct ForeignName {
    const char* label;
    std::wstring name;
};

// Names that no single ANSI code page holds whole.
const ForeignName kForeignNames[] = {
    {"Korean", L"\xD55C\xAE00"},              // 한글
    {"emoji", L"\xD83D\xDE00"},
    {"Polish", L"\x0141\x00F3" L"d\x017A"},   // Łódź
    {"Chinese", L"\x4E2D\x6587"},             // 中文
};

}  // namespace

// Such names reach the file system as written, whatever the ANSI code page.
class CodepageLinkNamesTest : public LinkShellTest {
protected:
    void SetUp() override {
        LinkShellTest::SetUp();
        SetList(".txt.");
    }
    std::wstring Resolved(const std::wstring& file) { return dbl::Utf8ToWide(dir_) + L"\\" + file; }
    void Clear() {
        editor().clearRecords();
        editor().messageBoxes().clear();
    }
};

TEST_F(CodepageLinkNamesTest, AnExistingFileOpensInTheEditor) {
    for (const ForeignName& n : kForeignNames) {
        const std::wstring file = n.name + L".txt";
        dbl::WriteFileBytes(folder_ + L"\\" + file, "x");
        Clear();
        EXPECT_EQ(OpenResult::InEditor, Open(dbl::WideToUtf8(file), "sec")) << n.label;
        ASSERT_EQ(1u, editor().doOpenRequests().size()) << n.label;
        EXPECT_EQ(Resolved(file), editor().doOpenRequests()[0]) << n.label;
        EXPECT_EQ(fwd_ + "/" + dbl::WideToUtf8(file), PendingJump.pendingFile) << n.label;
        EXPECT_TRUE(editor().messageBoxes().empty()) << n.label;
    }
}

TEST_F(CodepageLinkNamesTest, AMissingFileIsCreatedUnderItsOwnName) {
    for (const ForeignName& n : kForeignNames) {
        const std::wstring file = n.name + L".txt";
        Clear();
        editor().queueAnswer(IDYES);
        EXPECT_EQ(OpenResult::InEditor, Open(dbl::WideToUtf8(file), "sec")) << n.label;
        ExpectBoxes({{L"文件 \"" + Resolved(file) + L"\" 不存在，是否创建？", MB_YESNO}}, n.label);
        EXPECT_TRUE(dbl::FileExists(folder_ + L"\\" + file)) << n.label;
        ASSERT_EQ(1u, editor().doOpenRequests().size()) << n.label;
        EXPECT_EQ(Resolved(file), editor().doOpenRequests()[0]) << n.label;
    }
}

TEST_F(CodepageLinkNamesTest, TheShellGetsTheFileUnderItsOwnName) {
    FileType type(dbl::AnsiToWide(recorded_).c_str(), RecorderCommand());
    for (const ForeignName& n : kForeignNames) {
        const std::wstring file = n.name + dbl::AnsiToWide(recorded_);
        dbl::WriteFileBytes(folder_ + L"\\" + file, "x");
        DeleteFileW(log_.c_str());
        Clear();
        EXPECT_EQ(OpenResult::ByShell, Open(dbl::WideToUtf8(file))) << n.label;
        EXPECT_EQ(dbl::WideToUtf8(folder_ + L"\\" + file) + "\n", WaitForLog()) << n.label;
        EXPECT_TRUE(editor().messageBoxes().empty()) << n.label;
    }
}

// Through best fit, code page 1252 would turn Łódź.txt into Lódz.txt. That
// file exists here, and is neither opened nor counted as the missing one.
TEST_F(CodepageLinkNamesTest, ALookAlikeNeverStandsInForTheFile) {
    const std::wstring lookAlike = folder_ + L"\\L\x00F3" L"dz.txt";
    dbl::WriteFileBytes(lookAlike, "look-alike");
    const std::wstring file = L"\x0141\x00F3" L"d\x017A.txt";
    Clear();
    editor().queueAnswer(IDNO);
    EXPECT_EQ(OpenResult::Nothing, Open(dbl::WideToUtf8(file), "sec"));
    ExpectBoxes({{L"文件 \"" + Resolved(file) + L"\" 不存在，是否创建？", MB_YESNO}}, "look-alike");
    EXPECT_TRUE(editor().doOpenRequests().empty());
    EXPECT_FALSE(dbl::FileExists(folder_ + L"\\" + file));
    EXPECT_EQ("look-alike", dbl::ReadFileBytes(lookAlike));
}
