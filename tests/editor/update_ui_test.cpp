// What the editor tells its plugins at each user action, as the margin relies
// on it: SCN_UPDATEUI's `updated` field (SC_UPDATE_CONTENT 0x1, SELECTION
// 0x2, V_SCROLL 0x4, H_SCROLL 0x8, and the editor's own 0x10 and 0x20 with
// edits), the view it comes from, and the place of that field in the record.
// The editor double plays the same (tests/double/double_updates_test.cpp).
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

// The editor's own menus are found by their English names.
StartOptions EnglishEditor() {
    StartOptions options;
    options.localization.clear();
    return options;
}

struct Heard {
    unsigned code = 0;
    int view = -1;
    int updated = 0;
    int type = 0;        // modificationType
    std::string words;   // " offset:value" for each non-zero word after the header
};

std::vector<Heard> Parse(const std::vector<std::string>& lines) {
    std::vector<Heard> heard;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        Heard h;
        in >> h.code >> h.view >> h.updated >> h.type;
        std::getline(in, h.words);
        heard.push_back(h);
    }
    return heard;
}

// The updates heard, "view:updated" each, in order.
std::string Updates(const std::vector<Heard>& heard) {
    std::string out;
    for (const Heard& h : heard) {
        if (h.code != SCN_UPDATEUI) continue;
        if (!out.empty()) out += " ";
        out += std::to_string(h.view) + ":" + std::to_string(h.updated);
    }
    return out;
}

bool Heard_(const std::vector<Heard>& heard, unsigned code) {
    for (const Heard& h : heard)
        if (h.code == code) return true;
    return false;
}

// What an action made the editor send, once it has settled.
std::vector<Heard> After(Editor& npp, const std::function<void()>& action) {
    npp.NoteLog();
    action();
    npp.Settle();
    npp.Watch(300);
    npp.Settle();
    return Parse(npp.NoteLog());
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

}  // namespace

