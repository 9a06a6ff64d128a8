// The editor double itself: its views' line model, its notification order when
// opening files (also re-entrantly), message boxes, timers, debugger output and
// the editor's own link check, driven through a small fake plugin.
#include "tests/double/editor_double.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// --- a fake plugin: six functions over globals, recording what they see

struct FakePlugin {
    // The names of the load-time functions in call order. FakeBeNotified, FakeCommand and
    // FakeMessageProc add nothing here, so notifications are looked up in codes instead.
    std::vector<std::string> calls;
    // The lists codes, senders, records, currentIds and currentPaths run in parallel: entry i of
    // each belongs to the same notification, so a test finds an index in codes and uses it in the
    // others.
    std::vector<unsigned> codes;
    std::vector<HWND> senders;
    std::vector<SCNotification> records;
    // Runs last in FakeBeNotified, when the lists already hold the notification being handled. A
    // handler can therefore count itself in codes, and a notification nested inside it is listed
    // after it.
    std::function<void(const SCNotification&)> onNotify;
    std::vector<uintptr_t> currentIds;          // NPPM_GETCURRENTBUFFERID at each notification
    std::vector<std::wstring> currentPaths;     // NPPM_GETFULLCURRENTPATH at each notification
    NppData npp{};
    FuncItem items[2]{};
    // An index into items, or -1 for none. It is read inside FakeGetFuncsArray, so a change takes
    // effect at the next attach.
    int withoutHandler = -1;                    // an item left as a separator
    int commandRuns = 0;
};

// The plugin's functions are plain function pointers and can carry no object, so they reach the
// running test's plugin through this global. SetUp must set it before attach, which already calls
// them.
FakePlugin* fake = nullptr;

void FakeSetInfo(NppData data) {
    fake->calls.push_back("setInfo");
    fake->npp = data;
}
const wchar_t* FakeGetName() {
    fake->calls.push_back("getName");
    return L"Fake";
}
void FakeCommand() { ++fake->commandRuns; }
// Hands out the plugin's own array, not a copy, so the command numbers the editor writes into it
// can be read back from plugin_.items. The handlers are set anew on each call, which lets a second
// attach pick up a changed withoutHandler.
FuncItem* FakeGetFuncsArray(int* count) {
    fake->calls.push_back("getFuncsArray");
    for (FuncItem& item : fake->items) item._pFunc = FakeCommand;
    if (fake->withoutHandler >= 0) fake->items[fake->withoutHandler]._pFunc = nullptr;
    *count = 2;
    return fake->items;
}
// Records a notification and what the editor says is current at that moment, then runs the test's
// handler. It can be entered again from inside itself when that handler makes the editor open a
// file.
void FakeBeNotified(SCNotification* n) {
    fake->codes.push_back(n->nmhdr.code);
    fake->senders.push_back(static_cast<HWND>(n->nmhdr.hwndFrom));
    // A shallow copy: records keeps the text pointer, not the characters. A test that needs the
    // text must copy it inside onNotify, while the notification is being sent.
    fake->records.push_back(*n);
    // What the editor reports as current at each of its own notifications.
    uintptr_t current = 0;
    wchar_t path[MAX_PATH] = {};
    // A notification from a view asks nothing and leaves id 0 and an empty path, which is why the
    // expected id lists have a 0 at SCN_UPDATEUI. The two queries below are requests like others
    // and land in the editor's log, so tests that count requests clear the records first.
    if (n->nmhdr.hwndFrom == fake->npp._nppHandle) {
        current = static_cast<uintptr_t>(SendMessageW(fake->npp._nppHandle, NPPM_GETCURRENTBUFFERID, 0, 0));
        SendMessageW(fake->npp._nppHandle, NPPM_GETFULLCURRENTPATH, MAX_PATH, reinterpret_cast<LPARAM>(path));
    }
    // Pushed for view notifications as well, so the parallel lists keep the same length.
    fake->currentIds.push_back(current);
    fake->currentPaths.push_back(path);
    // The copy is made before the test, so a handler that opens a file finds its own notification
    // already listed and the nested ones follow in the order they were sent.
    if (fake->onNotify) fake->onNotify(*n);
}
LRESULT FakeMessageProc(UINT, WPARAM, LPARAM) { return TRUE; }
BOOL FakeIsUnicode() {
    fake->calls.push_back("isUnicode");
    return TRUE;
}

dbl::PluginApi FakeApi() {
    dbl::PluginApi api;
    api.setInfo = FakeSetInfo;
    api.getName = FakeGetName;
    api.getFuncsArray = FakeGetFuncsArray;
    api.beNotified = FakeBeNotified;
    api.messageProc = FakeMessageProc;
    api.isUnicode = FakeIsUnicode;
    return api;
}

// Gives each test a fresh editor with the fake plugin already loaded, and a temporary folder. The
// helpers send messages the way a plugin would, through SendMessageW to the window handles.
class DoubleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before attach: loading calls the plugin's functions, and they write through
        // this pointer.
        fake = &plugin_;
        // Loading already sends NPPN_TBMODIFICATION and NPPN_READY, so a test that checks an exact
        // sequence of codes calls Forget first.
        editor_.attach(FakeApi());
        dir_ = dbl::TempDir(L"double");
    }
    void TearDown() override { fake = nullptr; }

    LRESULT ToView(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        // The view is looked up at each call, so after setCurrentView or an opening in the other
        // view the message goes to the view that is current then.
        return SendMessageW(editor_.view(editor_.currentView()), message, wParam, lParam);
    }
    LRESULT ToEditor(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(editor_.mainWindow(), message, wParam, lParam);
    }
    // Writes the bytes unchanged below the test's folder and returns the full path. A name with a
    // subfolder in it needs that folder to exist already.
    std::wstring File(const std::wstring& name, const std::string& bytes) {
        std::wstring path = dir_ + L"\\" + name;
        dbl::WriteFileBytes(path, bytes);
        return path;
    }
    // Returns the document's index in the editor, which the other calls take. It stays usable
    // after the document is closed, as the closing tests show.
    int Untitled(const std::string& bytes) {
        int doc = editor_.newUntitled();
        editor_.setText(doc, bytes);
        return doc;
    }
    // Empties the five parallel lists together so their indexes go on matching. The load calls,
    // the handler in onNotify and the command count are left as they are.
    void Forget() {
        plugin_.codes.clear();
        plugin_.senders.clear();
        plugin_.records.clear();
        plugin_.currentIds.clear();
        plugin_.currentPaths.clear();
    }

    // Declared before editor_ and so destroyed after it: the editor holds pointers to the items in
    // here for its whole life.
    FakePlugin plugin_;
    dbl::EditorDouble editor_;
    std::wstring dir_;
};

using Codes = std::vector<unsigned>;

}  // namespace

TEST_F(DoubleTest, LoadsInTheEditorsOrderAndNumbersTheCommands) {
    // The result of the attach in SetUp; the test itself loads nothing.
    EXPECT_EQ((std::vector<std::string>{"isUnicode", "getName", "setInfo", "getFuncsArray"}), plugin_.calls);
    EXPECT_EQ((Codes{NPPN_TBMODIFICATION, NPPN_READY}), plugin_.codes);
    EXPECT_EQ(editor_.mainWindow(), plugin_.senders[0]);
    EXPECT_EQ(editor_.mainWindow(), plugin_.npp._nppHandle);
    EXPECT_EQ(editor_.view(0), plugin_.npp._scintillaMainHandle);
    EXPECT_EQ(editor_.view(1), plugin_.npp._scintillaSecondHandle);
    // The third view is a window of its own that NppData does not name, so the plugin learns of it
    // only as the sender of notifications.
    EXPECT_NE(editor_.view(2), editor_.view(0));
    EXPECT_EQ(L"Fake", editor_.pluginName());
    ASSERT_EQ(2, editor_.funcCount());
    // Numbers run on from 22000 in item order, and the editor writes them into the plugin's array:
    // item 0 has 22000, item 1 has 22001.
    EXPECT_EQ(22000, plugin_.items[0]._cmdID);
    EXPECT_EQ(22001, editor_.commandId(1));
    editor_.runCommand(1);
    EXPECT_EQ(1, plugin_.commandRuns);
}

// A line's length includes its own line end, and text after the last line end is a line even when
// it is empty. In "\r\r\n\n" the first CR stands alone, CR LF is one end and the last LF another,
// giving 1, 2, 1 and an empty fourth line. In "\n\r" the order is wrong for a pair, so both count.
TEST_F(DoubleTest, SplitsLinesAfterLfLoneCrAndCrLf) {
    struct Case {
        std::string text;
        std::vector<int> lengths;   // SCI_LINELENGTH of each line
    } cases[] = {
        {"", {0}},
        {"abc", {3}},
        {"a\nb", {2, 1}},
        {"a\r\nbc\r\n", {3, 4, 0}},
        {"a\rb", {2, 1}},
        {"\r\r\n\n", {1, 2, 1, 0}},
        {"x\r", {2, 0}},
        {"\n\r", {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        Untitled(c.text);
        const int count = static_cast<int>(c.lengths.size());
        // Stops here on a wrong count, because the checks below walk the expected lines by number.
        ASSERT_EQ(count, ToView(SCI_GETLINECOUNT));
        EXPECT_EQ(static_cast<LRESULT>(c.text.size()), ToView(SCI_GETLENGTH));
        EXPECT_EQ(static_cast<LRESULT>(c.text.size()), ToView(SCI_GETTEXTLENGTH));
        // The running sum of the lengths is the expected start of the next line: for "a\r\nbc\r\n"
        // the lengths 3, 4, 0 give the starts 0, 3 and 7.
        int start = 0;
        for (int line = 0; line < count; ++line) {
            EXPECT_EQ(c.lengths[line], ToView(SCI_LINELENGTH, line)) << line;
            EXPECT_EQ(start, ToView(SCI_POSITIONFROMLINE, line)) << line;
            char buffer[16];
            // SCI_GETLINE does not end its copy with a zero. The filler shows whether one was
            // written just past the line; the longest line in the table has 4 bytes, so that place
            // is inside the buffer.
            memset(buffer, '#', sizeof buffer);
            EXPECT_EQ(c.lengths[line], ToView(SCI_GETLINE, line, reinterpret_cast<LPARAM>(buffer)));
            EXPECT_EQ(c.text.substr(start, c.lengths[line]), std::string(buffer, c.lengths[line]));
            EXPECT_EQ('#', buffer[c.lengths[line]]) << "no zero is added";
            // The bytes of a line end belong to the line they close, so they are looked up here
            // too.
            for (int pos = start; pos < start + c.lengths[line]; ++pos)
                EXPECT_EQ(line, ToView(SCI_LINEFROMPOSITION, pos)) << pos;
            start += c.lengths[line];
        }
        // A line number past the end answers 0 instead of the last line's length. SCI_GETLINE gets
        // a null buffer here, so it must not write for such a line.
        EXPECT_EQ(0, ToView(SCI_LINELENGTH, count));
        EXPECT_EQ(0, ToView(SCI_LINELENGTH, count + 5));
        EXPECT_EQ(0, ToView(SCI_GETLINE, count, 0));
        EXPECT_EQ(count - 1, ToView(SCI_LINEFROMPOSITION, static_cast<WPARAM>(c.text.size())));
    }
    // The skew is added to the line count answered for the document still shown from the last
    // case: 3 - 1 = 2.
    editor_.setLineCountSkew(-1);
    EXPECT_EQ(2, ToView(SCI_GETLINECOUNT));   // "\n\r" has 3
}

// An end of -1 means the end of the document, and both positions are cut to 0..5 for "hello". So
// {-5, 2} reads as 0..2 and gives "he", {2, 100} as 2..5 and gives "llo". A range that ends before
// it starts, such as {4, 2}, is empty and is not turned round.
TEST_F(DoubleTest, TextRangeIsClippedToTheDocumentAndEndsInAZero) {
    Untitled("hello");
    struct Case {
        intptr_t from, to;
        std::string expected;
    } cases[] = {
        {1, 3, "el"}, {3, -1, "lo"}, {2, 100, "llo"}, {-5, 2, "he"}, {0, 5, "hello"}, {4, 2, ""}, {7, 9, ""}, {5, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        char buffer[16];
        memset(buffer, '#', sizeof buffer);
        Sci_TextRange range{c.from, c.to, buffer};
        // The answer counts the copied bytes without the closing zero.
        EXPECT_EQ(static_cast<LRESULT>(c.expected.size()), ToView(SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range)));
        EXPECT_EQ(c.expected, std::string(buffer));
        // The first byte behind the zero still has its filler, so the copy took exactly its length
        // plus one.
        EXPECT_EQ('#', buffer[c.expected.size() + 1]);
    }
}

// The record of 64-bit editors before 8.3: 32-bit positions, then the pointer.
struct TextRange32 {
    // Two 4-byte positions put the pointer at offset 8. With 8-byte positions it sits at offset
    // 16, so an editor that expects one record misreads the other.
    int32_t cpMin, cpMax;
    char* lpstrText;
};

// Sends both record layouts to an editor of either age. What decides the reading is the version
// set in the double, so a caller has to pick the record by the version it finds.
TEST_F(DoubleTest, A64BitEditorBefore83ReadsTheTextRangeWith32BitPositions) {
    Untitled("hello");
    char buffer[16] = {};
    TextRange32 old{1, 3, buffer};
    Sci_TextRange wide{1, 3, buffer};
    editor_.setEditorVersion(8, 2, 1);
    EXPECT_EQ(2, ToView(SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&old)));
    EXPECT_STREQ("el", buffer);
#ifdef _WIN64
    // Starts at -1 so that the 0 checked below must have come from the message.
    LRESULT copied = -1;
    // Read as the narrow record, the wide one gives cpMin 1 and cpMax 0 from its first eight
    // bytes, and its second position, 3, lands where the pointer is expected. The double reports
    // that address as a test failure instead of writing to it.
    EXPECT_NONFATAL_FAILURE(copied = ToView(SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&wide)),
                            "would write through 0x3");
    EXPECT_EQ(0, copied);
#else
    EXPECT_EQ(2, ToView(SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&wide)));   // the same record on x86
