// File links and bookmark links in GBK documents: the second byte of a
// character is never syntax, and the same texts in UTF-8 read the same.
#include "links/file_link.h"
#include "host/timer_window.h"
#include "tests/inproc/bookmark_fixture.h"
#include "tests/inproc/code_page_text.h"

#include <windows.h>

#include <string.h>

#include <string>

namespace {

const Text kEast = {"\x96\x7C", "\xE6\x9D\xB1"};      // 東: its second byte is "|"
const Text kCapital = {"\xBE\xA9", "\xE4\xBA\xAC"};   // 京
const Text kGarden = {"\x88\x40", "\xE5\x9C\x92"};    // 園: its second byte is "@"
const Text kArea = {"\x85\x5E", "\xE5\x8D\x80"};      // 區
const Text kShallow = {"\x9C\x5C", "\xE6\xB7\xBA"};   // 淺: its second byte is "\"
const Text kHiddenF = {"\x81\x66", "\xE4\xB9\xAB"};   // 乫: its second byte is "f"

const wchar_t kEastW[] = L"\x6771";
const wchar_t kCapitalW[] = L"\x4EAC";
const wchar_t kGardenW[] = L"\x5712";
const wchar_t kAreaW[] = L"\x5340";
const wchar_t kShallowW[] = L"\x6DFA";

std::string Repeat(const std::string& text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

}  // namespace

class DoubleByteTest : public BookmarkTest {
protected:
    void SetUp() override {
        BookmarkTest::SetUp();
        strcpy(pluginConfig.openInEditorExtensions, ".qsdoc.");
    }
    // A fresh document holding `bytes` in `codePage`, current in the main view.
    int Show(const std::string& bytes, int codePage) {
        int doc = Open(L"notes" + std::to_wstring(++shown_) + L".txt", bytes, codePage);
        EXPECT_GE(doc, 0);
        editor().activate(doc);
        editor().clearRecords();
        editor().messageBoxes().clear();
        PendingJump = PendingJumpRecord{};
        return doc;
    }
    void Make(const std::wstring& relative) {
        std::wstring path = folder_ + L"\\" + relative;
        size_t slash = relative.rfind(L'\\');
        if (slash != std::wstring::npos) CreateDirectoryW((folder_ + L"\\" + relative.substr(0, slash)).c_str(), nullptr);
        dbl::WriteFileBytes(path, "x");
    }
    int shown_ = 0;
};

// A double-click at the end of each link opens the file it names, with the
// target after the "@" parked for it.
TEST_F(DoubleByteTest, ADoubleClickedLinkOpensTheFileItNames) {
    ASSERT_EQ(936u, GetACP());
    const struct {
        const char* name;
        Text text;
        std::wstring file;     // below the test folder
        Text target;
    } cases[] = {
        {"東京: 東 ends in |", "file://" + kEast + kCapital + "/plan.qsdoc", std::wstring(kEastW) + kCapitalW + L"\\plan.qsdoc", {"", ""}},
        {"plan/東: 東 ends in |", Text{"file://plan/", "file://plan/"} + kEast + ".qsdoc", std::wstring(L"plan\\") + kEastW + L".qsdoc", {"", ""}},
        {"園區: 園 ends in @", "file://" + kGarden + kArea + "/a.qsdoc", std::wstring(kGardenW) + kAreaW + L"\\a.qsdoc", {"", ""}},
        {"a target of 園區", "see file://" + kEast + kCapital + "/plan.qsdoc@" + kGarden + kArea, std::wstring(kEastW) + kCapitalW + L"\\plan.qsdoc", kGarden + kArea},
        {"淺: 淺 ends in a backslash", "file://" + kShallow + "/b.qsdoc", std::wstring(kShallowW) + L"\\b.qsdoc", {"", ""}},
    };
    for (const auto& c : cases) {
        Make(c.file);
        for (int codePage : {936, 65001}) {
            const std::string label = std::string(c.name) + " cp" + std::to_string(codePage);
            const std::string& text = c.text.In(codePage);
            Show(text, codePage);
            editor().doubleClick(static_cast<intptr_t>(text.size()));
            ASSERT_EQ(1u, editor().doOpenRequests().size()) << label;
            EXPECT_EQ(folder_ + L"\\" + c.file, editor().doOpenRequests()[0]) << label;
            EXPECT_EQ(c.target.In(codePage), PendingJump.pendingTarget) << label;
            EXPECT_TRUE(editor().messageBoxes().empty()) << label;
            KillTimer(TimerWindow(), kPendingJumpTimerId);
        }
    }
}

// The detection in both code pages, the caret set at the end of the text.
class CodepageDoubleByteTest : public DoubleByteTest {};

TEST_F(CodepageDoubleByteTest, TheDetectionNeverReadsASecondByte) {
    const std::string run = Repeat("\xD6\xD0", 1000);   // 中 a thousand times: lead bytes only
    const std::string run8 = Repeat("\xE4\xB8\xAD", 1000);
    const struct {
        const char* name;
        Text text;
        bool foundGbk;
        bool foundUtf8;
    } cases[] = {
        {"the caret behind 東", "file://" + kEast + kCapital + "/plan.txt", true, true},
        {"a real bar behind 東", "file://" + kEast + "|b", false, false},
        {"乫 hides the f of the prefix", kHiddenF + "ile://a.txt", false, false},
        {"乫 before a real prefix", kHiddenF + "file://a.txt", true, true},
        // The 200 bytes before the caret begin at the second byte of 乫.
        {"a window that begins inside 乫", Text{"x", "x"} + kHiddenF + "ile://" + std::string(193, 'a').c_str(), false, false},
        // More than 1024 bytes of lead bytes before the window: the "f" after
        // them is in doubt and not read as a prefix; a space is a sure start.
        // UTF-8 leaves nothing in doubt.
        {"a doubtful byte after a long run", Text{run, run8} + "file://a.txt", false, true},
        {"a space after a long run", Text{run, run8} + " file://a.txt", true, true},
    };
    for (const auto& c : cases) {
        for (int codePage : {936, 65001}) {
            const std::string& text = c.text.In(codePage);
            Show(text, codePage);
            editor().setCaret(static_cast<intptr_t>(text.size()));
            EXPECT_EQ(codePage == 936 ? c.foundGbk : c.foundUtf8, DetectFileLink()) << c.name << " cp" << codePage;
        }
    }
}

// A double-click behind "@園區" follows 園區, not 區.
TEST_F(CodepageDoubleByteTest, ABookmarkLinkNeverStartsAtASecondByte) {
    const struct {
        const char* name;
        Text text;
        Text clickInside;   // the double-click lands on the first byte of this
        int selectedLine;   // -1: nothing is selected
    } cases[] = {
        {"@園區", "@" + kGarden + kArea + " here\n&<" + kArea + ">\n&<" + kGarden + kArea + ">\n", kArea, 2},
        {"@東京", "see @" + kEast + kCapital + " here\n&<" + kEast + kCapital + ">\n", kCapital, 1},
        {"園區 without @", "x " + kGarden + kArea + " y\n&<" + kArea + ">\n", kArea, -1},
        {"@ after 園", "@a" + kGarden + "@" + kArea + "\n&<" + kArea + ">\n&<a" + kGarden + "@" + kArea + ">\n", kArea, 1},
        // The 256 bytes before the caret begin at the second byte of 園.
        {"a read that begins inside 園", "x" + kGarden + std::string(255, 'a').c_str() + "\n&<" + std::string(255, 'a').c_str() + ">\n",
         {std::string(255, 'a'), std::string(255, 'a')}, -1},
    };
    for (const auto& c : cases) {
        for (int codePage : {936, 65001}) {
            const std::string label = std::string(c.name) + " cp" + std::to_string(codePage);
            const std::string& text = c.text.In(codePage);
            int doc = Show(text, codePage);
            editor().doubleClick(static_cast<intptr_t>(text.find(c.clickInside.In(codePage))));
            EXPECT_TRUE(editor().doOpenRequests().empty()) << label;
            if (c.selectedLine >= 0) {
                EXPECT_EQ(LineSelection(text, c.selectedLine), Selection(doc)) << label;
            } else {
                EXPECT_EQ(0u, editor().countSent(SCI_SETSELECTIONSTART)) << label;
                EXPECT_EQ(0u, editor().countSent(SCI_GOTOLINE)) << label;
            }
        }
    }
}