TEST(EditorUpdates, EachActionReportsWhatChangedFromItsView) {
    Editor::Prepare();
    std::wstring a = WriteFile(L"a.txt", NumberedLines(5, {}));
    std::wstring big = WriteFile(L"big.txt", NumberedLines(300, {{10, "see file://a.txt"}}));
    Editor npp;
    ASSERT_TRUE(npp.Start(EnglishEditor()));
    ASSERT_TRUE(npp.OpenAndWait(a));
    const int view = npp.CurrentView();
    ASSERT_EQ(0, view);

    // Opened after another: selection and horizontal scroll, both at their
    // first line; the content too, from the editor's own highlighting of the
    // link on screen.
    std::vector<Heard> heard = After(npp, [&] { npp.Open(big); });
    EXPECT_TRUE(Heard_(heard, NPPN_FILEOPENED));
    EXPECT_EQ("0:11", Updates(heard));
    // The field's place in the record, read off its bytes: 88 on x86, 144 on x64.
    const std::string word = " " + std::to_string(offsetof(SCNotification, updated)) + ":11";
    for (const Heard& h : heard) {
        if (h.code != SCN_UPDATEUI) continue;
        EXPECT_NE(std::string::npos, (h.words + " ").find(word + " ")) << h.words;
    }

    struct Step {
        const char* action;
        std::function<void()> run;
        const char* updates;    // all of them, or, with a trailing "...", the first ones
    } steps[] = {
        // Both documents at their first line, a.txt without a link: nothing
        // said of the lines now shown.
        {"a tab switch", [&] { npp.Key(VK_NEXT, "C"); }, "0:10"},
        {"and back", [&] { npp.Key(VK_NEXT, "C"); }, "0:1..."},
        {"typing", [&] { npp.Type(L"x"); }, "0:17"},
        {"paste", [&] {
             SetClipboard(L"pasted file://a.txt\r\nline\r\n");
             npp.Key('V', "C");
         }, "0:49..."},
        {"undo", [&] { npp.Key('Z', "C"); }, "0:49"},
        {"redo", [&] { npp.Key('Y', "C"); }, "0:49..."},
        {"a caret move", [&] { npp.Key(VK_DOWN); }, "0:2"},
        {"the scroll bar", [&] { PostMessageW(npp.View(view), WM_VSCROLL, SB_LINEDOWN, 0); }, "0:4"},
        {"the wheel", [&] {
             RECT r{};
             GetWindowRect(npp.View(view), &r);
             PostMessageW(npp.View(view), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(r.left + 50, r.top + 50));
         }, "0:4"},
        {"Page Down", [&] { npp.Key(VK_NEXT); }, "0:6"},
        {"Ctrl+End", [&] { npp.Key(VK_END, "C"); }, "0:6"},
        {"a tab switch from the end", [&] { npp.Key(VK_NEXT, "C"); }, "0:14"},
        {"and back", [&] { npp.Key(VK_NEXT, "C"); }, "0:14"},
        {"the document moved to the other view", [&] { npp.RunMenuId(IDM_VIEW_GOTO_ANOTHER_VIEW); }, "1:15 0:14"},
        {"the focus to the other view", [&] { npp.RunMenuId(npp.MainMenuId("Focus on Another View")); }, ""},
        {"and back", [&] { npp.RunMenuId(npp.MainMenuId("Focus on Another View")); }, ""},
        {"a clone in the other view", [&] { npp.RunMenuId(npp.MainMenuId("Clone to Other View")); }, "0:14"},
        {"typing in a clone", [&] { npp.Type(L"y"); }, "0:17 1:17"},
        {"a new document after one scrolled down", [&] { npp.Key('N', "C"); }, "0:14"},
        {"and another", [&] { npp.Key('N', "C"); }, "0:10"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        std::string expected = step.updates;
        std::string got = Updates(After(npp, step.run));
        if (expected.size() > 3 && expected.compare(expected.size() - 3, 3, "...") == 0) {
            EXPECT_EQ(0u, got.find(expected.substr(0, expected.size() - 3))) << got;
        } else {
            EXPECT_EQ(expected, got);
        }
    }
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

// Replace All reports each change and NPPN_GLOBALMODIFIED, then one update
// with SC_UPDATE_CONTENT from the view it ran in; folding reports none at
// all, only paints.
TEST(EditorUpdates, ReplaceAllUpdatesOnceAndFoldingOnlyPaints) {
    Editor::Prepare();
    std::wstring notes = WriteFile(L"notes.txt", "see file://a.txt\r\nplain\r\nand file://a.txt\r\n");
    std::wstring code = WriteFile(L"fold.c", "int f()\r\n{\r\n    return 1;\r\n}\r\n");
    Editor npp;
    ASSERT_TRUE(npp.Start(EnglishEditor()));
    ASSERT_TRUE(npp.OpenAndWait(notes));
    Box dialog{};
    ASSERT_TRUE(npp.OpenReplaceDialog(L"file://a.txt", L"gone", &dialog));
    std::vector<Heard> heard = After(npp, [&] { npp.ClickReplaceAll(dialog); });
    EXPECT_EQ("see gone\r\nplain\r\nand gone\r\n", npp.Ask("text"));
    // The editor mutes insertions and deletions while it replaces: only the
    // indicator changes (0x4010) come through.
    for (const Heard& h : heard) {
        if (h.code != SCN_MODIFIED) continue;
        EXPECT_EQ(0x4010, h.type);
    }
    size_t global = 0, update = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        if (heard[i].code == NPPN_GLOBALMODIFIED && !global) global = i + 1;
        if (heard[i].code == SCN_UPDATEUI && !update) update = i + 1;
    }
    EXPECT_GT(global, 0u);
    EXPECT_GT(update, global);
    ASSERT_GT(update, 0u);
    EXPECT_EQ(17, heard[update - 1].updated);
    PostMessageW(dialog.window, WM_COMMAND, IDCANCEL, 0);
    npp.Settle();

    ASSERT_TRUE(npp.OpenAndWait(code));
    const int view = npp.CurrentView();
    ASSERT_EQ(1, npp.Sci(view, SCI_GETLINEVISIBLE, 2));
    heard = After(npp, [&] { npp.Key('0', "A"); });
    EXPECT_EQ(0, npp.Sci(view, SCI_GETLINEVISIBLE, 2));
    EXPECT_EQ("", Updates(heard));
    EXPECT_TRUE(Heard_(heard, SCN_PAINTED));
    heard = After(npp, [&] { npp.Key('0', "AS"); });
    EXPECT_EQ(1, npp.Sci(view, SCI_GETLINEVISIBLE, 2));
    EXPECT_EQ("", Updates(heard));
}

}  // namespace editor
