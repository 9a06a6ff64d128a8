// Completion while a link is typed: the view's own list, shown from
// SCN_CHARADDED after "file://" and each separator with the entries of the
// folder named so far, and after "@" with bookmark names.
#include "tests/inproc/plugin_fixture.h"
#include "text/remote_path.h"
#include "writing/folder_listing.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const char kZhongWenUtf8[] = "\xE4\xB8\xAD\xE6\x96\x87";   // 中文
const char kZhongWenGbk[] = "\xD6\xD0\xCE\xC4";
const char kHangulUtf8[] = "\xED\x95\x9C";                 // 한, which GBK lacks

std::string Slashed(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

bool SameSettings(const dbl::ListSettings& a, const dbl::ListSettings& b) {
    return a.separator == b.separator && a.typeSeparator == b.typeSeparator && a.ignoreCase == b.ignoreCase &&
           a.caseInsensitiveBehaviour == b.caseInsensitiveBehaviour && a.order == b.order &&
           a.autoHide == b.autoHide && a.chooseSingle == b.chooseSingle;
}

ULONGLONG StoppedClock() { return 1000; }
ULONGLONG clockNow = 0;
// A millisecond passes at each look at the clock.
ULONGLONG SteppingClock() { return clockNow++; }

UINT EveryDriveRemote(const wchar_t*) { return DRIVE_REMOTE; }

}  // namespace

class LinkCompletionTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        folder_ = dbl::TempDir(L"completion");
    }
    void TearDown() override {
        UseFolderReadClock(nullptr);
        UseDriveTypeQuery(nullptr);
        PluginTest::TearDown();
    }
    // `name` in the test folder, holding `text`, current in the main view
    // in `codePage`, the caret at its end.
    int Show(const std::string& text, int codePage = 65001, const std::wstring& name = L"notes.txt") {
        std::wstring path = folder_ + L"\\" + name;
        dbl::WriteFileBytes(path, text);
        int doc = editor().openFile(path, 0);
        editor().document(doc).codePage = codePage;
        editor().setCaret(static_cast<intptr_t>(text.size()));
        editor().clearRecords();
        return doc;
    }
    std::wstring Make(const std::wstring& relative, const std::string& bytes = "x") {
        std::wstring path = folder_ + L"\\" + relative;
        dbl::WriteFileBytes(path, bytes);
        return path;
    }
    void MakeFolder(const std::wstring& relative) { CreateDirectoryW((folder_ + L"\\" + relative).c_str(), nullptr); }
    // The list open in the main view: its items, none when no list is open.
    std::vector<std::string> Listed() {
        const dbl::AutocompletionList& list = editor().list(0);
        return list.active ? list.items : std::vector<std::string>();
    }
    bool EditorListShown() {
        for (const dbl::ListShown& shown : editor().listsShown())
            if (shown.list.byEditor) return true;
        return false;
    }
    std::string Text(int doc) { return editor().document(doc).bytes; }
    std::wstring folder_;
};

// The editor's word completion would list "document" and "dorado" for the
// "d": the plugin's list, shown first, is the one that stays.
TEST_F(LinkCompletionTest, FileSlashSlashListsTheFolderAndAChosenFolderShowsItsEntries) {
    MakeFolder(L"docs");
    MakeFolder(L"docs\\sub");
    Make(L"docs\\plan.txt");
    Make(L"b.txt");
    Make(L"A.txt");
    int doc = Show("document dorado\r\nsee ");
    const dbl::ListSettings before = editor().listSettings(0);

    editor().typeText("file://");
    EXPECT_EQ((std::vector<std::string>{"../", "docs/", "A.txt", "b.txt", "notes.txt"}), Listed());
    ASSERT_FALSE(editor().listsShown().empty());
    EXPECT_EQ(0, editor().listsShown().back().list.lenEntered);

    editor().typeText("d");
    EXPECT_EQ(5u, Listed().size());
    EXPECT_EQ(1, editor().list(0).selected);
    EXPECT_FALSE(EditorListShown());

    ASSERT_TRUE(editor().chooseListItem());
    EXPECT_EQ("document dorado\r\nsee file://docs/", Text(doc));
    EXPECT_EQ((std::vector<std::string>{"../", "sub/", "plan.txt"}), Listed());

    editor().typeText("P");   // without letter case
    EXPECT_EQ(2, editor().list(0).selected);
    ASSERT_TRUE(editor().chooseListItem(true));
    EXPECT_EQ("document dorado\r\nsee file://docs/plan.txt", Text(doc));
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(SameSettings(before, editor().listSettings(0)));
    EXPECT_TRUE(editor().messageBoxes().empty());
}

