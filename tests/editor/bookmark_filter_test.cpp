// The bookmark panel's filter and keys, its layout at
// the first docked width, the editor's dark colours, and the list after a
// Replace All, which the editor reports with NPPN_GLOBALMODIFIED alone.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/editor/editor_session.h"
#include "tests/editor/panel_reading.h"

namespace editor {
namespace {

const int kFilterBox = 1010;
const int kRefreshButton = 1002;

// Characters typed into the window that has the focus in the editor.
void TypeInto(Editor& npp, HWND window, const std::wstring& text) {
    for (wchar_t c : text) PostMessageW(window, WM_CHAR, c, 1);
    npp.Settle();
}

bool WaitForFocus(Editor& npp, const std::string& className, int id, Panel* panel) {
    return npp.WaitFor("the focus in " + className + " " + std::to_string(id), [&](const State&) {
        *panel = ReadPanel(npp);
        return panel->focusClass == className && (id < 0 || panel->focusId == id);
    });
}

TEST(EditorBookmarkFilter, CtrlShiftOTheFilterEnterAndEsc) {
    Editor::Prepare();
    std::wstring notes = WriteFile(L"notes.txt", NumberedLines(40, {{4, "&<Budget> 2026"},
                                                                    {12, "\xE7\x9B\xAE\xE5\xBD\x95 &<\xE7\x9B\xAE\xE5\xBD\x95>"},
                                                                    {25, "&<\xE9\x99\x84\xE5\xBD\x95>"},
                                                                    {30, "&<intro>"}}));
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(notes));
    // The editor hands Ctrl+Shift+O to the plugin's command.
    npp.Key('O', "CS");
    Panel panel;
    ASSERT_TRUE(WaitForList(npp, {L"Budget", L"intro", L"目录", L"附录"}, &panel));
    ASSERT_TRUE(WaitForFocus(npp, "Edit", kFilterBox, &panel));
    EXPECT_EQ(L"筛选书签", panel.cue);

    TypeInto(npp, panel.focus, L"录");
    ASSERT_TRUE(WaitForList(npp, {L"目录", L"附录"}, &panel));
    npp.Key(VK_RETURN);
    EXPECT_TRUE(npp.WaitFor("the line of 目录 selected", [&](const State& s) {
        return Num(s, "selStartLine") == 11 && Num(s, "selEndLine") == 12;
    }));
    EXPECT_TRUE(WaitForFocus(npp, "Scintilla", -1, &panel));
    EXPECT_EQ(L"录", panel.filter);   // the filter stays

