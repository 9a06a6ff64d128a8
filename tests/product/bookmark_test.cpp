// Bookmarks through the built DLL: a file link with a bookmark target jumps
// once the file is current, a bookmark link jumps in place, and the panel
// lists the bookmarks of the document that became current.
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const UINT_PTR kPendingJumpTimer = 1200;
const int kListBox = 1003;

const char kNotes[] = "see file://docs/plan.txt@budget\r\n";
const char kPlan[] = "plan\r\nintro text\r\n&<budget> 1200 yuan\r\n@budget again\r\n";

// The list view's own reading: its count and the text of each line.
std::vector<std::wstring> ListLines(HWND dialog) {
    HWND list = GetDlgItem(dialog, kListBox);
    std::vector<std::wstring> lines;
    LRESULT count = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[300] = {};
        LVITEMW item = {};
        item.pszText = text;
        item.cchTextMax = 300;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        lines.push_back(text);
    }
    return lines;
}

// The list view's report of a double-click on line `index`.
void DoubleClick(HWND dialog, int index) {
    HWND list = GetDlgItem(dialog, kListBox);
    NMITEMACTIVATE click = {};
    click.hdr.hwndFrom = list;
    click.hdr.idFrom = kListBox;
    click.hdr.code = NM_DBLCLK;
    click.iItem = index;
    SendMessageW(dialog, WM_NOTIFY, kListBox, reinterpret_cast<LPARAM>(&click));
}

class BookmarkProductTest : public ::testing::Test {
protected:
    void Load(const std::string& ini = std::string()) {
        root_ = dbl::TempDir(L"product-bookmarks");
        dll_ = InstallPluginCopy(root_, ini);
        ASSERT_TRUE(editor_.loadDll(dll_));
        work_ = root_ + L"\\work";
        CreateDirectoryW(work_.c_str(), nullptr);
        CreateDirectoryW((work_ + L"\\docs").c_str(), nullptr);
        dbl::WriteFileBytes(work_ + L"\\notes.txt", kNotes);
        dbl::WriteFileBytes(work_ + L"\\docs\\plan.txt", kPlan);
    }
    std::pair<intptr_t, intptr_t> Selection(int doc) {
        return {editor_.document(doc).anchor, editor_.document(doc).caret};
    }
    dbl::EditorDouble editor_;
    std::wstring root_, dll_, work_;
};

}  // namespace

// The typical event: "budget" double-clicked at the end of the link opens
// docs/plan.txt, and a later tick of timer 1200 selects the line holding
// &<budget> and stops.
TEST_F(BookmarkProductTest, AFileLinkWithABookmarkLandsOnItsLine) {
    Load("[cfg]\r\nopen_with_npp=\".txt.py.\"\r\n");
    int notes = editor_.openFile(work_ + L"\\notes.txt");
    ASSERT_GE(notes, 0);
    editor_.document(notes).codePage = 936;
    std::string text = kNotes;
    editor_.doubleClick(static_cast<intptr_t>(text.find("budget")) + 2);

    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    int plan = editor_.findDocument(work_ + L"\\docs\\plan.txt");
    ASSERT_GE(plan, 0);
    ASSERT_EQ(plan, editor_.currentDocument());
    const std::pair<intptr_t, intptr_t> budgetLine(18, 39);   // "&<budget> 1200 yuan\r\n"
    ASSERT_TRUE(editor_.pumpUntil([&] { return Selection(plan) == budgetLine; }, 5000));
    // Stopped on that tick: there is no timer left to stop.
    EXPECT_FALSE(StopPluginTimer(editor_, kPendingJumpTimer));
}