// Each separator typed inside the path shows the next folder; "../" leads
// up, and a drive path is read as it stands.
TEST_F(LinkCompletionTest, EachSeparatorShowsTheFolderNamedSoFar) {
    MakeFolder(L"docs");
    Make(L"docs\\plan.txt");
    Show("x ");
    MakeFolder(L"docs\\empty");
    editor().typeText("FILE://docs\\");
    EXPECT_EQ((std::vector<std::string>{"../", "empty/", "plan.txt"}), Listed());
    editor().typeText("../docs/");
    EXPECT_EQ((std::vector<std::string>{"../", "empty/", "plan.txt"}), Listed());

    // An empty folder has nothing to offer: the list of the folder before
    // it, which holds its name, is closed.
    editor().typeText("empty/");
    EXPECT_TRUE(Listed().empty());

    std::string absolute = Slashed(dbl::WideToUtf8(folder_));
    editor().typeText(" file://" + absolute + "/docs/");
    EXPECT_EQ((std::vector<std::string>{"../", "empty/", "plan.txt"}), Listed());
    // The root of a drive has no parent.
    editor().typeText(" file://" + absolute.substr(0, 2) + "\\");
    ASSERT_FALSE(Listed().empty());
    EXPECT_NE("../", Listed()[0]);
}