    npp.Key('O', "CS");
    ASSERT_TRUE(WaitForFocus(npp, "Edit", kFilterBox, &panel));
    TypeInto(npp, panel.focus, L"BUD");   // over the selected text
    ASSERT_TRUE(WaitForList(npp, {L"Budget"}, &panel));
    npp.Key(VK_ESCAPE);
    ASSERT_TRUE(WaitForList(npp, {L"Budget", L"intro", L"目录", L"附录"}, &panel));
    EXPECT_EQ(L"", panel.filter);
    EXPECT_TRUE(WaitForFocus(npp, "Scintilla", -1, &panel));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

// At the first docked width, at the editor's font: every control whole, none
// over another, and each text inside its control.
TEST(EditorBookmarkFilter, EveryControlWholeAtTheFirstWidth) {
    Editor::Prepare();
    std::wstring notes = WriteFile(L"notes.txt", NumberedLines(5, {{2, "&<one>"}}));
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_TRUE(npp.OpenAndWait(notes));
    ASSERT_TRUE(npp.RunCommand(L"显示书签窗口"));
    Panel panel;
    ASSERT_TRUE(WaitForList(npp, {L"one"}, &panel));
    EXPECT_EQ(200, panel.client.right);
    std::vector<const Control*> shown;
    for (const Control& control : panel.controls)
        if (control.visible) shown.push_back(&control);
    ASSERT_EQ(6u, shown.size());
    const long checkMark = panel.checkMark;   // as the editor's process measures it
    for (size_t i = 0; i < shown.size(); ++i) {
        const Control& a = *shown[i];
        SCOPED_TRACE("control " + std::to_string(a.id) + " " + a.className);
        EXPECT_GE(a.rect.left, 0);
        EXPECT_GE(a.rect.top, 0);
        EXPECT_LE(a.rect.right, panel.client.right);
        EXPECT_LE(a.rect.bottom, panel.client.bottom);
        const long width = a.rect.right - a.rect.left;
        if (a.id == kRefreshButton) {
            EXPECT_GE(width, a.textWidth + 12);
        }
        if (a.id == 1007 || a.id == 1008) {
            EXPECT_GE(width, a.textWidth + checkMark + 4);
        }
        for (size_t k = i + 1; k < shown.size(); ++k) {
            const Control& b = *shown[k];
            const bool apart = a.rect.right <= b.rect.left || b.rect.right <= a.rect.left ||
                               a.rect.bottom <= b.rect.top || b.rect.bottom <= a.rect.top;
            EXPECT_TRUE(apart) << a.id << " and " << b.id;
        }
    }
}

// The editor in dark mode (its config.xml, as its Preferences write it)
// answers the panel's questions, and the list takes the colours.
TEST(EditorBookmarkFilter, TheListTakesTheDarkColours) {
    Editor::Prepare();
    std::wstring notes = WriteFile(L"notes.txt", NumberedLines(5, {{2, "&<one>"}}));
    {
        Editor first;   // writes config.xml
        ASSERT_TRUE(first.Start());
        first.Stop();
    }
    std::wstring config = TreeFolder() + L"\\config.xml";
    std::string xml;
    ASSERT_TRUE(ReadFile(config, &xml));
    size_t node = xml.find("name=\"DarkMode\" enable=\"no\"");
    ASSERT_NE(std::string::npos, node);
    xml.replace(xml.find("enable=\"no\"", node), 11, "enable=\"yes\"");
    HANDLE file = CreateFileW(config.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, xml.data(), static_cast<DWORD>(xml.size()), &written, nullptr);
    CloseHandle(file);

    Editor npp;
    ASSERT_TRUE(npp.Start());
    EXPECT_EQ("result=1\n", npp.Ask("send 2131 0 0"));   // NPPM_ISDARKMODEENABLED
    ASSERT_TRUE(npp.OpenAndWait(notes));
    ASSERT_TRUE(npp.RunCommand(L"显示书签窗口"));
    Panel panel;
    ASSERT_TRUE(WaitForList(npp, {L"one"}, &panel));
    // The record's first and sixth colours: the editor's dark background and text.
    EXPECT_EQ("202020", panel.background);
    EXPECT_EQ("e0e0e0", panel.textColour);
    EXPECT_EQ("result=1\nbytes=20202000383838004545450020202000b0000000e0e0e000c0c0c00080808000ffff0000646464009b9b9b0048484800\n",
              npp.Ask("sendbuf 2132 48 48"));
    std::string untouched;
    for (int i = 0; i < 44; ++i) untouched += "cd";
    EXPECT_EQ("result=0\nbytes=" + untouched + "\n", npp.Ask("sendbuf 2132 44 44"));   // any other size is refused
}

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> all;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&all));
    return all;
}