// In code page 936: the folder 東京 ends in 0x7C ("|") and the target 園區
// holds 0x40 ("@") as the second byte of 園. Neither is syntax: the link
// opens 東京/plan.txt and lands on &<園區>, and a bookmark link to 園區 in that
// file jumps to the same line rather than to &<區>.
TEST_F(BookmarkProductTest, GbkCharactersWithSyntaxSecondBytesStayWhole) {
    Load("[cfg]\r\nopen_with_npp=\".txt.\"\r\n");
    const std::string east = "\x96\x7C", capital = "\xBE\xA9", garden = "\x88\x40", area = "\x85\x5E";
    const std::wstring folder = work_ + L"\\\x6771\x4EAC";   // 東京
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::string plan = "plan\r\n&<" + area + ">\r\n&<" + garden + area + ">\r\nsee @" + garden + area + "\r\n";
    dbl::WriteFileBytes(folder + L"\\plan.txt", plan);
    const std::string link = "file://" + east + capital + "/plan.txt@" + garden + area;
    dbl::WriteFileBytes(work_ + L"\\gbk.txt", link);
    editor_.setNewDocumentCodePage(936);
    int notes = editor_.openFile(work_ + L"\\gbk.txt");
    ASSERT_GE(notes, 0);
    editor_.doubleClick(static_cast<intptr_t>(link.size()));

    ASSERT_EQ(1u, editor_.doOpenRequests().size());
    EXPECT_EQ(folder + L"\\plan.txt", editor_.doOpenRequests()[0]);
    int opened = editor_.findDocument(folder + L"\\plan.txt");
    ASSERT_GE(opened, 0);
    const std::pair<intptr_t, intptr_t> gardenLine(13, 22);   // "&<園區>\r\n"
    ASSERT_TRUE(editor_.pumpUntil([&] { return Selection(opened) == gardenLine; }, 5000));

    editor_.setCaret(0);
    editor_.doubleClick(static_cast<intptr_t>(plan.find("see @")) + 7);
    EXPECT_EQ(gardenLine, Selection(opened));
}

TEST_F(BookmarkProductTest, ABookmarkLinkJumpsWithinTheDocument) {
    Load();
    int plan = editor_.openFile(work_ + L"\\docs\\plan.txt");
    ASSERT_GE(plan, 0);
    std::string text = kPlan;
    editor_.doubleClick(static_cast<intptr_t>(text.find("@budget")) + 3);
    EXPECT_EQ((std::pair<intptr_t, intptr_t>(18, 39)), Selection(plan));
    EXPECT_TRUE(editor_.doOpenRequests().empty());
}

TEST_F(BookmarkProductTest, ThePanelListsTheBookmarksOfTheCurrentDocument) {
    Load("[cfg]\r\nauto_refresh_mark_view=1\r\n");
    editor_.runCommand(6);
    ASSERT_EQ(1u, editor_.dockingRegistrations().size());
    const dbl::DockingRegistration& reg = editor_.dockingRegistrations()[0];
    EXPECT_EQ(L"Quillstone.dll", reg.moduleName);
    EXPECT_EQ(L"Quillstone", reg.name);
    EXPECT_EQ(6, reg.data.dlgID);
    EXPECT_EQ(0x10000001u, reg.data.uMask);
    HWND dialog = reg.data.hClient;
    ASSERT_TRUE(IsWindow(dialog));
    EXPECT_EQ((std::vector<HWND>{dialog}), editor_.shownDialogs());

    int plan = editor_.openFile(work_ + L"\\docs\\plan.txt");
    ASSERT_GE(plan, 0);
    EXPECT_EQ((std::vector<std::wstring>{L"budget"}), ListLines(dialog));

    editor_.setCaret(0);
    DoubleClick(dialog, 0);
    EXPECT_EQ((std::pair<intptr_t, intptr_t>(18, 39)), Selection(plan));
}