#endif
    editor_.setEditorVersion(8, 3);
    // The buffer still holds "el" from the narrow record, so without clearing it the last check
    // would pass on old content.
    memset(buffer, 0, sizeof buffer);
    EXPECT_EQ(2, ToView(SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&wide)));
    EXPECT_STREQ("el", buffer);
}

// The bytes are compared as a C string, so the pointer must lead to text that ends in a zero. Once
// switched off, the message answers 0, and a caller has to be ready for that.
TEST_F(DoubleTest, CharacterPointerShowsTheBytesUntilSwitchedOff) {
    Untitled("abc");
    const char* bytes = reinterpret_cast<const char*>(ToView(SCI_GETCHARACTERPOINTER));
    ASSERT_NE(nullptr, bytes);
    EXPECT_STREQ("abc", bytes);
    editor_.setCharacterPointerEnabled(false);
    EXPECT_EQ(0, ToView(SCI_GETCHARACTERPOINTER));
}

// The view reports caret and selection changes made by messages at its next
// update, from the message loop: a jump made of several messages is reported
// once, and never from inside the plugin's own SendMessage.
TEST_F(DoubleTest, CaretMessagesMoveTheCaretAndUpdateTheViewFromTheMessageLoop) {
    int doc = Untitled("one\ntwo\nthree");
    Forget();
    ToView(SCI_GOTOLINE, 2, 1);
    EXPECT_EQ(8, editor_.document(doc).caret);
    EXPECT_EQ(8, editor_.document(doc).anchor);
    // Setting the start moves the anchor to 4, setting the end moves the caret to 7. The order
    // matters: the caret is still at 8 between the two.
    ToView(SCI_SETSELECTIONSTART, 4);
    ToView(SCI_SETSELECTIONEND, 7);
    EXPECT_EQ(4, editor_.document(doc).anchor);
    EXPECT_EQ(7, ToView(SCI_GETCURRENTPOS));
    // Three messages have moved the caret, and nothing was sent from within them.
    EXPECT_TRUE(plugin_.codes.empty());
    EXPECT_TRUE(editor_.pumpUntil([&] { return !plugin_.codes.empty(); }, 2000));
    // The extra pumping gives a second update time to arrive, so the exact comparison below shows
    // that the three messages led to one update.
    editor_.pump(20);
    // One update, then smart highlighting's change for the selection 4..7.
    EXPECT_EQ((Codes{SCN_UPDATEUI, SCN_MODIFIED}), plugin_.codes);
    EXPECT_EQ(editor_.view(0), plugin_.senders[0]);

    // A move made while the plugin handles SCN_UPDATEUI is reported after
    // that handler, not inside it.
    Forget();
    // depth is the number of update handlers running at once. If the editor sent the update from
    // inside the handler's own SCI_GOTOLINE, deepest would become 2.
    int depth = 0, deepest = 0;
    plugin_.onNotify = [&](const SCNotification& n) {
        if (n.nmhdr.code != SCN_UPDATEUI) return;
        deepest = std::max(deepest, ++depth);
        // Moves the caret at the first update alone. A move at each one would cause another update
        // without end. The count relies on the Forget above.
        if (plugin_.codes.size() == 1) ToView(SCI_GOTOLINE, 0, 1);
        --depth;
    };
    ToView(SCI_GOTOLINE, 1, 1);
    EXPECT_TRUE(editor_.pumpUntil([&] { return plugin_.codes.size() >= 2; }, 2000));
    EXPECT_EQ(1, deepest);
    EXPECT_EQ(0, editor_.document(doc).caret);

    // The test's next action comes after the pending update.
    plugin_.onNotify = nullptr;
    Forget();
    ToView(SCI_GOTOLINE, 1, 1);
    // An action of the test delivers what is pending before its own work: one update for
    // SCI_GOTOLINE, then one for this caret. The pumping below shows that none was left over.
    editor_.setCaret(2);
    EXPECT_EQ((Codes{SCN_UPDATEUI, SCN_UPDATEUI}), plugin_.codes);
    editor_.pump(20);
    EXPECT_EQ(2u, plugin_.codes.size());
}

// Each line holds a set of marker numbers as bits. Deleting one number leaves the others on the
// line, and deleting it everywhere leaves other numbers everywhere.
TEST_F(DoubleTest, MarkersArePerLineBitSets) {
    int doc = Untitled("a\nb\nc");
    ToView(SCI_MARKERDEFINE, 22, 4);
    EXPECT_GE(ToView(SCI_MARKERADD, 1, 22), 0);
    ToView(SCI_MARKERADD, 1, 5);
    ToView(SCI_MARKERADD, 2, 22);
    EXPECT_EQ(-1, ToView(SCI_MARKERADD, 3, 22));
    EXPECT_EQ(static_cast<LRESULT>((1u << 22) | (1u << 5)), ToView(SCI_MARKERGET, 1));
    ToView(SCI_MARKERDELETE, 1, 22);
    EXPECT_EQ(1 << 5, ToView(SCI_MARKERGET, 1));
    ToView(SCI_MARKERDELETEALL, 22);
    EXPECT_EQ(0, ToView(SCI_MARKERGET, 2));
    EXPECT_EQ(1 << 5, ToView(SCI_MARKERGET, 1));
    // The number -1 stands for every marker. The document's map is then empty, so lines without
    // markers leave no entry with a zero mask behind.
    ToView(SCI_MARKERDELETEALL, static_cast<WPARAM>(-1));
    EXPECT_TRUE(editor_.document(doc).markers.empty());
    // 23 is still the editor's own (the double plays an editor before 8.4.6).
    EXPECT_EQ((std::map<int, int>{{22, 4}, {23, dbl::kHiddenLinesSymbol}}), editor_.viewSettings(0).markerSymbols);
    ToView(SCI_SETFOLDFLAGS, 0);
    EXPECT_EQ(0, editor_.viewSettings(0).foldFlags);
    // The message went to the current view alone. In the other view the setting still has -1, the
    // value for flags that were not set.
    EXPECT_EQ(-1, editor_.viewSettings(1).foldFlags);
    EXPECT_EQ(1u, editor_.countSent(SCI_SETFOLDFLAGS));
    EXPECT_EQ(4u, editor_.countSent(SCI_MARKERADD));
}

// Definitions, fold flags and margins stay with the view when it shows
// another document; markers on lines stay with the document.
TEST_F(DoubleTest, DefinitionsBelongToTheViewAndMarkersToTheDocument) {
    int first = Untitled("a\nb");
    ToView(SCI_MARKERDEFINE, 3, 1);
    ToView(SCI_MARKERADD, 1, 3);
    ToView(SCI_SETMARGINMASKN, 1, 1 << 3);
    int second = Untitled("c\nd");
    // The second document is shown in the same view and has its own, still empty, marker lines,
    // while the margin mask set before it was created goes on answering.
    EXPECT_EQ(0, ToView(SCI_MARKERGET, 1));
    EXPECT_EQ(1 << 3, ToView(SCI_GETMARGINMASKN, 1));
    const std::map<int, int> editorsOwn = {{22, dbl::kHiddenLinesSymbol}, {23, dbl::kHiddenLinesSymbol}};
    std::map<int, int> defined = editorsOwn;
    defined[3] = 1;
    EXPECT_EQ(defined, editor_.viewSettings(0).markerSymbols);
    EXPECT_EQ(editorsOwn, editor_.viewSettings(1).markerSymbols);
    editor_.activate(first);
    EXPECT_EQ(1 << 3, ToView(SCI_MARKERGET, 1));
    EXPECT_TRUE(editor_.document(second).markers.empty());
    EXPECT_EQ(0u, editor_.viewSettings(1).marginMask[1] & (1u << 3));
}

// The answer holds the major number in the high word and the rest in the low word. For 8.6.2 the
// low word is 62, or 620 when padding is asked for; for 8.2.1 it is 21 either way. So low words
// can be compared by size only when padded: 8.4.1 gives 41 plain, more than a plain 9.
TEST_F(DoubleTest, MarginsAndVersionAnswersFollowTheEditorsVersion) {
    struct Case {
        int major, minor, patch;
        // The two masks move at 8.4.6: 0x1C0000 is bits 18 to 20, 0x1C00000 is bits 22 to 24. From
        // then on bits 21 to 24 (0x1E00000) belong to margin 3, which before has no mask and no
        // width.
        LRESULT padded, plain;
        unsigned symbolMask, changeHistoryMask;
        int changeHistoryWidth;
    } cases[] = {
        {8, 6, 2, MAKELONG(620, 8), MAKELONG(62, 8), 0x1C0000u, 0x1E00000u, 9},
        {8, 4, 6, MAKELONG(460, 8), MAKELONG(46, 8), 0x1C0000u, 0x1E00000u, 9},
        {8, 4, 5, MAKELONG(450, 8), MAKELONG(45, 8), 0x1C00000u, 0u, 0},
        {8, 4, 1, MAKELONG(410, 8), MAKELONG(41, 8), 0x1C00000u, 0u, 0},
        {8, 3, 0, MAKELONG(3, 8), MAKELONG(3, 8), 0x1C00000u, 0u, 0},
        {8, 2, 1, MAKELONG(21, 8), MAKELONG(21, 8), 0x1C00000u, 0u, 0},
        {7, 9, 5, MAKELONG(95, 7), MAKELONG(95, 7), 0x1C00000u, 0u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor) + "." + std::to_string(c.patch));
        editor_.setEditorVersion(c.major, c.minor, c.patch);
        EXPECT_EQ(c.padded, ToEditor(NPPM_GETNPPVERSION, TRUE));
        EXPECT_EQ(c.plain, ToEditor(NPPM_GETNPPVERSION, FALSE));
        // Both visible views must change with the version, not just the current one.
        for (int v = 0; v < 2; ++v) {
            HWND view = editor_.view(v);
            EXPECT_EQ(static_cast<LRESULT>(c.symbolMask), SendMessageW(view, SCI_GETMARGINMASKN, 1, 0));
            EXPECT_EQ(16, SendMessageW(view, SCI_GETMARGINWIDTHN, 1, 0));
            // The mask comes back as a signed 32-bit number. 0xFE000000 has its top bit set, so in
            // a 64-bit LRESULT it is negative, and comparing with the unsigned value would fail
            // there.
            EXPECT_EQ(static_cast<LRESULT>(static_cast<int>(0xFE000000u)), SendMessageW(view, SCI_GETMARGINMASKN, 2, 0));
            EXPECT_EQ(static_cast<LRESULT>(c.changeHistoryMask), SendMessageW(view, SCI_GETMARGINMASKN, 3, 0));
            EXPECT_EQ(c.changeHistoryWidth, SendMessageW(view, SCI_GETMARGINWIDTHN, 3, 0));
            EXPECT_EQ(0, SendMessageW(view, SCI_GETMARGINMASKN, 0, 0));
            EXPECT_EQ(0, SendMessageW(view, SCI_GETMARGINMASKN, 5, 0));
        }
    }
    // The raw answer, 0 included, whatever the flag; the margins stay.
    editor_.setNppVersion(0);
    EXPECT_EQ(0, ToEditor(NPPM_GETNPPVERSION, TRUE));
    EXPECT_EQ(0, ToEditor(NPPM_GETNPPVERSION, FALSE));
    EXPECT_EQ(0x1C00000, SendMessageW(editor_.view(0), SCI_GETMARGINMASKN, 1, 0));
}