// The written forms: names as they are in the two-slash form, in the view's
// code page, and left out when it lacks a character (or holds "@", which
// would begin the target); escaped in the standard form.
TEST_F(LinkCompletionTest, NamesAreWrittenInTheLinksFormAndTheViewsCodePage) {
    MakeFolder(L"My Notes");
    for (const wchar_t* name : {L"100%.txt", L"a@b.txt", L"plain.txt", L"中文.txt", L"한.txt"}) Make(name);
    std::string absolute = Slashed(dbl::WideToUtf8(folder_));
    ASSERT_EQ(std::string::npos, absolute.find_first_of(" %@")) << absolute;
    const std::string zhongUtf8 = std::string(kZhongWenUtf8) + ".txt", zhongGbk = std::string(kZhongWenGbk) + ".txt";
    const std::string hangul = std::string(kHangulUtf8) + ".txt";
    const struct {
        int codePage;
        bool standard;
        std::vector<std::string> items;
    } cases[] = {
        {65001, false, {"../", "My Notes/", "100%.txt", "notes.txt", "plain.txt", zhongUtf8, hangul}},
        {65001, true, {"../", "My%20Notes/", "100%25.txt", "a%40b.txt", "notes.txt", "plain.txt", zhongUtf8, hangul}},
        {936, false, {"../", "My Notes/", "100%.txt", "notes.txt", "plain.txt", zhongGbk}},
        {936, true,
         {"../", "My%20Notes/", "100%25.txt", "a%40b.txt", "notes.txt", "plain.txt", zhongGbk, "%ED%95%9C.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + (c.standard ? " standard" : " two-slash"));
        Show("x ", c.codePage);
        editor().typeText(c.standard ? "file:///" + absolute + "/" : std::string("file://"));
        EXPECT_EQ(c.items, Listed());
        editor().cancelList();
    }
}

// The folder of 100,000 files beside the test program, which the test
// suite makes first (scripts/make-big-folder.sh).
std::wstring FolderOf100000Files() {
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring path = module;
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"folder-of-100000";
}

// At most 5,000 entries, "../" among them; and what was read once 50 ms
// had passed.
TEST_F(LinkCompletionTest, AHugeFolderListsWhatTheBoundsLetBeRead) {
    const std::wstring big = FolderOf100000Files();
    ASSERT_TRUE(dbl::FileExists(big + L"\\100000.txt") && dbl::FileExists(big + L"\\199999.txt"))
        << "no folder of 100,000 files at " << dbl::WideToUtf8(big) << ": run scripts/make-big-folder.sh";
    const std::string link = "file://" + Slashed(dbl::WideToUtf8(big)) + "/";
    Show("x ");
    UseFolderReadClock(StoppedClock);
    editor().typeText(link);
    std::vector<std::string> items = Listed();
    ASSERT_EQ(5000u, items.size());
    EXPECT_EQ("../", items[0]);
    EXPECT_EQ(4999u, std::count_if(items.begin(), items.end(), [](const std::string& item) {
                  return item.size() == 10 && item.compare(6, 4, ".txt") == 0;
              }));
    editor().cancelList();

    clockNow = 0;
    UseFolderReadClock(SteppingClock);
    editor().typeText(" " + link);
    // The clock is read once at the start and once after each entry: the
    // 50th entry is the one after which 50 ms have passed.
    EXPECT_EQ(51u, Listed().size());
    editor().cancelList();

    UseFolderReadClock(nullptr);
    editor().typeText(" " + link);
    EXPECT_LE(Listed().size(), 5000u);
    EXPECT_FALSE(Listed().empty());
}

// A folder on a share or a remote drive is never read on the editor's
// thread; a folder that is missing, and a document never saved, give no
// list and no box.
TEST_F(LinkCompletionTest, NoListForARemoteOrMissingFolder) {
    MakeFolder(L"docs");
    Make(L"docs\\plan.txt");
    Show("x ");
    UseDriveTypeQuery(EveryDriveRemote);
    editor().typeText("file://docs/");
    EXPECT_TRUE(Listed().empty());
    UseDriveTypeQuery(nullptr);

    editor().typeText(" file://missing/");
    EXPECT_TRUE(Listed().empty());
    editor().typeText(" file:///");   // a drive is still to come
    EXPECT_TRUE(Listed().empty());
    editor().typeText(" file:/");
    EXPECT_TRUE(Listed().empty());

    editor().newUntitled(0);
    editor().typeText("file://");
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(editor().messageBoxes().empty());
}

TEST_F(LinkCompletionTest, TheSwitchOffLeavesTheEditorsWordList) {
    MakeFolder(L"docs");
    dbl::WriteFileBytes(folder_ + L"\\notes.txt", "");
    UseConfiguration("[cfg]\r\nlink_completion=0\r\n");
    Show("dorado &<budget>\r\nsee ");
    editor().typeText("file://");
    EXPECT_TRUE(Listed().empty());
    editor().typeText("d");
    ASSERT_TRUE(editor().list(0).active);
    EXPECT_TRUE(editor().list(0).byEditor);
    EXPECT_EQ((std::vector<std::string>{"dorado"}), Listed());
    editor().cancelList();
    editor().typeText(" @");
    EXPECT_TRUE(Listed().empty());
    for (const dbl::ListShown& shown : editor().listsShown()) EXPECT_TRUE(shown.list.byEditor);
}

namespace {

const char kLiangUtf8[] = "\xE4\xB8\xA4";            // 两
const char kLiangGbk[] = "\xC1\xBD";
const char kHangukUtf8[] = "\xED\x95\x9C\xEA\xB5\xAD";   // 한국

std::string Utf16Bytes(const std::wstring& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (wchar_t c : text) {
        char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

}  // namespace

// After a file link's "@": the bookmarks the target file defines, each once,
// in the panel's order, whatever the file's encoding, written in the view's
// code page (a name it lacks is left out). The editor reads a file by its
// byte-order mark, else as UTF-8 when it is valid, else in the ANSI code page.
TEST_F(LinkCompletionTest, AFileLinksAtListsTheBookmarksOfItsFile) {
    ASSERT_EQ(936u, GetACP());
    MakeFolder(L"docs");
    const std::wstring text = L"&<budget> 1200\r\n&<Alpha>\r\nsee &<两>\r\n&<budget>\r\n&<한국>\r\n&<two words>\r\n";
    const std::string utf8 = dbl::WideToUtf8(text);
    const std::string gbkNames = "&<budget>\r\n&<Alpha>\r\n&<\xC1\xBD>\r\n";
    const std::vector<std::string> inUtf8 = {"Alpha", "budget", kLiangUtf8, kHangukUtf8};
    const std::vector<std::string> inGbk = {"Alpha", "budget", kLiangGbk};
    const struct {
        const char* file;
        std::string bytes;
        int viewCodePage;
        std::vector<std::string> names;
    } cases[] = {
        {"UTF-8", utf8, 65001, inUtf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, 936, inGbk},
        {"UTF-16LE", Utf16Bytes(text, false), 65001, inUtf8},
        {"UTF-16BE", Utf16Bytes(text, true), 936, inGbk},
        {"GBK", gbkNames, 65001, {"Alpha", "budget", kLiangUtf8}},
        {"GBK", gbkNames, 936, inGbk},
        {"larger than 8 MB", utf8 + std::string(8 * 1024 * 1024, ' '), 65001, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " in a view of " + std::to_string(c.viewCodePage));
        Make(L"docs\\plan.txt", c.bytes);
        Show("x ", c.viewCodePage);
        editor().typeText("file://docs/plan.txt@");
        EXPECT_EQ(c.names, Listed());
        editor().cancelList();
    }
}

// No more than 5,000 names: the editor fills its list an item at a time.
TEST_F(LinkCompletionTest, AtMost5000BookmarkNamesAreListed) {
    std::string text;
    for (int i = 0; i < 6000; ++i) text += "&<mark" + std::to_string(100000 + i) + ">\r\n";
    Make(L"marks.txt", text);
    Show("x ");
    editor().typeText("file://marks.txt@");
    std::vector<std::string> items = Listed();
    ASSERT_EQ(5000u, items.size());
    EXPECT_EQ("mark100000", items.front());
    EXPECT_EQ("mark104999", items.back());
}

// The open document, not the file, when a view shows it: its unsaved
// bookmarks count. A document in a tab that is not shown is read from disk.
// Choosing a name writes it.
TEST_F(LinkCompletionTest, TheTargetShownInAViewGivesItsUnsavedBookmarks) {
    MakeFolder(L"docs");
    std::wstring plan = Make(L"docs\\plan.txt", "&<saved>\r\n");
    int notes = Show("x ");
    int shown = editor().openFile(plan, 1);
    editor().setText(shown, "&<unsaved> &<x>\r\n&<budget>\r\n");
    editor().activate(notes, 0);
    editor().setCurrentView(0);
    editor().typeText("file://docs/plan.txt@");
    EXPECT_EQ((std::vector<std::string>{"budget", "unsaved"}), Listed());
    editor().typeText("bu");
    ASSERT_TRUE(editor().chooseListItem());
    EXPECT_EQ("x file://docs/plan.txt@budget", Text(notes));
    EXPECT_TRUE(Listed().empty());

    std::wstring other = Make(L"other.txt", "y");
    editor().openFile(other, 1);   // plan.txt stays open behind it
    editor().setCurrentView(0);
    editor().typeText(" file://docs/plan.txt@");
    EXPECT_EQ((std::vector<std::string>{"saved"}), Listed());
}

// An "@" outside a file link, or after a space behind one, lists the
// current document's own bookmarks; one inside a word of GBK is no "@".
TEST_F(LinkCompletionTest, AnAtOfItsOwnListsTheDocumentsBookmarks) {
    Make(L"plan.txt", "&<elsewhere>\r\n");
    int doc = Show("&<top>\r\n&<end> \xD6\xD0\r\nsee ", 936);
    editor().typeText("@");
    EXPECT_EQ((std::vector<std::string>{"end", "top"}), Listed());
    editor().typeText("t");
    ASSERT_TRUE(editor().chooseListItem());
    EXPECT_EQ("&<top>\r\n&<end> \xD6\xD0\r\nsee @top", Text(doc));
    editor().typeText(" file://plan.txt @");
    EXPECT_EQ((std::vector<std::string>{"end", "top"}), Listed());
    editor().cancelList();
    editor().typeText(" \x81\x40");   // a GBK character whose second byte is "@"
    EXPECT_TRUE(Listed().empty());
}

// The list's settings belong to the view and serve the editor's own lists:
// the plugin's list is made with its own, and the view's come back however
// that list ends, also when it hides itself without a word.
TEST_F(LinkCompletionTest, TheViewsListSettingsComeBackHoweverTheListEnds) {
    MakeFolder(L"docs");
    Show("dorado &<budget>\r\n");
    editor().setWordCompletion(false);   // its list would be chosen at once with these settings
    dbl::ListSettings& settings = editor().listSettings(0);
    settings.autoHide = false;     // as another plugin may have left them
    settings.chooseSingle = true;
    settings.order = SC_ORDER_PERFORMSORT;
    const dbl::ListSettings before = settings;
    const struct {
        const char* what;
        std::function<void(dbl::EditorDouble&)> end;
    } endings[] = {
        {"chosen", [](dbl::EditorDouble& e) {
             e.typeText("no");
             e.chooseListItem();
         }},
        {"cancelled", [](dbl::EditorDouble& e) { e.cancelList(); }},
        {"hidden", [](dbl::EditorDouble& e) { e.typeText("z"); }},
        {"left by the caret", [](dbl::EditorDouble& e) { e.setCaret(0); }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.what);
        editor().setCaret(static_cast<intptr_t>(editor().document(editor().currentDocument()).bytes.size()));
        editor().clearRecords();
        editor().typeText(" file://");
        ASSERT_FALSE(Listed().empty());
        const dbl::ListSettings& made = editor().listsShown().back().settings;
        EXPECT_EQ('\n', made.separator);
        EXPECT_EQ(SC_ORDER_CUSTOM, made.order);
        EXPECT_TRUE(made.ignoreCase);
        EXPECT_TRUE(made.autoHide);
        EXPECT_FALSE(made.chooseSingle);
        ending.end(editor());
        EXPECT_TRUE(Listed().empty());
        EXPECT_TRUE(SameSettings(before, editor().listSettings(0)));
    }
    // Bookmark names are matched in their letter case.
    editor().typeText(" @");
    ASSERT_EQ((std::vector<std::string>{"budget"}), Listed());
    EXPECT_FALSE(editor().listsShown().back().settings.ignoreCase);
}
