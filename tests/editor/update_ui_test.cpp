// Exploratory: what SCN_UPDATEUI the editor sends after each user action.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

void Show(Editor& npp, const char* what) {
    npp.Settle();
    npp.Watch(300);
    npp.Settle();
    printf("=== %s\n", what);
    for (const std::string& line : Lines(npp.Ask("notelog"))) printf("  %s\n", line.c_str());
    State s = npp.Now();
    printf("  (view %lld first %lld caret %lld)\n", Num(s, "view"), Num(s, "firstVisible"), Num(s, "caret"));
    fflush(stdout);
}

void SetClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

BOOL CALLBACK ListChild(HWND child, LPARAM) {
    wchar_t name[64] = {}, text[256] = {};
    GetClassNameW(child, name, 64);
    SendMessageW(child, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    printf("    child id=%d class=%s visible=%d text=%s\n", GetDlgCtrlID(child), Utf8(name).c_str(),
           IsWindowVisible(child) ? 1 : 0, Utf8(text).c_str());
    return TRUE;
}

TEST(EditorUpdatesExplore, WhatEachActionSends) {
    Editor::Prepare();
    std::wstring a = WriteFile(L"a.txt", NumberedLines(5, {}));
    std::wstring big = WriteFile(L"big.txt", NumberedLines(300, {{10, "see file://a.txt"}, {200, "see file://a.txt"}}));
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(a));
    for (const char* name : {"Focus on Another View", "Switch to Other View", "Clone to Other View",
                             "Move to Other View", "Replace...", "Replace", "Find...", "Next Tab", "Previous Tab",
                             "Undo", "Redo", "Paste"})
        printf("menuid %s = %s\n", name, npp.Ask(std::string("menuid ") + name).c_str());
    npp.Ask("notelog");
    npp.Open(big);
    ASSERT_TRUE(npp.WaitForPath(big));
    Show(npp, "open big after a");
    int view = npp.CurrentView();
    npp.Type(L"x");
    Show(npp, "type x");
    SetClipboard(L"pasted file://a.txt\r\nline\r\n");
    npp.Key('V', "C");
    Show(npp, "paste Ctrl+V");
    npp.Key('Z', "C");
    Show(npp, "undo Ctrl+Z");
    npp.Key('Y', "C");
    Show(npp, "redo Ctrl+Y");
    npp.Key(VK_DOWN);
    Show(npp, "caret down");
    PostMessageW(npp.View(view), WM_VSCROLL, SB_LINEDOWN, 0);
    Show(npp, "scroll bar line down");
    RECT r{};
    GetWindowRect(npp.View(view), &r);
    PostMessageW(npp.View(view), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(r.left + 50, r.top + 50));
    Show(npp, "wheel down");
    npp.Key(VK_NEXT);
    Show(npp, "page down");
    npp.Key(VK_END, "C");
    Show(npp, "ctrl end");
    npp.Key(VK_NEXT, "C");
    Show(npp, "ctrl pgdn (tab switch)");
    npp.Key(VK_NEXT, "C");
    Show(npp, "ctrl pgdn (tab switch back)");
    npp.RunMenuId(IDM_VIEW_GOTO_ANOTHER_VIEW);
    Show(npp, "move to other view");
    int clone = atoi(npp.Ask("menuid Clone to Other View").c_str());
    int focus = atoi(npp.Ask("menuid Focus on Another View").c_str());
    if (focus > 0) {
        npp.RunMenuId(focus);
        Show(npp, "focus on another view");
        npp.RunMenuId(focus);
        Show(npp, "focus on another view again");
    }
    if (clone > 0) {
        npp.RunMenuId(clone);
        Show(npp, "clone to other view");
        npp.Type(L"y");
        Show(npp, "type y in clone");
        npp.Key(VK_NEXT);
        Show(npp, "page down in clone");
    }
    int replace = atoi(npp.Ask("menuid Replace...").c_str());
    if (replace > 0) {
        npp.RunMenuId(replace);
        npp.Settle();
        npp.Watch(500);
        for (const Box& box : npp.OpenBoxes()) {
            printf("  box %s\n", Utf8(box.caption).c_str());
            EnumChildWindows(box.window, ListChild, 0);
        }
        Show(npp, "replace dialog opened");
        std::vector<Box> boxes = npp.OpenBoxes();
        ASSERT_FALSE(boxes.empty());
        HWND dialog = boxes[0].window;
        SendMessageW(GetDlgItem(GetDlgItem(dialog, 1601), 1001), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"file://a.txt"));
        SendMessageW(GetDlgItem(GetDlgItem(dialog, 1602), 1001), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"gone"));
        PostMessageW(GetDlgItem(dialog, 1609), BM_CLICK, 0, 0);
        Show(npp, "replace all");
        printf("  text has link: %d\n", npp.Ask("text").find("file://") != std::string::npos ? 1 : 0);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        Show(npp, "replace dialog closed");
    }
    std::wstring code = WriteFile(L"fold.c", "int f()\r\n{\r\n    return 1;\r\n}\r\nint g()\r\n{\r\n    return 2;\r\n}\r\n");
    ASSERT_TRUE(npp.OpenAndWait(code));
    Show(npp, "open fold.c");
    printf("visible line 2: %d\n", (int)npp.Sci(npp.CurrentView(), SCI_GETLINEVISIBLE, 2));
    npp.Key('0', "A");
    Show(npp, "fold all Alt+0");
    printf("visible line 2: %d\n", (int)npp.Sci(npp.CurrentView(), SCI_GETLINEVISIBLE, 2));
    npp.Key('0', "AS");
    Show(npp, "unfold all Alt+Shift+0");
    printf("visible line 2: %d\n", (int)npp.Sci(npp.CurrentView(), SCI_GETLINEVISIBLE, 2));
    npp.Key('0', "A");
    Show(npp, "fold all Alt+0");
    PostMessageW(npp.View(npp.CurrentView()), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 8));
    PostMessageW(npp.View(npp.CurrentView()), WM_LBUTTONUP, 0, MAKELPARAM(40, 8));
    Show(npp, "click at the fold margin");
    printf("visible line 2: %d\n", (int)npp.Sci(npp.CurrentView(), SCI_GETLINEVISIBLE, 2));
    npp.Key('G', "C");
    npp.Watch(300);
    Show(npp, "go to box");
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