// Before 8.4.6 markers 22 and 23 are the editor's hidden-lines marks: each
// view defines them and answers their symbol, Hide Lines puts them on
// lines, and margin 1 draws them. From 8.4.6 they are not the editor's.
TEST_F(DoubleTest, BeforeVersion846MarkersTwentyTwoAndTwentyThreeAreTheEditorsHiddenLinesMarks) {
    for (bool old : {true, false}) {
        SCOPED_TRACE(old ? "8.4.5" : "8.4.6");
        if (old) {
            editor_.setEditorVersion(8, 4, 5);
        } else {
            editor_.setEditorVersion(8, 4, 6);
        }
        int doc = Untitled("a\nb\nc\nd");
        // Asked of both views, because the symbols are kept per view. The second pass also shows
        // that setting 8.4.6 takes back the definitions the first pass had.
        for (int v = 0; v < 2; ++v) {
            HWND view = editor_.view(v);
            EXPECT_EQ(old ? dbl::kHiddenLinesSymbol : 0, SendMessageW(view, SCI_MARKERSYMBOLDEFINED, 22, 0)) << v;
            EXPECT_EQ(old ? dbl::kHiddenLinesSymbol : 0, SendMessageW(view, SCI_MARKERSYMBOLDEFINED, 23, 0)) << v;
            EXPECT_EQ(0, SendMessageW(view, SCI_MARKERSYMBOLDEFINED, 1, 0)) << v;   // Scintilla's circle
        }
        ToView(SCI_MARKERDEFINE, 1, 4);
        EXPECT_EQ(4, ToView(SCI_MARKERSYMBOLDEFINED, 1));
        if (!old) {
            // The symbol query answers 0 for an undefined marker, the same as for one defined as a
            // circle. Only the map tells the two apart.
            EXPECT_TRUE(editor_.viewSettings(0).markerSymbols.count(22) == 0);
            continue;
        }
        // The first line given gets marker 23 and the last one marker 22. Both numbers are in the
        // 8.4.5 mask of margin 1, bits 22 to 24, so both are drawn.
        editor_.hideLines(doc, 1, 3);
        EXPECT_EQ(1 << 23, ToView(SCI_MARKERGET, 1));
        EXPECT_EQ(1 << 22, ToView(SCI_MARKERGET, 3));
        EXPECT_TRUE(editor_.markerDrawn(0, 1, 23));
        EXPECT_TRUE(editor_.markerDrawn(0, 3, 22));
    }
}

// A marker on a line shows up when three things meet: its number is defined in the view, some
// margin's mask has its bit, and that margin has a width. The test adds the conditions one at a
// time and then takes the width away.
TEST_F(DoubleTest, AMarkerIsDrawnWhenItsLineHoldsItAMarginShowsItAndItIsDefined) {
    // In this version margin 1 covers bits 18 to 20 and margin 3 bits 21 to 24. So marker 19 falls
    // into margin 1, marker 22 into margin 3 and marker 1 into neither.
    editor_.setEditorVersion(8, 6, 2);
    Untitled("a\nb\nc");
    ToView(SCI_MARKERADD, 0, 1);
    ToView(SCI_MARKERADD, 0, 19);
    ToView(SCI_MARKERADD, 1, 22);
    EXPECT_EQ(0u, editor_.drawnMarkers(0, 0));          // nothing defined yet
    ToView(SCI_MARKERDEFINE, 1, 0);
    ToView(SCI_MARKERDEFINE, 19, 0);
    ToView(SCI_MARKERDEFINE, 22, 4);
    EXPECT_EQ(1u << 19, editor_.drawnMarkers(0, 0));    // marker 1 is in no margin
    EXPECT_TRUE(editor_.markerDrawn(0, 1, 22));         // the change-history margin
    // 0x2 is the bit of marker 1. The old bits are given again because the message replaces the
    // whole mask.
    ToView(SCI_SETMARGINMASKN, 1, 0x1C0000 | 0x2);
    EXPECT_EQ((1u << 19) | (1u << 1), editor_.drawnMarkers(0, 0));
    // The mask still has both bits, but a margin of width 0 draws nothing.
    ToView(SCI_SETMARGINWIDTHN, 1, 0);
    EXPECT_EQ(0u, editor_.drawnMarkers(0, 0));
    EXPECT_FALSE(editor_.markerDrawn(0, 0, 1));
    EXPECT_FALSE(editor_.markerDrawn(1, 0, 1));         // the other view shows nothing
}

// Closes a document in the background, then the shown one, then the last one. A new activation is
// sent just when another document takes the place of the one on view.
TEST_F(DoubleTest, ClosingADocumentShowsTheLatestOtherOneAndReportsItsId) {
    int a = editor_.openFile(File(L"a.txt", "alpha"));
    int b = editor_.openFile(File(L"b.txt", "beta"));
    int c = editor_.openFile(File(L"c.txt", "gamma"));
    EXPECT_EQ(static_cast<LRESULT>(editor_.document(c).id), ToEditor(NPPM_GETCURRENTBUFFERID));
    Forget();
    // Both notifications carry the id of the closed document, and the one on view stays.
    editor_.closeDocument(a);                            // not shown: the closing alone
    EXPECT_EQ((Codes{NPPN_FILEBEFORECLOSE, NPPN_FILECLOSED}), plugin_.codes);
    EXPECT_EQ(static_cast<uintptr_t>(editor_.document(a).id), plugin_.records[0].nmhdr.idFrom);
    EXPECT_EQ(static_cast<uintptr_t>(editor_.document(a).id), plugin_.records[1].nmhdr.idFrom);
    EXPECT_EQ(c, editor_.currentDocument());
    Forget();
    // b takes over as the latest document left. The activation comes between the two closing
    // notifications and carries b's id, so a plugin must go by the id and not assume the closed
    // document is current. Entry 2 is the view's update, which carries no buffer id.
    editor_.closeDocument(c);
    // Measured: File > Close of the shown document.
    EXPECT_EQ((Codes{NPPN_FILEBEFORECLOSE, NPPN_BUFFERACTIVATED, SCN_UPDATEUI, NPPN_FILECLOSED}), plugin_.codes);
    EXPECT_EQ(static_cast<uintptr_t>(editor_.document(c).id), plugin_.records[0].nmhdr.idFrom);
    EXPECT_EQ(static_cast<uintptr_t>(editor_.document(b).id), plugin_.records[1].nmhdr.idFrom);
    // The closed document keeps its place and id in the double's list, which lets the test compare
    // them afterwards. findDocument no longer finds it.
    EXPECT_EQ(static_cast<uintptr_t>(editor_.document(c).id), plugin_.records[3].nmhdr.idFrom);
    EXPECT_EQ(b, editor_.currentDocument());
    EXPECT_TRUE(editor_.document(c).closed);
    EXPECT_EQ(-1, editor_.findDocument(dir_ + L"\\c.txt"));
    Forget();
    // Closing a second time sends nothing, so the two codes below come from b. With no document
    // left there is no activation either, and the current id is 0.
    editor_.closeDocument(c);                            // closed already
    editor_.closeDocument(b);
    EXPECT_EQ((Codes{NPPN_FILEBEFORECLOSE, NPPN_FILECLOSED}), plugin_.codes);
    EXPECT_EQ(-1, editor_.currentDocument());
    EXPECT_EQ(0, ToEditor(NPPM_GETCURRENTBUFFERID));
}

// Measured in the editor: what Rename, Save As and Move to Recycle Bin send,
// and the buffer's path at each notification.
TEST_F(DoubleTest, RenameSaveAsAndDeleteSendWhatTheEditorSends) {
    int other = editor_.openFile(File(L"other.txt", "other"));
    int doc = editor_.openFile(File(L"draft.txt", "draft"));
    const uintptr_t id = static_cast<uintptr_t>(editor_.document(doc).id);
    // Asks as a plugin does: first with no buffer for the length, then with room for the length
    // plus the terminator. A negative length means the editor does not know the buffer, given here
    // as "none".
    auto pathOf = [&](uintptr_t buffer) {
        LRESULT length = ToEditor(NPPM_GETFULLPATHFROMBUFFERID, buffer, 0);
        if (length < 0) return std::wstring(L"none");
        std::wstring path(static_cast<size_t>(length) + 1, L'\0');
        EXPECT_EQ(length, ToEditor(NPPM_GETFULLPATHFROMBUFFERID, buffer, reinterpret_cast<LPARAM>(&path[0])));
        path.resize(static_cast<size_t>(length));
        return path;
    };
    std::vector<std::wstring> seen;
    plugin_.onNotify = [&](const SCNotification& n) {
        // Keeps the editor's own notifications and leaves out Scintilla's, whose idFrom is no
        // buffer id. That is why a deletion below has six codes but five paths.
        if (n.nmhdr.code >= 1000 && n.nmhdr.code < 1100) seen.push_back(pathOf(n.nmhdr.idFrom));
    };
    Forget();
    // A rename moves the file and keeps the buffer id. The path is still the old one at the first
    // notification and already the new one at the second.
    editor_.renameCurrent(dir_ + L"\\final.txt");
    EXPECT_EQ((Codes{NPPN_FILEBEFORERENAME, NPPN_FILERENAMED}), plugin_.codes);
    EXPECT_EQ((std::vector<std::wstring>{dir_ + L"\\draft.txt", dir_ + L"\\final.txt"}), seen);
    EXPECT_FALSE(dbl::FileExists(dir_ + L"\\draft.txt"));
    EXPECT_EQ("draft", dbl::ReadFileBytes(dir_ + L"\\final.txt"));
    EXPECT_EQ(id, plugin_.records[1].nmhdr.idFrom);

    Forget();
    seen.clear();
    // Unlike the rename, this leaves the old file where it is; the buffer itself goes over to the
    // new path.
    editor_.saveCurrentAs(dir_ + L"\\saved.txt");
    EXPECT_EQ((Codes{NPPN_FILEBEFORESAVE, NPPN_FILESAVED}), plugin_.codes);
    EXPECT_EQ((std::vector<std::wstring>{dir_ + L"\\final.txt", dir_ + L"\\saved.txt"}), seen);
    EXPECT_EQ("draft", dbl::ReadFileBytes(dir_ + L"\\final.txt"));
    EXPECT_EQ("draft", dbl::ReadFileBytes(dir_ + L"\\saved.txt"));

    Forget();
    seen.clear();
    // The path can be asked for at the first two notifications. By NPPN_FILECLOSED and
    // NPPN_FILEDELETED the buffer is unknown, so a plugin that needs the path of a deleted file
    // has to remember it earlier. The third path is that of the document shown next.
    editor_.deleteCurrent();
    EXPECT_EQ((Codes{NPPN_FILEBEFOREDELETE, NPPN_FILEBEFORECLOSE, NPPN_BUFFERACTIVATED, SCN_UPDATEUI,
                     NPPN_FILECLOSED, NPPN_FILEDELETED}),
              plugin_.codes);
    EXPECT_EQ((std::vector<std::wstring>{dir_ + L"\\saved.txt", dir_ + L"\\saved.txt", dir_ + L"\\other.txt",
                                         L"none", L"none"}),
              seen);
    EXPECT_FALSE(dbl::FileExists(dir_ + L"\\saved.txt"));
    EXPECT_EQ(other, editor_.currentDocument());
    // The handler refers to seen and pathOf, which end with this function while plugin_ lives on
    // in the fixture.
    plugin_.onNotify = nullptr;
}