// Opened on a document with bookmarks, the panel lists them at once, also
// without automatic refresh; at the width the editor first docks it, every
// control is inside it and none covers another.
TEST_F(BookmarkProductTest, ThePanelOpensFilledAndFitsItsFirstWidth) {
    Load("[cfg]\r\nauto_refresh_mark_view=0\r\n");
    ASSERT_GE(editor_.openFile(work_ + L"\\docs\\plan.txt"), 0);
    editor_.runCommand(6);
    ASSERT_EQ(1u, editor_.dockingRegistrations().size());
    HWND dialog = editor_.dockingRegistrations()[0].data.hClient;
    EXPECT_EQ((std::vector<std::wstring>{L"budget"}), ListLines(dialog));

    RECT frame = {0, 0, 200, 400};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    editor_.pump(0);   // the panel places its controls once the sizes queued with this one are done
    const int visible[] = {1002, 1003, 1006, 1007, 1008};
    std::vector<RECT> rects;
    for (int id : visible) {
        RECT rect = {};
        GetWindowRect(GetDlgItem(dialog, id), &rect);
        MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= 200 && rect.bottom <= 400) << id;
        rects.push_back(rect);
    }
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t k = i + 1; k < rects.size(); ++k) {
            RECT both = {};
            EXPECT_FALSE(IntersectRect(&both, &rects[i], &rects[k])) << visible[i] << " and " << visible[k];
        }
}

// A bookmark link whose definition lies inside a collapsed section unfolds
// it, and the panel lists all 150 definitions of a document.
TEST_F(BookmarkProductTest, AJumpUnfoldsAndThePanelListsEveryBookmark) {
    Load();
    std::string text = "see @b120\nsection\n";
    for (int i = 0; i < 150; ++i) text += "&<b" + std::to_string(i) + ">\n";
    dbl::WriteFileBytes(work_ + L"\\many.txt", text);
    int doc = editor_.openFile(work_ + L"\\many.txt");
    ASSERT_GE(doc, 0);
    const UINT SCI_SETFOLDLEVEL = 2222, SCI_GETLINEVISIBLE = 2228, SCI_FOLDLINE = 2237;
    HWND view = editor_.view(0);
    SendMessageW(view, SCI_SETFOLDLEVEL, 1, dbl::kFoldLevelBase | dbl::kFoldLevelHeaderFlag);
    for (int line = 2; line < 152; ++line) SendMessageW(view, SCI_SETFOLDLEVEL, static_cast<WPARAM>(line), dbl::kFoldLevelBase + 1);
    SendMessageW(view, SCI_FOLDLINE, 1, 0);
    ASSERT_EQ(0, SendMessageW(view, SCI_GETLINEVISIBLE, 122, 0));
    editor_.doubleClick(static_cast<intptr_t>(text.find("b120")) + 1);
    const intptr_t start = static_cast<intptr_t>(text.find("&<b120>"));
    EXPECT_EQ((std::pair<intptr_t, intptr_t>(start, start + 8)), Selection(doc));
    EXPECT_EQ(1, SendMessageW(view, SCI_GETLINEVISIBLE, 122, 0));

    editor_.runCommand(6);
    ASSERT_EQ(1u, editor_.dockingRegistrations().size());
    std::vector<std::wstring> lines = ListLines(editor_.dockingRegistrations()[0].data.hClient);
    ASSERT_EQ(150u, lines.size());
    EXPECT_EQ(L"b0", lines[0]);      // sorted by default: b0, b1, b10, b100, ...
    EXPECT_EQ(L"b99", lines[149]);
}

TEST(BookmarkPanelPlaceTest, APluginInADeepFolderStillNamesItsModule) {
    // The panel's module name identifies the plugin to the docking manager,
    // whatever the length of the folder it is installed in.
    std::wstring root = dbl::TempDir(L"deep");
    for (int i = 0; i < 6; ++i) {
        root += L"\\" + std::wstring(40, static_cast<wchar_t>(L'a' + i));
        ASSERT_TRUE(CreateDirectoryW(root.c_str(), nullptr));
    }
    std::wstring dll = InstallPluginCopy(root);
    ASSERT_GT(dll.size(), 260u);
    dbl::EditorDouble editor;
    ASSERT_TRUE(editor.loadDll(dll));
    editor.runCommand(6);
    ASSERT_EQ(1u, editor.dockingRegistrations().size());
    EXPECT_EQ(L"Quillstone.dll", editor.dockingRegistrations()[0].moduleName);
}