// Replace All changes the text with the views' modification events off: the
// editor then sends NPPN_GLOBALMODIFIED, the buffer id in hwndFrom, and the
// list of the changed document is built again on its next switch.
TEST(EditorBookmarkFilter, AReplaceAllIsSeenAtTheNextSwitch) {
    Editor::Prepare();
    std::wstring a = WriteFile(L"A.txt", NumberedLines(20, {{3, "&<apple>"}, {9, "&<apple-pie>"}}));
    std::wstring b = WriteFile(L"B.txt", NumberedLines(5, {{2, "&<beta>"}}));
    Editor npp;
    // The Replace dialog is found by its English names; the plugin stays Chinese.
    StartOptions options;
    options.localization.clear();
    options.writeIni = true;
    options.ini = "[cfg]\r\nui_language=zh\r\n";
    ASSERT_TRUE(npp.Start(options));
    ASSERT_TRUE(npp.OpenAndWait(b));
    ASSERT_TRUE(npp.OpenAndWait(a));
    ASSERT_TRUE(npp.RunCommand(L"显示书签窗口"));
    Panel panel;
    ASSERT_TRUE(WaitForList(npp, {L"apple", L"apple-pie"}, &panel));
    ASSERT_TRUE(npp.OpenAndWait(b));
    ASSERT_TRUE(WaitForList(npp, {L"beta"}, &panel));
    npp.Ask("notes");
    ASSERT_TRUE(npp.OpenAndWait(a));
    ASSERT_TRUE(WaitForList(npp, {L"apple", L"apple-pie"}, &panel));
    // The buffer id of A, from its activation.
    std::string buffer;
    std::istringstream notes(npp.Ask("notes"));
    for (std::string line; std::getline(notes, line);)
        if (line.rfind("1010\tmain\t", 0) == 0) buffer = line.substr(10, line.find('\t', 10) - 10);
    ASSERT_FALSE(buffer.empty());

    int replace = -1;
    std::istringstream menu(npp.Ask("mainmenu"));
    for (std::string line; std::getline(menu, line);)
        if (line.find("&Search > &Replace...") != std::string::npos) replace = atoi(line.c_str());
    ASSERT_GT(replace, 0);
    npp.RunMenuId(replace);
    Box box{};
    ASSERT_TRUE(npp.WaitForBox(&box));
    HWND replaceAll = nullptr;
    std::vector<HWND> combos;
    for (HWND child : Children(box.window)) {
        wchar_t cls[64] = {}, text[128] = {};
        GetClassNameW(child, cls, 64);
        GetWindowTextW(child, text, 128);
        if (!IsWindowVisible(child)) continue;
        if (std::wstring(text) == L"Replace &All") replaceAll = child;
        if (std::wstring(cls) == L"ComboBox") combos.push_back(child);
    }
    ASSERT_NE(nullptr, replaceAll);
    ASSERT_GE(combos.size(), 2u);
    SendMessageW(combos[0], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"apple"));
    SendMessageW(combos[1], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"pear"));
    npp.Ask("notes");
    PostMessageW(replaceAll, BM_CLICK, 0, 0);
    npp.Watch(1000);
    npp.Settle();
    std::string seen = npp.Ask("notes");
    EXPECT_NE(std::string::npos, seen.find("1030\tother:" + buffer + "\t0\t")) << seen;
    // No insertion or deletion was reported (types 1 and 2 and their flags).
    std::istringstream reported(seen);
    for (std::string line; std::getline(reported, line);) {
        if (line.rfind("2008\t", 0) != 0) continue;
        std::istringstream fields(line);
        std::string code, from, id, type;
        std::getline(fields, code, '\t');
        std::getline(fields, from, '\t');
        std::getline(fields, id, '\t');
        std::getline(fields, type, '\t');
        EXPECT_EQ(0, atoi(type.c_str()) & 3) << line;
    }
    for (const Box& open : npp.OpenBoxes()) PostMessageW(open.window, WM_CLOSE, 0, 0);
    npp.Settle();

    ASSERT_TRUE(npp.OpenAndWait(b));
    ASSERT_TRUE(WaitForList(npp, {L"beta"}, &panel));
    ASSERT_TRUE(npp.OpenAndWait(a));
    EXPECT_TRUE(WaitForList(npp, {L"pear", L"pear-pie"}, &panel));
}

}  // namespace
}  // namespace editor