// Measured: on WM_ACTIVATEAPP the editor finds the file changed on disk and,
// for a modified document, asks in a box of its own, its main window
// disabled meanwhile.
TEST_F(DoubleTest, AFileChangedOnDiskIsReloadedOrAskedAbout) {
    std::wstring path = File(L"watched.txt", "old");
    int doc = editor_.openFile(path);
    dbl::WriteFileBytes(path, "new on disk");
    bool asked = false;
    // The action passed in runs while the editor's question is open. The document is unmodified,
    // so there is no question and asked stays false.
    editor_.checkFilesOnDisk(100, [&] { asked = true; });
    EXPECT_FALSE(asked);
    EXPECT_EQ("new on disk", editor_.document(doc).bytes);   // unmodified: reloaded

    editor_.setText(doc, "mine");
    // This flag is what turns the silent reload into a question.
    editor_.document(doc).modified = true;
    dbl::WriteFileBytes(path, "theirs");
    BOOL enabled = TRUE;
    // The main window is sampled from inside the open box; it must be enabled again once the call
    // has returned.
    editor_.checkFilesOnDisk(100, [&] {
        asked = true;
        enabled = IsWindowEnabled(editor_.mainWindow());
    });
    EXPECT_TRUE(asked);
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(IsWindowEnabled(editor_.mainWindow()));
    EXPECT_EQ("mine", editor_.document(doc).bytes);   // answered No
    EXPECT_EQ("theirs", dbl::ReadFileBytes(path));
    // Boxes of the editor stay out of the list of the plugin's boxes, so no answer had to be
    // queued for this one.
    EXPECT_TRUE(editor_.messageBoxes().empty());   // the editor's box, not the plugin's
}

