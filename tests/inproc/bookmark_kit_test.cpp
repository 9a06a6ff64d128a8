// The docking-dialog kit under the bookmark window: creation from the
// template, message routing, and removal when the object goes away.
#include "ui/docking_dlg_interface.h"
#include "resources/resource_ids.h"
#include "tests/inproc/bookmark_fixture.h"

#include <vector>

namespace {

// Stands in for a real panel in the kit's tests. It notes every message that reaches the derived
// HandleMessage and then lets the base handle it, so a test can check what was routed and in which
// order.
class RecordingDialog : public DockingDlgInterface {
public:
    RecordingDialog() : DockingDlgInterface(IDD_MARKLIST) {}
    std::vector<UINT> messages;

protected:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Recorded before the base call, so messages sent from inside that handling are listed
        // after the one that caused them.
        messages.push_back(message);
        return DockingDlgInterface::HandleMessage(message, wParam, lParam);
    }
};

}  // namespace

using BookmarkKitTest = BookmarkTest;

TEST_F(BookmarkKitTest, CreatesAModelessDialogAndRoutesFromInitDialogOn) {
    RecordingDialog dialog;
    dialog.Init(GetModuleHandleW(nullptr), nullptr);
    EXPECT_STREQ(L"inproc_tests.exe", dialog.ModuleFileName());
    EXPECT_FALSE(dialog.IsCreated());
    dialog.SetParent(editor().mainWindow());
    tTbData data = {};
    // Junk values: the zero mask and null pointer expected below can then only come from Create
    // overwriting them.
    data.uMask = 0xFFFF;
    data.pszAddInfo = L"x";
    dialog.Create(&data);
    ASSERT_TRUE(dialog.IsCreated());
    // Stops the test here if nothing was routed, because front() on an empty vector is undefined.
    ASSERT_FALSE(dialog.messages.empty());
    EXPECT_EQ(static_cast<UINT>(WM_INITDIALOG), dialog.messages.front());
    EXPECT_EQ(dialog.Self(), data.hClient);
    EXPECT_STREQ(L"Quillstone", data.pszName);
    EXPECT_EQ(0u, data.uMask);
    EXPECT_EQ(nullptr, data.pszAddInfo);
    // Comparing the whole list also catches a dialog registered twice.
    EXPECT_EQ((std::vector<HWND>{dialog.Self()}), editor().modelessDialogs());

    dialog.Display();
    EXPECT_EQ((std::vector<HWND>{dialog.Self()}), editor().shownDialogs());
}

// The dialog outlives the derived part of its object by a moment: its last
// messages must not reach that part.
TEST_F(BookmarkKitTest, DestroyingTheObjectRemovesItsDialog) {
    // Kept outside the block, since the handle is checked once the object is gone.
    HWND window = nullptr;
    {
        RecordingDialog dialog;
        dialog.Init(GetModuleHandleW(nullptr), nullptr);
        dialog.SetParent(editor().mainWindow());
        dialog.Create(nullptr);
        window = dialog.Self();
        // Without this, a window that was never created would pass the IsWindow check below.
        ASSERT_TRUE(IsWindow(window));
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(editor().modelessDialogs().empty());

    {
        marklist panel(IDD_MARKLIST);
        panel.Init(GetModuleHandleW(nullptr), nullptr);
        // No Create call comes first, so Show itself has to bring the dialog into being.
        panel.Show();
        window = panel.Self();
        ASSERT_TRUE(panel.initialised());
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(editor().modelessDialogs().empty());
}

TEST_F(BookmarkKitTest, ADialogDestroyedFromOutsideIsNoLongerCreated) {
    ShowBookmarkWindow();
    HWND window = bookmarkWindow.Self();
    // Bypasses the object, which has to notice the loss of its window by itself.
    DestroyWindow(window);
    EXPECT_FALSE(bookmarkWindow.IsCreated());
    EXPECT_FALSE(bookmarkWindow.initialised());
    bookmarkWindow.FillList(65001);   // nothing left to fill
    ShowBookmarkWindow();
    EXPECT_TRUE(bookmarkWindow.IsCreated());
    EXPECT_NE(nullptr, bookmarkWindow.Self());
    // One registration per ShowBookmarkWindow call: the second had to register a new dialog.
    EXPECT_EQ(2u, editor().dockingRegistrations().size());
}