std::string MarkerLines(Editor& npp, int view) {
    std::string out;
    LRESULT count = npp.Sci(view, SCI_GETLINECOUNT);
    for (LRESULT line = 0; line < count; ++line) {
        LRESULT bits = npp.Sci(view, SCI_MARKERGET, line);
        if (bits) out += " " + std::to_string(line) + ":" + std::to_string(bits);
    }
    return out;
}

TEST(EditorUpdatesExplore, MarkersFollowEdits) {
    Editor::Prepare();
    std::wstring a = WriteFile(L"a.txt", NumberedLines(10, {}));
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(a));
    int view = npp.CurrentView();
    for (int v = 0; v < 2; ++v) {
        LRESULT index = SendMessageW(npp.Main(), 2047, 0, v);
        printf("docindex view %d = %ld\n", v, (long)index);
    }
    npp.Sci(view, SCI_MARKERADD, 3, 5);
    npp.Sci(view, SCI_MARKERADD, 5, 6);
    printf("start:%s\n", MarkerLines(npp, view).c_str());
    npp.MoveCaretToLine(2);
    npp.Key(VK_RETURN);
    printf("enter at start of line 2:%s\n", MarkerLines(npp, view).c_str());
    npp.MoveCaretTo(npp.Sci(view, SCI_POSITIONFROMLINE, 4) + 3);
    npp.Key(VK_RETURN);
    printf("enter inside marked line 4:%s\n", MarkerLines(npp, view).c_str());
    npp.MoveCaretToLine(5);
    npp.Key(VK_BACK);
    printf("backspace at start of line 5 (joins onto 4):%s\n", MarkerLines(npp, view).c_str());
    npp.MoveCaretToLine(6);
    npp.Key(VK_BACK);
    printf("backspace at start of line 6 (marked, joins onto 5):%s\n", MarkerLines(npp, view).c_str());
    npp.MoveCaretToLine(3);
    npp.Key(VK_DOWN, "S");
    npp.Key(VK_DOWN, "S");
    npp.Key(VK_DELETE);
    printf("lines 3-4 deleted whole:%s\n", MarkerLines(npp, view).c_str());
    npp.Key('Z', "C");
    printf("undo:%s\n", MarkerLines(npp, view).c_str());
    npp.Ask("notelog");
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

TEST(EditorUpdatesExplore, VisibleLineAnswers) {
    Editor::Prepare();
    std::wstring code = WriteFile(L"fold.c", "int f()\r\n{\r\n    return 1;\r\n}\r\nint g()\r\n{\r\n    return 2;\r\n}\r\n");
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(code));
    int v = npp.CurrentView();
    printf("count %ld onscreen %ld\n", (long)npp.Sci(v, SCI_GETLINECOUNT), (long)npp.Sci(v, SCI_LINESONSCREEN));
    for (long x : {0L, 3L, 8L, 9L, 10L, 1000L, -1L}) printf("doc from visible %ld = %ld\n", x, (long)npp.Sci(v, SCI_DOCLINEFROMVISIBLE, x));
    for (long x : {0L, 8L, 9L, 1000L}) printf("visible from doc %ld = %ld\n", x, (long)npp.Sci(v, SCI_VISIBLEFROMDOCLINE, x));
    npp.Key('0', "A");
    npp.Settle();
    for (long x : {0L, 1L, 2L, 3L, 4L, 100L}) printf("folded: doc from visible %ld = %ld\n", x, (long)npp.Sci(v, SCI_DOCLINEFROMVISIBLE, x));
    for (long x : {0L, 1L, 3L, 4L, 7L, 8L}) printf("folded: visible from doc %ld = %ld\n", x, (long)npp.Sci(v, SCI_VISIBLEFROMDOCLINE, x));
    printf("first visible %ld\n", (long)npp.Sci(v, SCI_GETFIRSTVISIBLELINE));
    printf("docpointer view0 %lld view1 %lld\n", (long long)npp.Sci(0, SCI_GETDOCPOINTER), (long long)npp.Sci(1, SCI_GETDOCPOINTER));
    npp.RunMenuId(10002);
    npp.Settle();
    printf("after clone docpointer view0 %lld view1 %lld\n", (long long)npp.Sci(0, SCI_GETDOCPOINTER), (long long)npp.Sci(1, SCI_GETDOCPOINTER));
    printf("docindex 0: %ld 1: %ld\n", (long)SendMessageW(npp.Main(), NPPM_GETCURRENTDOCINDEX, 0, 0), (long)SendMessageW(npp.Main(), NPPM_GETCURRENTDOCINDEX, 0, 1));
    printf("markersymbol undefined %ld\n", (long)npp.Sci(v, SCI_MARKERSYMBOLDEFINED, 9));
    npp.Key('N', "C");
    npp.Settle();
    printf("new doc log:\n%s\n", npp.Ask("notelog").c_str());
}

}  // namespace
}  // namespace editor