TEST_F(DoubleTest, AnswersThePathQueriesForTitledAndUntitledDocuments) {
    wchar_t buffer[512];
    // An untitled document has its tab's name as its path, without folder or extension. The two
    // queries still succeed and give empty strings, so a caller cannot tell it by the return
    // value.
    editor_.newUntitled();
    ASSERT_TRUE(ToEditor(NPPM_GETFULLCURRENTPATH, 512, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_STREQ(L"new 1", buffer);
    ASSERT_TRUE(ToEditor(NPPM_GETCURRENTDIRECTORY, 512, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_STREQ(L"", buffer);
    ASSERT_TRUE(ToEditor(NPPM_GETEXTPART, 100, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_STREQ(L"", buffer);

    std::wstring path = File(L"notes.txt", "x");
    ASSERT_GE(editor_.openFile(path), 0);
    ASSERT_TRUE(ToEditor(NPPM_GETFULLCURRENTPATH, 512, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_EQ(path, buffer);
    ASSERT_TRUE(ToEditor(NPPM_GETCURRENTDIRECTORY, 512, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_EQ(dir_, buffer);
    ASSERT_TRUE(ToEditor(NPPM_GETEXTPART, 100, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_STREQ(L".txt", buffer);

    // A path that does not fit is refused and nothing is written.
    wcscpy(buffer, L"untouched");
    // The length counts the terminator: path.size() units are one too few, and one more is enough.
    EXPECT_FALSE(ToEditor(NPPM_GETFULLCURRENTPATH, path.size(), reinterpret_cast<LPARAM>(buffer)));
    EXPECT_STREQ(L"untouched", buffer);
    EXPECT_TRUE(ToEditor(NPPM_GETFULLCURRENTPATH, path.size() + 1, reinterpret_cast<LPARAM>(buffer)));

    int view = -1;
    // The answer is written through the pointer in lParam, as an int. It can be -1, and a caller
    // that uses it as an index must check for that.
    ToEditor(NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<LPARAM>(&view));
    EXPECT_EQ(0, view);
    editor_.setCurrentView(-1);
    view = 7;
    ToEditor(NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<LPARAM>(&view));
    EXPECT_EQ(-1, view);

    // Refused until the test has set a folder, which lets a test play an editor that does not give
    // one.
    EXPECT_FALSE(ToEditor(NPPM_GETPLUGINSCONFIGDIR, 512, reinterpret_cast<LPARAM>(buffer)));
    editor_.setPluginsConfigDir(L"C:\\config");
    EXPECT_TRUE(ToEditor(NPPM_GETPLUGINSCONFIGDIR, 512, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_STREQ(L"C:\\config", buffer);
}

// As the real editor: the plugins' markers are 1 to 14, and a request that
// does not fit in what is left is refused with 0 written.
TEST_F(DoubleTest, MarkerAllocationEndsAtFourteen) {
    // Allocation starts at marker 1. Ten take 1 to 10 and three take 11 to 13, leaving only 14.
    // Two more would need 15 and are refused without using anything up, so the single one after
    // that still gets 14.
    editor_.setAllocateMarkerAnswer(true, 1);
    struct Case {
        WPARAM count;
        BOOL accepted;
        int first;
    } cases[] = {{10, TRUE, 1}, {3, TRUE, 11}, {2, FALSE, 0}, {1, TRUE, 14}, {1, FALSE, 0}};
    for (const Case& c : cases) {
        // Starts at -1 so that the 0 of a refusal is seen to be written.
        int first = -1;
        EXPECT_EQ(c.accepted, ToEditor(NPPM_ALLOCATEMARKER, c.count, reinterpret_cast<LPARAM>(&first))) << c.count;
        EXPECT_EQ(c.first, first) << c.count;
    }
}

TEST_F(DoubleTest, RecordsTheEditorRequests) {
    editor_.clearRecords();   // what the fake asked while it was loaded
    int first = -1;
    EXPECT_TRUE(ToEditor(NPPM_ALLOCATEMARKER, 2, reinterpret_cast<LPARAM>(&first)));
    EXPECT_EQ(1, first);
    editor_.setAllocateMarkerAnswer(false);
    EXPECT_FALSE(ToEditor(NPPM_ALLOCATEMARKER, 2, reinterpret_cast<LPARAM>(&first)));
    EXPECT_EQ(0, first);
    // Setting the answer again starts the numbering afresh at the number given, whatever was
    // handed out before.
    editor_.setAllocateMarkerAnswer(true, 3);
    EXPECT_TRUE(ToEditor(NPPM_ALLOCATEMARKER, 2, reinterpret_cast<LPARAM>(&first)));
    EXPECT_EQ(3, first);
    // A version set this way is answered as it is, with no padding even when it is asked for.
    editor_.setNppVersion(MAKELONG(69, 8));
    EXPECT_EQ(MAKELONG(69, 8), ToEditor(NPPM_GETNPPVERSION));
    EXPECT_EQ(MAKELONG(69, 8), ToEditor(NPPM_GETNPPVERSION, TRUE));

    // The bitmap belongs to the test, which frees it after the recorded size and depth have been
    // checked.
    HBITMAP bitmap = CreateBitmap(20, 16, 1, 32, nullptr);
    toolbarIcons icons{bitmap, nullptr};
    ToEditor(NPPM_ADDTOOLBARICON, 22000, reinterpret_cast<LPARAM>(&icons));
    ASSERT_EQ(1u, editor_.toolbarIcons().size());
    EXPECT_EQ(22000, editor_.toolbarIcons()[0].commandId);
    EXPECT_EQ(bitmap, editor_.toolbarIcons()[0].bitmap);
    EXPECT_EQ(20, editor_.toolbarIcons()[0].bitmapWidth);
    EXPECT_EQ(16, editor_.toolbarIcons()[0].bitmapHeight);
    EXPECT_EQ(32, editor_.toolbarIcons()[0].bitmapBitsPixel);
    DeleteObject(bitmap);

    // The request is recorded even though the fake has no command 22004; the ids go up to 22001.
    // For NPPM_MENUCOMMAND the command is in lParam, and wParam is 0.
    ToEditor(NPPM_SETMENUITEMCHECK, 22004, 1);
    ToEditor(NPPM_MENUCOMMAND, 0, 46001);
    EXPECT_TRUE(editor_.menuChecks()[22004]);
    EXPECT_EQ(std::vector<int>{46001}, editor_.menuCommands());

    wchar_t name[] = L"Marks", module[] = L"Quillstone.dll";
    tTbData data{};
    data.pszName = name;
    data.pszModuleName = module;
    data.dlgID = 6;
    ToEditor(NPPM_DMMREGASDCKDLG, 0, reinterpret_cast<LPARAM>(&data));
    // Changing the caller's string after the registration must not change the recorded name: the
    // double keeps its own copy of the text.
    name[0] = L'X';
    ASSERT_EQ(1u, editor_.dockingRegistrations().size());
    EXPECT_EQ(L"Marks", editor_.dockingRegistrations()[0].name);
    EXPECT_EQ(L"Quillstone.dll", editor_.dockingRegistrations()[0].moduleName);
    EXPECT_EQ(6, editor_.dockingRegistrations()[0].data.dlgID);

    // Any window will do as a dialog here, and the third view is one at hand. The list holds the
    // handles added and not yet removed.
    HWND dialog = editor_.view(2);
    ToEditor(NPPM_MODELESSDIALOG, MODELESSDIALOGADD, reinterpret_cast<LPARAM>(dialog));
    EXPECT_EQ(std::vector<HWND>{dialog}, editor_.modelessDialogs());
    ToEditor(NPPM_MODELESSDIALOG, MODELESSDIALOGREMOVE, reinterpret_cast<LPARAM>(dialog));
    EXPECT_TRUE(editor_.modelessDialogs().empty());

    // Three marker requests, two version queries, then toolbar icon, menu check, menu command and
    // docking once each, and two for the modeless dialog make eleven.
    EXPECT_EQ(11u, editor_.sentToEditor().size());
    EXPECT_EQ(static_cast<UINT>(NPPM_ALLOCATEMARKER), editor_.sentToEditor()[0].message);
    // Clears the lists and the counters together, so later counts start from 0.
    editor_.clearRecords();
    EXPECT_TRUE(editor_.sentToEditor().empty());
    EXPECT_TRUE(editor_.toolbarIcons().empty());
    EXPECT_EQ(0u, editor_.countSent(NPPM_ALLOCATEMARKER));
}

// Follows openings step by step with the order of codes and the id the editor called current at
// each. The id a notification carries and the current one can differ, and a plugin that mixes them
// up would act on the wrong document.
TEST_F(DoubleTest, OpeningSendsTheEditorsNotificationsInOrder) {
    std::wstring a = File(L"a.txt", "alpha"), b = File(L"b.txt", "beta");
    int untitled = editor_.newUntitled();
    Forget();
    // Replacing the clean untitled first tab: one BUFFERACTIVATED more, first.
    int docA = editor_.openFile(a);
    ASSERT_GE(docA, 0);
    EXPECT_EQ((Codes{NPPN_FILEBEFORELOAD, NPPN_FILEBEFOREOPEN, NPPN_BUFFERACTIVATED, NPPN_FILEOPENED,
                     NPPN_BUFFERACTIVATED, SCN_UPDATEUI}),
              plugin_.codes);
    EXPECT_TRUE(editor_.document(untitled).closed);
    EXPECT_EQ("alpha", editor_.document(docA).bytes);
    EXPECT_EQ(editor_.mainWindow(), plugin_.senders[3]);
    EXPECT_EQ(static_cast<uintptr_t>(editor_.document(docA).id), plugin_.records[3].nmhdr.idFrom);
    const uintptr_t idA = static_cast<uintptr_t>(editor_.document(docA).id);
    const uintptr_t idUntitled = static_cast<uintptr_t>(editor_.document(untitled).id);
    // The untitled document is still current at the first two, the new one from the extra
    // activation on. The last entry is 0 because the view sent it.
    EXPECT_EQ((std::vector<uintptr_t>{idUntitled, idUntitled, idA, idA, idA, 0}), plugin_.currentIds);

    // After another document: NPPN_FILEOPENED while that one is still shown.
    Forget();
    int docB = editor_.openFile(b);
    EXPECT_EQ((Codes{NPPN_FILEBEFORELOAD, NPPN_FILEBEFOREOPEN, NPPN_FILEOPENED, NPPN_BUFFERACTIVATED, SCN_UPDATEUI}),
              plugin_.codes);
    EXPECT_EQ(docB, editor_.currentDocument());
    const uintptr_t idB = static_cast<uintptr_t>(editor_.document(docB).id);
    // Without the extra activation the old document is still current at entry 2, NPPN_FILEOPENED,
    // although that notification already carries the id of the new one. The paths below show the
    // same: a.txt at entry 2, b.txt at entry 3.
    EXPECT_EQ((std::vector<uintptr_t>{idA, idA, idA, idB, 0}), plugin_.currentIds);
    EXPECT_EQ(idB, plugin_.records[2].nmhdr.idFrom);
    EXPECT_EQ(idB, plugin_.records[3].nmhdr.idFrom);
    // Cuts off the test's folder and the backslash behind it, leaving the file name.
    EXPECT_EQ(L"a.txt", plugin_.currentPaths[2].substr(dir_.size() + 1));
    EXPECT_EQ(L"b.txt", plugin_.currentPaths[3].substr(dir_.size() + 1));

    // Already open: activated alone, twice when it is in the other view. A
    // clean document whose file changed on disk is reloaded silently.
    Forget();
    dbl::WriteFileBytes(a, "alpha, changed");
    // The same index comes back, so no second document was made. No loading or opening is reported
    // even though the text was read again.
    EXPECT_EQ(docA, editor_.openFile(a));
    EXPECT_EQ((Codes{NPPN_BUFFERACTIVATED, SCN_UPDATEUI}), plugin_.codes);
    EXPECT_EQ("alpha, changed", editor_.document(docA).bytes);
    int inSecond = editor_.openFile(File(L"c.txt", "gamma"), 1);
    // c.txt is open in the second view while the first is current, so opening it again has to
    // change the view as well.
    editor_.setCurrentView(0);
    Forget();
    EXPECT_EQ(1, ToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>((dir_ + L"\\c.txt").c_str())));
    EXPECT_EQ((Codes{NPPN_BUFFERACTIVATED, NPPN_BUFFERACTIVATED}), plugin_.codes);
    // NPPM_DOOPEN is a message, so the view's update waits for the message loop. After
    // editor_.openFile it is already there when the call returns.
    EXPECT_TRUE(editor_.pumpUntil([&] { return plugin_.codes.size() == 3; }, 2000));   // the view's update
    EXPECT_EQ(SCN_UPDATEUI, plugin_.codes.back());
    EXPECT_EQ(1, editor_.currentView());
    EXPECT_EQ(inSecond, editor_.currentDocument());

    // Missing files and the failing mode answer 0 and open nothing.
    Forget();
    size_t documents = editor_.documents().size();
    EXPECT_EQ(0, ToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(L"Z:\\no\\such\\file.txt")));
    EXPECT_EQ(-1, editor_.openFile(dir_ + L"\\missing.txt"));
    editor_.setDoOpenFails(true);
    // This file exists and is open; the failing mode refuses it all the same.
    EXPECT_EQ(0, ToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(a.c_str())));
    EXPECT_TRUE(plugin_.codes.empty());
    EXPECT_EQ(documents, editor_.documents().size());
    // The list holds the paths asked for through NPPM_DOOPEN, failed ones included: c.txt, the
    // missing file and a.txt. Direct calls of openFile are not in it.
    EXPECT_EQ(3u, editor_.doOpenRequests().size());
    EXPECT_EQ(dir_ + L"\\c.txt", editor_.doOpenRequests()[0]);
}

TEST_F(DoubleTest, OpeningFromInsideTheDoubleClickHandlerNotifiesBeforeDoOpenReturns) {
    std::wstring target = File(L"target.txt", "target text");
    int notes = Untitled("see target here");
    LRESULT opened = -1;
    Codes seenBeforeReturn;
    plugin_.onNotify = [&](const SCNotification& n) {
        // Opening sends notifications that enter this handler again while the first run is still
        // waiting for NPPM_DOOPEN. They return here, so the file is opened once.
        if (n.nmhdr.code != SCN_DOUBLECLICK) return;
        opened = SendMessageW(fake->npp._nppHandle, NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(target.c_str()));
        // A copy taken right after the message returns, to show what was sent before that.
        seenBeforeReturn = fake->codes;
    };
    Forget();
    editor_.doubleClick(5);
    EXPECT_EQ(1, opened);
    // The word's selection is smart-highlighted before the double-click is reported.
    EXPECT_EQ((Codes{SCN_UPDATEUI, SCN_MODIFIED, SCN_DOUBLECLICK, NPPN_FILEBEFORELOAD, NPPN_FILEBEFOREOPEN,
                     NPPN_FILEOPENED, NPPN_BUFFERACTIVATED}),
              seenBeforeReturn);
    // Nothing followed between the end of the handler and the end of the double-click.
    EXPECT_EQ(seenBeforeReturn, plugin_.codes);
    // The view's update after the opening comes from the message loop.
    EXPECT_TRUE(editor_.pumpUntil([&] { return plugin_.codes.size() == seenBeforeReturn.size() + 1; }, 2000));
    EXPECT_EQ(SCN_UPDATEUI, plugin_.codes.back());
    // Entry 2 is the double-click itself, with the position that was clicked and not the start of
    // the word, 4.
    EXPECT_EQ(5, plugin_.records[2].position);
    EXPECT_EQ(editor_.view(0), plugin_.senders[2]);
    // The word "target" was selected in the document clicked.
    EXPECT_EQ(4, editor_.document(notes).anchor);
    EXPECT_EQ(10, editor_.document(notes).caret);
    EXPECT_EQ(L"target.txt", editor_.document(editor_.currentDocument()).path.substr(dir_.size() + 1));
}

// As the real view does in a double-byte code page, a double-click selects
// whole characters: the second byte of 東 (0x7C, "|") does not end the word,
// and a click on a second byte lands before its character.
TEST_F(DoubleTest, ADoubleClickInAGbkDocumentSelectsWholeCharacters) {
    // Byte offsets: 東 is 2 and 3, 京 is 4 and 5, the real "|" is 6, b is 7, 園 is 9 and 10, x is 11.
    // So the first word is 2 to 6 and the last 9 to 12.
    const std::string text = "a \x96\x7C\xBE\xA9|b \x88\x40x";   // a 東京|b 園x
    const struct {
        int codePage;
        intptr_t click;
        intptr_t anchor, caret;
    } cases[] = {
        {936, 2, 2, 6}, {936, 3, 2, 6}, {936, 5, 2, 6}, {936, 6, 2, 6},
        {936, 10, 9, 12}, {936, 11, 9, 12},
        // Byte by byte, 0x7C and 0x40 are no word bytes.
        {65001, 2, 2, 3}, {65001, 10, 9, 10},
    };
    for (const auto& c : cases) {
        int doc = Untitled(text);
        // The code page is what separates the cases; the bytes are the same in all of them.
        editor_.document(doc).codePage = c.codePage;
        editor_.doubleClick(c.click);
        EXPECT_EQ(c.anchor, editor_.document(doc).anchor) << c.codePage << " " << c.click;
        EXPECT_EQ(c.caret, editor_.document(doc).caret) << c.codePage << " " << c.click;
    }
}

// Checks an insertion and a deletion: what is reported, where the caret ends up and how many lines
// there are.
TEST_F(DoubleTest, EditsSendModifiedWithTheirBytes) {
    int doc = Untitled("ab\ncd");
    editor_.setCaret(5);
    Forget();
    std::vector<std::string> texts;
    plugin_.onNotify = [&](const SCNotification& n) {
        // The text has to be copied here, since records keeps the pointer alone. Its length comes
        // from the notification and not from a closing zero.
        if (n.nmhdr.code == SCN_MODIFIED) texts.push_back(std::string(n.text, static_cast<size_t>(n.length)));
    };
    editor_.insertText(2, "X\nY");
    editor_.deleteText(0, 1);
    // The whole text is "bX\nY\ncd": "X\nY" was put in at 2 and then the "a" was taken away. The
    // first byte is left out of the comparison.
    EXPECT_EQ("X\nY\ncd", editor_.document(doc).bytes.substr(1));
    ASSERT_EQ((Codes{SCN_MODIFIED, SCN_UPDATEUI, SCN_MODIFIED, SCN_UPDATEUI}), plugin_.codes);
    // 0x11 is an insertion made by the user (0x01 and 0x10), 0x12 below a deletion made by the
    // user (0x02 and 0x10).
    EXPECT_EQ(0x11, plugin_.records[0].modificationType);
    EXPECT_EQ(2, plugin_.records[0].position);
    EXPECT_EQ(1, plugin_.records[0].linesAdded);
    EXPECT_EQ(0x12, plugin_.records[2].modificationType);
    EXPECT_EQ(0, plugin_.records[2].position);
    EXPECT_EQ((std::vector<std::string>{"X\nY", "a"}), texts);
    EXPECT_EQ(7, editor_.document(doc).caret);   // 5, +3, -1
    EXPECT_TRUE(editor_.document(doc).modified);
    EXPECT_EQ(3, ToView(SCI_GETLINECOUNT));
}

// A change of indicators comes as SCN_MODIFIED, like an edit, but without any change of text. A
// plugin that follows edits has to look at modificationType, or it would take highlighting for
// typing.
TEST_F(DoubleTest, SmartHighlightingFollowsEachUpdateWithASelectionAndItsEnd) {
    Untitled("alpha beta gamma\r\ndelta");
    editor_.setCaret(2);
    Forget();

    // The text starts with "alpha ", so "beta" is 6 to 10. The update for the new selection and
    // its highlighting come before the double-click itself.
    editor_.doubleClick(8);      // selects "beta", 6..10
    editor_.pump(20);
    ASSERT_EQ((Codes{SCN_UPDATEUI, SCN_MODIFIED, SCN_DOUBLECLICK}), plugin_.codes);
    const SCNotification& highlight = plugin_.records[1];
    EXPECT_EQ(SC_MOD_CHANGEINDICATOR | SC_PERFORMED_USER, highlight.modificationType);
    EXPECT_EQ(0x4010, highlight.modificationType);
    EXPECT_EQ(6, highlight.position);
    // There is no text with such a change, so a handler must not read it without looking.
    EXPECT_EQ(nullptr, highlight.text);
    EXPECT_EQ(editor_.view(0), plugin_.senders[1]);

    // The next update removes the marks: one more change, then none.
    Forget();
    // The first move drops the selection, and its update is followed by the change that removes
    // the marks. With nothing left to remove, the second move and the scrolling send an update
    // each and no change.
    editor_.setCaret(14);
    editor_.setCaret(3);
    editor_.scroll();
    ASSERT_EQ((Codes{SCN_UPDATEUI, SCN_MODIFIED, SCN_UPDATEUI, SCN_UPDATEUI}), plugin_.codes);
    EXPECT_EQ(0x4010, plugin_.records[1].modificationType);
    EXPECT_EQ(nullptr, plugin_.records[1].text);

    // A selection the plugin makes by message is highlighted at its update.
    Forget();
    // Positions 0 to 18 are the first line and its CR LF. A selection running over a line end is
    // highlighted as well.
    ToView(SCI_SETSELECTIONSTART, 0);
    ToView(SCI_SETSELECTIONEND, 18);
    EXPECT_TRUE(editor_.pumpUntil([&] { return plugin_.codes.size() >= 2; }, 2000));
    EXPECT_EQ((Codes{SCN_UPDATEUI, SCN_MODIFIED}), plugin_.codes);
    EXPECT_EQ(0x4010, plugin_.records[1].modificationType);
}

TEST_F(DoubleTest, ClearingTheLinkIndicatorNotifiesTheChangeOnce) {
    const std::string text = "see file://docs/plan.txt here";
    int doc = Untitled(text);
    const intptr_t link = static_cast<intptr_t>(text.find("file://"));
    Forget();
    // Picks the indicator that SCI_INDICATORCLEARRANGE works on, which takes only a position and a
    // length.
    ToView(SCI_SETINDICATORCURRENT, kEditorLinkIndicator);
    ToView(SCI_INDICATORCLEARRANGE, static_cast<WPARAM>(link), 20);
    // The change is reported from inside the message, without pumping, and no update of the view
    // goes with it. A plugin that clears links in a handler is therefore notified again while it
    // is still running.
    ASSERT_EQ((Codes{SCN_MODIFIED}), plugin_.codes);
    EXPECT_EQ(0x4010, plugin_.records[0].modificationType);
    EXPECT_EQ(link, plugin_.records[0].position);
    EXPECT_EQ(20, plugin_.records[0].length);
    EXPECT_EQ(nullptr, plugin_.records[0].text);
    EXPECT_EQ(0, editor_.document(doc).linkIndicator[static_cast<size_t>(link)]);

    // Nothing left to clear: no change, no notification.
    ToView(SCI_INDICATORCLEARRANGE, static_cast<WPARAM>(link), 20);
    EXPECT_EQ(1u, plugin_.codes.size());
}

TEST_F(DoubleTest, AModificationByHandIsAnInsertionUnlessTypedOtherwise) {
    Untitled("abc");
    Forget();
    // Without a type the notification is an insertion, and its length is that of the text given.
    // The second call passes a type of its own and null for the text.
    editor_.notify(editor_.view(0), SCN_MODIFIED, 2, "x");
    editor_.notify(editor_.view(0), SCN_MODIFIED, 2, nullptr, 0x4010);
    ASSERT_EQ(2u, plugin_.records.size());
    EXPECT_EQ(SC_MOD_INSERTTEXT, plugin_.records[0].modificationType);
    EXPECT_EQ(1, plugin_.records[0].length);
    EXPECT_EQ(0x4010, plugin_.records[1].modificationType);
}

// Measured: a caret put on line 10 by the selection messages alone, from
// line 2,903 of 3,000, left the first visible line at 2,866.
TEST_F(DoubleTest, OnlyTheUsersMovesGotoLineAndScrollCaretScrollTheView) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i) + "\r\n";
    int doc = Untitled(text);
    const intptr_t line10 = ToView(SCI_POSITIONFROMLINE, 10);
    const intptr_t line2903 = ToView(SCI_POSITIONFROMLINE, 2903);
    EXPECT_EQ(38, ToView(2370));   // SCI_LINESONSCREEN
    EXPECT_EQ(0, ToView(2152));    // SCI_GETFIRSTVISIBLELINE

    editor_.setCaret(line2903);
    EXPECT_EQ(2866, editor_.document(doc).firstVisibleLine);
    ToView(SCI_SETSELECTIONSTART, static_cast<WPARAM>(line10));
    ToView(SCI_SETSELECTIONEND, static_cast<WPARAM>(line10));
    ToView(SCI_ENSUREVISIBLE, 10);
    EXPECT_EQ(2866, ToView(2152));
    ToView(SCI_SCROLLCARET);
    EXPECT_EQ(10, ToView(2152));

    ToView(SCI_GOTOLINE, 2000, 1);
    EXPECT_EQ(1963, editor_.document(doc).firstVisibleLine);
    editor_.setCaret(ToView(SCI_POSITIONFROMLINE, 1970));
    EXPECT_EQ(1963, editor_.document(doc).firstVisibleLine);
    editor_.setCaret(0);
    EXPECT_EQ(0, editor_.document(doc).firstVisibleLine);
}

// Scintilla's folding as the jumps meet it: a contracted header hides the
// lines of its section, nested sections included, until SCI_FOLDLINE or
// SCI_ENSUREVISIBLE expands it; SCI_GOTOLINE leaves the fold as it is.
TEST_F(DoubleTest, AFoldedSectionHidesItsLinesUntilExpanded) {
    const UINT SCI_SETFOLDLEVEL = 2222, SCI_GETFOLDLEVEL = 2223, SCI_GETFOLDPARENT = 2225,
               SCI_GETLINEVISIBLE = 2228, SCI_GETFOLDEXPANDED = 2230, SCI_TOGGLEFOLD = 2231, SCI_FOLDLINE = 2237;
    const int header = dbl::kFoldLevelHeaderFlag, base = dbl::kFoldLevelBase;
    int doc = Untitled("top\na\ninner\nb\nc\nafter\n");
    const int levels[] = {base | header, base + 1, (base + 1) | header, base + 2, base + 1, base};
    for (int line = 0; line < 6; ++line) ToView(SCI_SETFOLDLEVEL, static_cast<WPARAM>(line), levels[line]);
    // One character per line, 1 for visible and 0 for hidden, so a whole state can be compared at
    // a glance.
    auto visible = [&]() {
        std::string shown;
        for (int line = 0; line < 7; ++line) shown += ToView(SCI_GETLINEVISIBLE, static_cast<WPARAM>(line)) ? '1' : '0';
        return shown;
    };
    EXPECT_EQ(base + 2, ToView(SCI_GETFOLDLEVEL, 3));
    EXPECT_EQ(base, ToView(SCI_GETFOLDLEVEL, 6));
    const LRESULT parents[] = {-1, 0, 0, 2, 0, -1, -1};
    for (int line = 0; line < 7; ++line) EXPECT_EQ(parents[line], ToView(SCI_GETFOLDPARENT, static_cast<WPARAM>(line))) << line;
    EXPECT_EQ("1111111", visible());

    ToView(SCI_FOLDLINE, 2, 0);   // contract
    EXPECT_EQ("1110111", visible());
    ToView(SCI_FOLDLINE, 0, 0);
    EXPECT_EQ("1000011", visible());
    EXPECT_EQ(0, ToView(SCI_GETFOLDEXPANDED, 0));
    ToView(SCI_FOLDLINE, 1, 0);   // not a header: nothing folds
    EXPECT_EQ("1000011", visible());

    ToView(SCI_GOTOLINE, 3, 1);
    EXPECT_EQ(ToView(SCI_POSITIONFROMLINE, 3), editor_.document(doc).caret);
    EXPECT_EQ("1000011", visible());
    ToView(SCI_ENSUREVISIBLE, 3);
    EXPECT_EQ("1111111", visible());
    EXPECT_EQ(1, ToView(SCI_GETFOLDEXPANDED, 0));
    EXPECT_EQ(1, ToView(SCI_GETFOLDEXPANDED, 2));

    ToView(SCI_TOGGLEFOLD, 0);
    EXPECT_EQ("1000011", visible());
    ToView(SCI_FOLDLINE, 0, 2);   // toggle
    EXPECT_EQ("1111111", visible());
    ToView(SCI_FOLDLINE, 2, 0);
    ToView(SCI_FOLDLINE, 2, 1);   // expand
    EXPECT_EQ("1111111", visible());
}

TEST_F(DoubleTest, SavingWritesTheFileAndNotifies) {
    std::wstring path = File(L"saved.txt", "old");
    int doc = editor_.openFile(path);
    editor_.setText(doc, "new text");
    // The editor saves a document only when it is marked as modified, so the flag is needed for
    // the file to be written.
    editor_.document(doc).modified = true;
    Forget();
    EXPECT_TRUE(ToEditor(NPPM_SAVECURRENTFILE));
    EXPECT_EQ("new text", dbl::ReadFileBytes(path));
    EXPECT_FALSE(editor_.document(doc).modified);
    EXPECT_EQ(1, editor_.document(doc).savedCount);
    EXPECT_EQ((Codes{NPPN_FILEBEFORESAVE, NPPN_FILESAVED}), plugin_.codes);
    // Measured: an unmodified document is not written, and nothing is sent.
    dbl::WriteFileBytes(path, "changed on disk");
    // The answer is TRUE although nothing was written, so it does not prove that the file on disk
    // holds the document's text.
    Forget();
    EXPECT_TRUE(ToEditor(NPPM_SAVECURRENTFILE));
    EXPECT_EQ("changed on disk", dbl::ReadFileBytes(path));
    EXPECT_EQ(1, editor_.document(doc).savedCount);
    EXPECT_TRUE(plugin_.codes.empty());

    // An untitled document has no file to go to: the answer is FALSE, with no notification.
    editor_.newUntitled();
    Forget();
    EXPECT_FALSE(ToEditor(NPPM_SAVECURRENTFILE));
    EXPECT_TRUE(plugin_.codes.empty());
}

// A plugin gets codes that are not meant for it. Some come from the main window with numbers of
// other components, some are ordinary Scintilla codes from the third view, so the code alone is
// not enough and the sender has to be compared as well.
TEST_F(DoubleTest, ForeignNotificationsComeFromTheMainWindowAndTheHiddenView) {
    Forget();
    editor_.notifyForeign();
    // The code field is unsigned, so the negative numbers are compared in their wrapped form.
    EXPECT_EQ((Codes{static_cast<unsigned>(-839), static_cast<unsigned>(-831), static_cast<unsigned>(-554),
                     SCN_UPDATEUI, SCN_MODIFIED, SCN_DOUBLECLICK}),
              plugin_.codes);
    EXPECT_EQ(editor_.mainWindow(), plugin_.senders[0]);
    EXPECT_EQ(editor_.view(2), plugin_.senders[3]);
    EXPECT_EQ(editor_.view(2), plugin_.senders[5]);
}

TEST_F(DoubleTest, TheEditorOpensALinkThatStillHasItsIndicatorAfterTheDoubleClick) {
    const std::string text = "see file://docs/plan.txt@budget now\nfile://x";
    int doc = Untitled(text);
    const size_t link = text.find("file://");
    const size_t run = std::string("file://docs/plan.txt@budget").size();
    // Checks the indicator byte by byte: it must cover the first link, 4 to 30, and the one from
    // 36 to the end of the text, and nothing between them. The "@budget" behind the file name is
    // part of the link.
    for (size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ((i >= link && i < link + run) || i >= text.rfind("file://") ? 1 : 0,
                  editor_.document(doc).linkIndicator[i])
            << i;

    // A click in the middle of the link. The address opened is the whole run around it, not the
    // part from the click on.
    const intptr_t click = static_cast<intptr_t>(text.find("plan"));
    editor_.doubleClick(click);
    ASSERT_EQ(1u, editor_.shellOpenings().size());
    EXPECT_EQ("file://docs/plan.txt@budget", editor_.shellOpenings()[0].url);

    // A plugin that clears the indicator over the link in its handler stops it.
    editor_.clearRecords();
    // Clears the link as a plugin would: it asks for the run around the click, 4 to 31, selects
    // the indicator and clears that stretch. SCI_INDICATOREND gives the position behind the run,
    // so the length is end - start.
    plugin_.onNotify = [&](const SCNotification& n) {
        if (n.nmhdr.code != SCN_DOUBLECLICK) return;
        HWND view = static_cast<HWND>(n.nmhdr.hwndFrom);
        // ASSERT leaves only this handler, not the test, so the checks after the double-click
        // still run.
        ASSERT_EQ(1, SendMessageW(view, SCI_INDICATORVALUEAT, kEditorLinkIndicator, n.position));
        LRESULT start = SendMessageW(view, SCI_INDICATORSTART, kEditorLinkIndicator, n.position);
        LRESULT end = SendMessageW(view, SCI_INDICATOREND, kEditorLinkIndicator, n.position);
        EXPECT_EQ(static_cast<LRESULT>(link), start);
        EXPECT_EQ(static_cast<LRESULT>(link + run), end);
        SendMessageW(view, SCI_SETINDICATORCURRENT, kEditorLinkIndicator, 0);
        SendMessageW(view, SCI_INDICATORCLEARRANGE, static_cast<WPARAM>(start), end - start);
        EXPECT_EQ(kEditorLinkIndicator, SendMessageW(view, SCI_GETINDICATORCURRENT, 0, 0));
    };
    // The editor looks for the link after the handler has returned, so a cleared indicator leaves
    // it nothing to open.
    editor_.doubleClick(click);
    EXPECT_TRUE(editor_.shellOpenings().empty());
    EXPECT_EQ(0, editor_.document(doc).linkIndicator[link]);

    // Editing (or loading) the text draws the links again; without link
    // indicators there is nothing to open.
    plugin_.onNotify = nullptr;
    // The inserted character moves the link from 4 to 5, and the indicator cleared above is back
    // there.
    editor_.insertText(0, "x");
    EXPECT_EQ(1, editor_.document(doc).linkIndicator[link + 1]);
    // Switching the indicators off also takes away those already drawn, as the last check shows.
    editor_.setLinkIndicatorsEnabled(false);
    editor_.doubleClick(click + 1);
    EXPECT_TRUE(editor_.shellOpenings().empty());
    EXPECT_EQ(0, editor_.document(doc).linkIndicator[link + 1]);
}

// The check uses the clicked position in whatever document is on view once the handler is done. A
// plugin that opens another file in its handler can thus make the editor open a link from the new
// text.
TEST_F(DoubleTest, TheLinkCheckLooksAtTheDocumentTheViewShowsAfterTheHandler) {
    std::wstring plain = File(L"plain.txt", "no links in this text at all");
    std::wstring linked = File(L"linked.txt", "see file://same/place.txt");
    int notes = Untitled("see file://docs/plan.txt");
    std::wstring open;
    plugin_.onNotify = [&](const SCNotification& n) {
        if (n.nmhdr.code == SCN_DOUBLECLICK)
            SendMessageW(fake->npp._nppHandle, NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(open.c_str()));
    };
    // The handler refers to this variable and reads it at the click, so the same handler opens the
    // other file later. Position 12 is inside the link of the notes, but in plain.txt there is
    // none.
    open = plain;
    editor_.doubleClick(12);
    EXPECT_TRUE(editor_.shellOpenings().empty());

    editor_.activate(notes);
    open = linked;
    // Position 12 lies in a link in both texts, and the address opened is the one from linked.txt,
    // not the one that was clicked.
    editor_.doubleClick(12);
    ASSERT_EQ(1u, editor_.shellOpenings().size());
    EXPECT_EQ("file://same/place.txt", editor_.shellOpenings()[0].url);
}

TEST_F(DoubleTest, MessageBoxesAreRecordedAndAnsweredFromTheQueue) {
    struct Case {
        UINT type;
        int answer;
    } cases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNO, IDYES}, {MB_YESNOCANCEL, IDNO}};
    for (const Case& c : cases) {
        // The answer must be queued before the box is opened, since MessageBoxW does not return
        // until it has been answered.
        editor_.queueAnswer(c.answer);
        EXPECT_EQ(c.answer, MessageBoxW(editor_.mainWindow(), L"是否创建", L"提示", c.type | MB_ICONQUESTION));
    }
    ASSERT_EQ(4u, editor_.messageBoxes().size());
    for (size_t i = 0; i < 4; ++i) {
        const dbl::MessageBoxSeen& box = editor_.messageBoxes()[i];
        EXPECT_EQ(L"提示", box.caption) << i;
        EXPECT_EQ(L"是否创建", box.text) << i;
        // The icon flag passed with the type is not part of the recorded buttons.
        EXPECT_EQ(cases[i].type, box.buttons) << i;
        EXPECT_EQ(editor_.mainWindow(), box.owner) << i;
        EXPECT_EQ(cases[i].answer, box.answer) << i;
    }
    EXPECT_EQ(0u, editor_.pendingAnswers());

    // The ANSI box of the link path, text in code page 936, without owner.
    editor_.clearRecords();
    editor_.queueAnswer(IDOK);
    // The bytes are recorded as wide text, so tests compare boxes in one form whether they came
    // through MessageBoxA or MessageBoxW.
    EXPECT_EQ(IDOK, MessageBoxA(nullptr, "\xCE\xC4\xBC\xFE", "\xCC\xE1\xCA\xBE", MB_OK));
    ASSERT_EQ(1u, editor_.messageBoxes().size());
    EXPECT_EQ(L"文件", editor_.messageBoxes()[0].text);
    EXPECT_EQ(L"提示", editor_.messageBoxes()[0].caption);
    EXPECT_EQ(nullptr, editor_.messageBoxes()[0].owner);
}

TEST_F(DoubleTest, ABoxActionRunsWhileTheBoxIsOpenAndBeforeItsAnswer) {
    bool returned = false;
    size_t seenWhileOpen = 0;
    int nested = 0;
    // The entry is taken off the queue before its action runs, so a box opened inside the action
    // gets the next entry, IDNO. The outer box is already recorded by then, hence the count of 1.
    editor_.queueAnswer(IDYES, [&] {
        seenWhileOpen = editor_.messageBoxes().size();
        EXPECT_FALSE(returned);
        nested = MessageBoxW(nullptr, L"inner", L"提示", MB_YESNO);   // answered from the queue's next entry
    });
    editor_.queueAnswer(IDNO);
    EXPECT_EQ(IDYES, MessageBoxW(nullptr, L"outer", L"提示", MB_YESNO));
    returned = true;
    EXPECT_EQ(1u, seenWhileOpen);
    EXPECT_EQ(IDNO, nested);
    ASSERT_EQ(2u, editor_.messageBoxes().size());
    // Recorded in the order of opening, although the inner box was answered first.
    EXPECT_EQ(L"outer", editor_.messageBoxes()[0].text);
    EXPECT_EQ(L"inner", editor_.messageBoxes()[1].text);
}

TEST_F(DoubleTest, ASaveThatFailsShowsTheEditorsOwnBoxForItsTime) {
    int doc = editor_.openFile(File(L"locked.txt", "on disk"));
    editor_.setText(doc, "edited");
    editor_.document(doc).modified = true;
    // A start value no count here reaches, so the 0 below shows that the action ran.
    size_t boxesWhileOpen = 99;
    editor_.setSaveFails(doc, 200, [&] {
        boxesWhileOpen = editor_.messageBoxes().size();
        ToEditor(NPPM_GETCURRENTDIRECTORY, 0, 0);
    });
    // Drops the requests made so far, which makes the save entry 0 and the request from the box
    // entry 1.
    editor_.clearRecords();
    EXPECT_EQ(FALSE, ToEditor(NPPM_SAVECURRENTFILE));
    EXPECT_EQ(0u, boxesWhileOpen);                       // not taken for one of the plugin's boxes
    EXPECT_TRUE(editor_.messageBoxes().empty());
    EXPECT_EQ(1, editor_.document(doc).failedSaves);
    EXPECT_EQ(0, editor_.document(doc).savedCount);
    EXPECT_EQ("on disk", dbl::ReadFileBytes(dir_ + L"\\locked.txt"));
    ASSERT_EQ(2u, editor_.sentToEditor().size());
    // The save itself arrives while no save is running. The request sent from the box arrives
    // inside it and so has 1, which lets a test find requests made during a save.
    EXPECT_EQ(0, editor_.sentToEditor()[0].savesInProgress);
    EXPECT_EQ(static_cast<UINT>(NPPM_GETCURRENTDIRECTORY), editor_.sentToEditor()[1].message);
    EXPECT_EQ(1, editor_.sentToEditor()[1].savesInProgress);   // sent from inside the box

    // A second argument of 0 ends the failing. The document was still modified after the failed
    // save, or this one would not write the file.
    editor_.setSaveFails(doc, 0);
    EXPECT_EQ(TRUE, ToEditor(NPPM_SAVECURRENTFILE));
    EXPECT_EQ("edited", dbl::ReadFileBytes(dir_ + L"\\locked.txt"));
}

TEST_F(DoubleTest, AnUnexpectedMessageBoxFailsTheTestAndIsClosed) {
    int answer = 0;
    // With an empty queue the box is reported as a failure that names its text, then closed so
    // that the test cannot hang. Here that gives IDNO. The box is still recorded.
    EXPECT_NONFATAL_FAILURE(answer = MessageBoxW(nullptr, L"surprise", L"提示", MB_YESNO), "surprise");
    EXPECT_EQ(IDNO, answer);
    ASSERT_EQ(1u, editor_.messageBoxes().size());
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), editor_.messageBoxes()[0].buttons);

    // An answer the box has no button for is a failure too. MB_OK has just the one button, so IDOK
    // comes back instead of the queued IDYES.
    editor_.queueAnswer(IDYES);
    EXPECT_NONFATAL_FAILURE(answer = MessageBoxW(nullptr, L"only ok", L"x", MB_OK), "not a button");
    EXPECT_EQ(IDOK, answer);
}

namespace {
// A timer callback is a plain function and carries no data, so it counts in a global. Each test
// that uses it sets it to 0 first.
int ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++ticks; }
}  // namespace

TEST_F(DoubleTest, TimersOnTheDoublesWindowsFireWhilePumping) {
    ticks = 0;
    SetTimer(editor_.mainWindow(), 1234, 10, CountTick);
    SetTimer(editor_.view(0), 1200, 10, CountTick);
    // Timer messages are delivered while messages are being pumped, so the ticks come during this
    // call and not between the statements.
    EXPECT_TRUE(editor_.pumpUntil([] { return ticks >= 4; }, 5000));
    KillTimer(editor_.mainWindow(), 1234);
    KillTimer(editor_.view(0), 1200);
    // Gives up after its 20 milliseconds and answers false when the condition does not come true.
    EXPECT_FALSE(editor_.pumpUntil([] { return false; }, 20));
}

// As measured under Wine: a timer id belongs to its window, and a second
// SetTimer with the same window and id silences the first.
TEST_F(DoubleTest, AnotherPluginsTimersCountTheirTicksUntilTheSameIdReplacesThem) {
    HWND main = editor_.mainWindow(), view = editor_.view(0);
    // The same id on two windows makes two timers, counted apart. An id that was not started, like
    // 282 below, has 0 ticks.
    editor_.startOtherPluginTimer(main, 1234, 10);
    editor_.startOtherPluginTimer(view, 1234, 10);
    ASSERT_TRUE(editor_.pumpUntil(
        [&] { return editor_.otherPluginTicks(main, 1234) >= 3 && editor_.otherPluginTicks(view, 1234) >= 3; },
        5000));
    EXPECT_EQ(0, editor_.otherPluginTicks(main, 282));

    ticks = 0;
    // Replaces the other plugin's timer on the main window, and on that one alone.
    SetTimer(main, 1234, 10, CountTick);
    // Read after the replacement and with no pumping in between, so a later tick of the replaced
    // timer would change the number.
    const int mainBefore = editor_.otherPluginTicks(main, 1234);
    const int viewBefore = editor_.otherPluginTicks(view, 1234);
    // Waiting for both the new timer and the one on the view shows that time enough has passed for
    // the replaced timer to have ticked, had it still been there.
    ASSERT_TRUE(editor_.pumpUntil([&] { return ticks >= 3 && editor_.otherPluginTicks(view, 1234) >= viewBefore + 3; },
                                  5000));
    EXPECT_EQ(mainBefore, editor_.otherPluginTicks(main, 1234));
    KillTimer(main, 1234);
    KillTimer(view, 1234);
}

// Lines are kept as the bytes that were sent, with no conversion, and an empty line counts as one.
TEST_F(DoubleTest, CapturesDebuggerOutput) {
    editor_.clearRecords();
    OutputDebugStringA("RecordPosition: filename=C:\\a.txt,pos=42");
    OutputDebugStringA("\xCE\xC4");
    OutputDebugStringA("");
    EXPECT_EQ((std::vector<std::string>{"RecordPosition: filename=C:\\a.txt,pos=42", "\xCE\xC4", ""}),
              editor_.debugLines());
}

TEST_F(DoubleTest, ViewLogCanBeBoundedWhileCountsStayExact) {
    Untitled("a\nb");
    editor_.clearRecords();
    // The limit holds for the stored messages alone; the two counters go on, so a long run can be
    // counted without keeping every message.
    editor_.setViewLogLimit(2);
    for (int i = 0; i < 5; ++i) ToView(SCI_LINELENGTH, 0);
    EXPECT_EQ(2u, editor_.sentToViews().size());
    EXPECT_EQ(5u, editor_.countSent(SCI_LINELENGTH));
    EXPECT_EQ(5u, editor_.viewMessageCount());
    EXPECT_EQ(editor_.view(0), editor_.sentToViews()[0].window);
}

// The editor copies a command's key at loading; the Shortcut Mapper then
// changes its own copy only.
TEST_F(DoubleTest, KeysAreCopiedAtLoadingShownInTheMenuAndPressed) {
    // The fields are Ctrl, Alt, Shift and key. pressKey takes them in the same order.
    ShortcutKey altLeft = {false, true, false, VK_LEFT};
    plugin_.items[1]._pShKey = &altLeft;
    // SetUp has loaded the plugin without a key already. Loading it again is what makes the editor
    // read _pShKey.
    editor_.attach(FakeApi());
    ShortcutKey key = {};
    EXPECT_FALSE(editor_.shortcut(0, &key));
    ASSERT_TRUE(editor_.shortcut(1, &key));
    EXPECT_TRUE(key._isAlt && !key._isCtrl && !key._isShift && key._key == VK_LEFT);
    EXPECT_EQ(L"\tAlt+Left", editor_.menuText(1));
    EXPECT_EQ(L"", editor_.menuText(0));

    // The key and all three modifiers have to match, so Alt+Right and Alt+Shift+Left run nothing.
    EXPECT_FALSE(editor_.pressKey(false, true, false, VK_RIGHT));
    EXPECT_FALSE(editor_.pressKey(false, true, true, VK_LEFT));
    EXPECT_TRUE(editor_.pressKey(false, true, false, VK_LEFT));
    EXPECT_EQ(1, plugin_.commandRuns);

    ShortcutKey ctrlF9 = {true, false, false, VK_F9};
    // The new key takes the place of the plugin's, so Alt+Left no longer does anything.
    editor_.setUserShortcut(1, &ctrlF9);
    EXPECT_EQ(L"\tCtrl+F9", editor_.menuText(1));
    EXPECT_FALSE(editor_.pressKey(false, true, false, VK_LEFT));
    EXPECT_EQ(VK_LEFT, altLeft._key);   // the plugin's record is not written
    // A null key removes the shortcut, and the menu text loses its part behind the tab.
    editor_.setUserShortcut(1, nullptr);
    EXPECT_FALSE(editor_.shortcut(1, &key));
    EXPECT_EQ(L"", editor_.menuText(1));
}

// Measured in 8.9.7: the length for a null name, the name only with room
// for it and its terminator, and nothing from an editor before 8.7.
TEST_F(DoubleTest, TheLocalizationIsNamedAsTheEditorNamesIt) {
    HWND main = editor_.mainWindow();
    // Fills the buffer first so that an untouched one can be recognised: it then reads as 64 times
    // x, with strnlen stopping at its end because no zero was written.
    auto ask = [&](WPARAM length, std::string* name) {
        char buffer[64];
        memset(buffer, 'x', sizeof buffer);
        LRESULT answer = SendMessageW(main, NPPM_GETNATIVELANGFILENAME, length,
                                      name ? reinterpret_cast<LPARAM>(buffer) : 0);
        if (name) *name = std::string(buffer, strnlen(buffer, sizeof buffer));
        return answer;
    };
    std::string name;
    EXPECT_EQ(21, ask(0, nullptr));
    // The name has 21 characters and needs 22 with its terminator. A length of 21 is refused
    // below, with 0 as the answer and nothing written.
    EXPECT_EQ(21, ask(22, &name));
    EXPECT_EQ("chineseSimplified.xml", name);
    EXPECT_EQ(0, ask(21, &name));
    EXPECT_EQ(std::string(64, 'x'), name);
    editor_.setLocalization("");
    EXPECT_EQ(0, ask(0, nullptr));
    EXPECT_EQ(0, ask(64, &name));
    editor_.setLocalization("english.xml");
    // The version alone silences the answer: the same name gives 0 at 8.6.9 and its length, 11, at
    // 8.7.
    editor_.setEditorVersion(8, 6, 9);
    EXPECT_EQ(0, ask(0, nullptr));
    editor_.setEditorVersion(8, 7);
    EXPECT_EQ(11, ask(0, nullptr));
}

// The Plugins menu holds the plugin's submenu, built at loading. A language
// picked in the preferences writes the plugin's items again with the names
// read at loading, then is told (measured in 8.9.7); so does the Shortcut
// Mapper.
TEST_F(DoubleTest, ThePluginsMenuAndALanguageSwitch) {
    // The names must be in place before the plugin is loaded again, because the menu is built from
    // them then.
    wcscpy(plugin_.items[0]._itemName, L"One");
    wcscpy(plugin_.items[1]._itemName, L"Two");
    plugin_.items[1]._init2Check = true;
    editor_.attach(FakeApi());
    HMENU plugins = reinterpret_cast<HMENU>(SendMessageW(editor_.mainWindow(), NPPM_GETMENUHANDLE, NPPPLUGINMENU, 0));
    ASSERT_EQ(editor_.pluginsMenu(), plugins);
    // One entry even after the second loading: the plugin's submenu is replaced, not added a
    // second time.
    ASSERT_EQ(1, GetMenuItemCount(plugins));
    wchar_t text[64] = {};
    GetMenuStringW(plugins, 0, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(L"Fake", text);
    HMENU own = GetSubMenu(plugins, 0);
    ASSERT_EQ(2, GetMenuItemCount(own));
    EXPECT_EQ(22000u, GetMenuItemID(own, 0));
    // The mark comes from _init2Check at loading. NPPM_SETMENUITEMCHECK below takes it off by
    // command id.
    EXPECT_EQ(static_cast<UINT>(MF_CHECKED), GetMenuState(own, 1, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_EQ(L"Two", editor_.menuText(1));
    SendMessageW(editor_.mainWindow(), NPPM_SETMENUITEMCHECK, 22001, FALSE);
    EXPECT_EQ(0u, GetMenuState(own, 1, MF_BYPOSITION) & MF_CHECKED);

    // Called on the outer menu: MF_BYCOMMAND also searches submenus, so the item is found by its
    // id.
    ModifyMenuW(plugins, 22000, MF_BYCOMMAND | MF_STRING, 22000, L"Renamed");
    EXPECT_EQ(L"Renamed", editor_.menuText(0));
    plugin_.codes.clear();
    std::wstring atNotification;
    // Read while the notification is being handled, to show that the names have already been
    // written back by then. A plugin that renames its items has to do it again at this point.
    plugin_.onNotify = [&](const SCNotification&) { atNotification = editor_.menuText(0); };
    editor_.switchLanguage("english.xml");
    plugin_.onNotify = nullptr;
    ASSERT_EQ(1u, plugin_.codes.size());
    EXPECT_EQ(NPPN_NATIVELANGCHANGED, plugin_.codes[0]);
    EXPECT_EQ(editor_.mainWindow(), plugin_.senders[0]);
    EXPECT_EQ(0u, plugin_.records[0].nmhdr.idFrom);
    EXPECT_EQ(11, SendMessageW(editor_.mainWindow(), NPPM_GETNATIVELANGFILENAME, 0, 0));
    EXPECT_EQ(L"One", atNotification);

    // A key changed in the Shortcut Mapper: every item written again with
    // the name read at loading.
    ModifyMenuW(plugins, 22000, MF_BYCOMMAND | MF_STRING, 22000, L"Renamed");
    ModifyMenuW(plugins, 22001, MF_BYCOMMAND | MF_STRING, 22001, L"Renamed too");
    ShortcutKey ctrlF9 = {true, false, false, VK_F9};
    // The key is changed for item 0, and item 1 loses its new name as well.
    editor_.setUserShortcut(0, &ctrlF9);
    EXPECT_EQ(L"One\tCtrl+F9", editor_.menuText(0));
    EXPECT_EQ(L"Two", editor_.menuText(1));

    // An item without a function is a separator in the menu. The submenu is fetched again after
    // loading instead of using the earlier handle.
    plugin_.withoutHandler = 0;
    editor_.attach(FakeApi());
    own = GetSubMenu(editor_.pluginsMenu(), 0);
    EXPECT_EQ(static_cast<UINT>(MF_SEPARATOR), GetMenuState(own, 0, MF_BYPOSITION) & MF_SEPARATOR);
}

// With a and b open and b on view, a is activated (1) and closed (3 to 6), with b activated in
// between (4). Then b is activated once more (7) and closed. A plugin sees activations during
// shutdown that no user made.
TEST_F(DoubleTest, ShuttingDownActivatesAndClosesEachDocumentBetweenTheTwoNotifications) {
    int a = editor_.openFile(File(L"a.txt", "alpha"));
    int b = editor_.openFile(File(L"b.txt", "beta"));
    Forget();
    bool ran = false;
    // The action runs right after NPPN_BEFORESHUTDOWN, before the first document is touched.
    editor_.shutDown([&] {
        ran = true;
        EXPECT_EQ((Codes{NPPN_BEFORESHUTDOWN}), plugin_.codes);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ((Codes{NPPN_BEFORESHUTDOWN, NPPN_BUFFERACTIVATED, SCN_UPDATEUI, NPPN_FILEBEFORECLOSE,
                     NPPN_BUFFERACTIVATED, SCN_UPDATEUI, NPPN_FILECLOSED, NPPN_BUFFERACTIVATED, SCN_UPDATEUI,
                     NPPN_FILEBEFORECLOSE, NPPN_FILECLOSED, NPPN_SHUTDOWN}),
              plugin_.codes);
    EXPECT_EQ(static_cast<uintptr_t>(editor_.document(a).id), plugin_.records[1].nmhdr.idFrom);
    EXPECT_EQ(static_cast<uintptr_t>(editor_.document(a).id), plugin_.records[3].nmhdr.idFrom);
    EXPECT_EQ(static_cast<uintptr_t>(editor_.document(b).id), plugin_.records[4].nmhdr.idFrom);
    EXPECT_EQ(editor_.mainWindow(), plugin_.senders.back());
    EXPECT_TRUE(editor_.document(a).closed && editor_.document(b).closed);
    Forget();
    editor_.notify(editor_.mainWindow(), NPPN_READY);   // nothing follows NPPN_SHUTDOWN
    EXPECT_TRUE(plugin_.codes.empty());
}

// SCI_FINDCOLUMN as the editor's views answer it: both numbers 0-based, a
// tab up to the next stop of four, inside a tab the tab's position, at most
// the line's end; a character of several bytes is one column.
TEST_F(DoubleTest, FindColumnCountsTabsByTheirWidthAndStopsAtTheLineEnd) {
    // The literal is split because "d" is a hexadecimal digit and would otherwise be read into the
    // escape before it. The lines start at 0, 6, 11 and 12.
    int doc = Untitled("ab\tc\r\n\xE4\xB8\xAD" "d\n\n");
    const struct {
        intptr_t line, column, position;
    } cases[] = {
        {0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 2}, {0, 4, 3}, {0, 5, 4}, {0, 6, 4}, {0, 99, 4},
        {1, 0, 6}, {1, 1, 9}, {1, 2, 10}, {1, 3, 10}, {2, 5, 11}, {3, 2, 12}, {9, 0, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.position, ToView(SCI_FINDCOLUMN, c.line, c.column)) << c.line << ":" << c.column;
    // The two bytes are one character in this code page and take column 0. The tab at byte 2
    // starts at column 1 and ends at 4, where the "x" is at 3.
    editor_.document(doc).codePage = 936;
    editor_.setText(doc, "\xD6\xD0\tx");
    EXPECT_EQ(2, ToView(SCI_FINDCOLUMN, 0, 1));
    EXPECT_EQ(3, ToView(SCI_FINDCOLUMN, 0, 4));
}

// NPPM_DOOPEN normalises the path as the editor does, finds an open document
// by a comparison that folds ASCII letters only, refuses 259 units and more,
// and opens every file under a folder, answering 0.
TEST_F(DoubleTest, OpeningNormalisesThePathAndFindsOpenDocumentsAsTheEditorDoes) {
    // Both folders have to exist before the files in them are written below.
    CreateDirectoryW((dir_ + L"\\sub").c_str(), nullptr);
    CreateDirectoryW((dir_ + L"\\sub\\deep").c_str(), nullptr);
    std::wstring plan = File(L"sub\\plan.txt", "plan");
    File(L"sub\\deep\\more.txt", "more");
    // The literal is split for the same reason as above: "d" would be taken into the number. The
    // two names differ in the first letter alone, a capital and a small one outside ASCII.
    std::wstring polish = File(L"\x0141\x00F3" L"dz.txt", "upper");
    File(L"\x0142\x00F3" L"dz.txt", "lower");

    auto doOpen = [&](const std::wstring& path) { return ToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(path.c_str())); };
    // Mixes slashes, "..", "." and a doubled slash. The document must end up with the plain path,
    // or a later opening by that path would not find it.
    std::wstring slashed = dir_ + L"/sub/../sub//./plan.txt";
    EXPECT_EQ(1, doOpen(slashed));
    int doc = editor_.currentDocument();
    EXPECT_EQ(plan, editor_.document(doc).path);
    EXPECT_EQ(1, doOpen(dir_ + L"\\SUB\\PLAN.TXT"));
    EXPECT_EQ(doc, editor_.currentDocument());
    EXPECT_EQ(doc, editor_.findDocument(dir_ + L"\\Sub\\Plan.txt"));

    EXPECT_EQ(1, doOpen(polish));
    int upper = editor_.currentDocument();
    EXPECT_EQ(1, doOpen(dir_ + L"\\\x0142\x00F3" L"dz.txt"));
    // The two letters are not folded into one, so the second path gives a document of its own.
    EXPECT_NE(upper, editor_.currentDocument());
    EXPECT_EQ("lower", editor_.document(editor_.currentDocument()).bytes);

    size_t before = editor_.documents().size();
    // Answers 0 although a file was opened, so a caller cannot take 0 to mean that nothing
    // happened.
    EXPECT_EQ(0, doOpen(dir_ + L"\\sub"));
    ASSERT_EQ(before + 1, editor_.documents().size());   // plan.txt was open already
    EXPECT_EQ(dir_ + L"\\sub\\deep\\more.txt", editor_.documents().back().path);

    // Fills the name up to 258 units in all, counting the folder and the backslash. That is the
    // longest path accepted; the one below has one unit more and is refused although its file
    // exists.
    std::wstring longName = dir_ + L"\\" + std::wstring(258 - dir_.size() - 1, L'n');
    ASSERT_EQ(258u, longName.size());
    File(longName.substr(dir_.size() + 1), "x");
    EXPECT_EQ(1, doOpen(longName));
    File(longName.substr(dir_.size() + 1) + L"x", "x");
    EXPECT_EQ(0, doOpen(longName + L"x"));
}
