// The margin kept true as the user works: edits, undo and redo, scrolling,
// folds, both views, and broken links, through the editor double's updates.
#include "plugin/command_table.h"
#include "services/link_markers.h"
#include "tests/inproc/plugin_fixture.h"
#include "text/remote_path.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The editor hands out markers 1, 2 and 3: file links, web addresses, broken links.
const unsigned kFile = 1u << 1, kWeb = 1u << 2, kBroken = 1u << 3;

char MarkOf(unsigned bits) {
    switch (bits) {
    case 0: return '.';
    case kFile: return 'F';
    case kWeb: return 'W';
    case kBroken: return 'B';
    default: return '*';
    }
}

class LiveMarkerTest : public ::testing::Test {
public:
    void Start(const std::string& ini = std::string()) {
        editor_.reset();
        UseConfiguration(ini);
        linkMarkerAllocation = {false, kNoLinkMarkers};
        editor_.reset(new dbl::EditorDouble());
        editor_->attach(LinkedPluginApi());
        if (folder_.empty()) folder_ = dbl::TempDir(L"live-markers");
    }
    void TearDown() override {
        editor_.reset();
        UseDriveTypeQuery(nullptr);
        DeleteFileW(InProcessIniPath().c_str());
    }
    dbl::EditorDouble& editor() { return *editor_; }

    std::wstring Write(const std::wstring& name, const std::string& bytes) {
        std::wstring path = folder_ + L"\\" + name;
        size_t slash = name.rfind(L'\\');
        if (slash != std::wstring::npos) CreateDirectoryW((folder_ + L"\\" + name.substr(0, slash)).c_str(), nullptr);
        dbl::WriteFileBytes(path, bytes);
        return path;
    }
    // A saved document, so that its relative links name files beside it.
    int Open(const std::wstring& name, const std::string& bytes, int view = 0) {
        return editor().openFile(Write(name, bytes), view);
    }
    // One character a line for `lines` lines from `from` (-1: to the last
    // line): '.', 'F', 'W', 'B'.
    std::string Marks(int doc, intptr_t from = 0, intptr_t lines = -1) {
        dbl::Document& d = editor().document(doc);
        if (lines < 0) lines = static_cast<intptr_t>(std::count(d.bytes.begin(), d.bytes.end(), '\n')) + 1 - from;
        std::string marks;
        for (intptr_t line = from; line < from + lines; ++line) {
            auto found = d.markers.find(line);
            marks += MarkOf(found == d.markers.end() ? 0u : found->second);
        }
        return marks;
    }
    intptr_t Position(int doc, const std::string& text) {
        size_t at = editor().document(doc).bytes.find(text);
        EXPECT_NE(std::string::npos, at) << text;
        return static_cast<intptr_t>(at);
    }
    intptr_t LineStart(int line) { return SendMessageW(editor().view(editor().currentView()), SCI_POSITIONFROMLINE, line, 0); }
    size_t SentTo(int view, UINT message) {
        size_t count = 0;
        for (const dbl::SentMessage& m : editor().sentToViews())
            if (m.window == editor().view(view) && m.message == message) ++count;
        return count;
    }
    std::vector<intptr_t> LinesRead(int view) {
        std::vector<intptr_t> lines;
        for (const dbl::SentMessage& m : editor().sentToViews())
            if (m.window == editor().view(view) && m.message == SCI_GETLINE) lines.push_back(static_cast<intptr_t>(m.wParam));
        return lines;
    }

    std::unique_ptr<dbl::EditorDouble> editor_;
    std::wstring folder_;
};

std::string Repeated(int count, const std::function<std::string(int)>& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line(i) + "\r\n";
    return text;
}

}  // namespace

// Every kind of edit, at every place of a line and across lines, with undo
// and redo: the lines on screen hold, after the edit's update, the marker
// their text earns now. plan.txt lies beside the document; none.txt does not.
TEST_F(LiveMarkerTest, EditsUndoAndRedoLeaveTheScreensMarkersTrue) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(LiveMarkerTest&, int doc)> edit;
        std::string marks;
    } cases[] = {
        {"a link typed at a line's start", "plain\r\nsee notes\r\nhttp://w\r\nend\r\n",
         [](LiveMarkerTest& t, int) { t.editor().insertText(0, "file://plan.txt "); }, "F.W.."},
        {"in a line's middle", "plain\r\nsee notes\r\nhttp://w\r\nend\r\n",
         [](LiveMarkerTest& t, int) { t.editor().insertText(t.LineStart(1) + 4, "file://plan.txt "); }, ".FW.."},
        {"at a line's end", "plain\r\nsee notes\r\nhttp://w\r\nend\r\n",
         [](LiveMarkerTest& t, int) { t.editor().insertText(t.LineStart(3) + 3, " file://plan.txt"); }, "..WF."},
        {"to a missing file", "plain\r\nend\r\n",
         [](LiveMarkerTest& t, int) { t.editor().insertText(0, "file://none.txt "); }, "B.."},
        {"its last character typed last", "plain\r\n",
         [](LiveMarkerTest& t, int doc) {
             t.editor().insertText(0, "file:/plan.txt ");
             EXPECT_EQ("..", t.Marks(doc));
             t.editor().insertText(6, "/");
         }, "F."},
        {"a character of its prefix deleted", "see file://plan.txt\r\nnext\r\n",
         [](LiveMarkerTest& t, int doc) { t.editor().deleteText(t.Position(doc, "ile://"), 1); }, "..."},
        {"the whole link deleted", "see file://plan.txt now\r\nnext\r\n",
         [](LiveMarkerTest& t, int doc) { t.editor().deleteText(t.Position(doc, "file://"), 16); }, "..."},
        {"a link line joined to the line before", "plain\r\nfile://plan.txt\r\nnext\r\n",
         [](LiveMarkerTest& t, int) { t.editor().deleteText(t.LineStart(1) - 2, 2); }, "F.."},
        {"a link line deleted whole", "plain\r\nfile://plan.txt\r\nhttp://w\r\n",
         [](LiveMarkerTest& t, int) { t.editor().deleteText(t.LineStart(1), t.LineStart(2) - t.LineStart(1)); },
         ".W."},
        {"Enter inside the prefix", "see file://plan.txt\r\n",
         [](LiveMarkerTest& t, int doc) { t.editor().insertText(t.Position(doc, "le://"), "\r\n"); }, "..."},
        {"a prefix made by joining two lines", "see fi\r\nle://plan.txt\r\n",
         [](LiveMarkerTest& t, int) { t.editor().deleteText(t.LineStart(1) - 2, 2); }, "F."},
        {"lines pasted with links", "first\r\nlast\r\n",
         [](LiveMarkerTest& t, int) {
             t.editor().insertText(t.LineStart(1), "a file://plan.txt\r\nb file://none.txt\r\nc https://x\r\n");
         }, ".FBW.."},
        {"a deletion across lines", "keep file://plan.txt\r\nhttp://gone\r\nrest https://kept\r\n",
         [](LiveMarkerTest& t, int doc) {
             intptr_t from = t.Position(doc, "file://");
             t.editor().deleteText(from, t.Position(doc, "rest") - from);
         }, "W."},
        {"a typed link undone", "plain\r\nnext\r\n",
         [](LiveMarkerTest& t, int doc) {
             t.editor().insertText(0, "file://plan.txt ");
             EXPECT_EQ("F..", t.Marks(doc));
             t.editor().undo();
         }, "..."},
        {"and redone", "plain\r\nnext\r\n",
         [](LiveMarkerTest& t, int) {
             t.editor().insertText(t.LineStart(1), "file://plan.txt\r\n");
             t.editor().undo();
             t.editor().redo();
         }, ".F.."},
        {"a deleted link undone", "see file://plan.txt\r\n",
         [](LiveMarkerTest& t, int doc) {
             t.editor().deleteText(0, t.Position(doc, "\r\n"));
             EXPECT_EQ("..", t.Marks(doc));
             t.editor().undo();
         }, "F."},
        {"a web address, then a file link on its line", "plain\r\n",
         [](LiveMarkerTest& t, int doc) {
             t.editor().insertText(0, "https://example.com ");
             EXPECT_EQ("W.", t.Marks(doc));
             t.editor().insertText(0, "file://plan.txt ");
         }, "F."},
        {"a missing name mended", "see file://plam.txt\r\n",
         [](LiveMarkerTest& t, int doc) {
             EXPECT_EQ("B.", t.Marks(doc));
             intptr_t at = t.Position(doc, "plam");
             t.editor().deleteText(at + 3, 1);
             t.editor().insertText(at + 3, "n");
         }, "F."},
        {"Replace All that removes every link", "file://plan.txt\r\nhttp://w file://plan.txt\r\nfile://none.txt\r\n",
         [](LiveMarkerTest& t, int) {
             t.editor().replaceAll("file://", "");
         }, ".W.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Write(L"plan.txt", "the plan\r\n");
        int doc = Open(L"note.txt", c.text);
        ASSERT_GE(doc, 0);
        c.edit(*this, doc);
        EXPECT_EQ(c.marks, Marks(doc));
    }
}

// An opening reads the screen and half a screen below it; each scroll, page
// and jump reads the lines it brings in sight; no other line is read.
TEST_F(LiveMarkerTest, OnlyTheLinesOnScreenAreReadAndMarked) {
    Start();
    Write(L"plan.txt", "p\r\n");
    const intptr_t kLines = 10000;
    const std::string text = Repeated(kLines, [](int i) { return "line " + std::to_string(i) + " file://plan.txt"; });
    int doc = Open(L"big.txt", text);
    const intptr_t screen = dbl::kLinesOnScreen, half = (dbl::kLinesOnScreen + 1) / 2;
    EXPECT_EQ(std::string(static_cast<size_t>(screen + half), 'F'), Marks(doc, 0, screen + half));
    EXPECT_EQ(std::string(100, '.'), Marks(doc, screen + half, 100));

    editor().clearRecords();
    editor().pageDown();   // first visible line 38: lines 19 to 94 are the screen's
    EXPECT_EQ(std::string(static_cast<size_t>(2 * screen), 'F'), Marks(doc, 19, 2 * screen));
    EXPECT_EQ('.', Marks(doc, 95, 1)[0]);
    std::vector<intptr_t> read = LinesRead(0);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(19, read.front());
    EXPECT_EQ(94, read.back());
    EXPECT_EQ(static_cast<size_t>(2 * screen), read.size());

    editor().clearRecords();
    editor().setCaret(static_cast<intptr_t>(text.size()));   // to the end: the last screen
    // The caret on the empty last line, kLines: the screen and the half above
    // it hold the lines from kLines - screen - half + 1; the empty one is not read.
    read = LinesRead(0);
    EXPECT_EQ(static_cast<size_t>(screen + half - 1), read.size());
    EXPECT_EQ(kLines - 1, read.back());
    EXPECT_EQ(std::string(static_cast<size_t>(screen + half - 1), 'F'),
              Marks(doc, kLines - screen - half + 1, screen + half - 1));
    EXPECT_EQ('.', Marks(doc, kLines - screen - half, 1)[0]);

    // An update that changed nothing on screen reads nothing; one of the
    // caret alone neither.
    editor().clearRecords();
    editor().setCaret(static_cast<intptr_t>(text.size()) - 5);
    EXPECT_EQ(0u, SentTo(0, SCI_GETLINE));
    EXPECT_EQ(0u, SentTo(0, SCI_GETFIRSTVISIBLELINE));
}

// The cost of a keystroke is the screen's, whatever the document's size.
TEST_F(LiveMarkerTest, AKeystrokeSendsTheSameMessagesInASmallAndAHugeDocument) {
    std::vector<size_t> counts;
    for (int lines : {1000, 200000}) {
        Start();
        Write(L"plan.txt", "p\r\n");
        int doc = Open(L"doc.txt", Repeated(lines, [](int i) {
                           return i % 3 ? "plain text, line " + std::to_string(i) : "see file://plan.txt";
                       }));
        editor().setCaret(LineStart(500));
        editor().clearRecords();
        editor().insertText(editor().document(doc).caret, "x");
        counts.push_back(editor().viewMessageCount());
        EXPECT_EQ(static_cast<size_t>(2 * dbl::kLinesOnScreen), SentTo(0, SCI_GETLINE)) << lines;
        EXPECT_EQ(0u, editor().countSent(SCI_GETCHARACTERPOINTER)) << lines;
    }
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_LT(counts[0], 600u);
}

// The folder that relative links start from is asked once per document: a
// typed character (SCN_CHARADDED) moves no document, so the next marking
// asks the editor nothing.
TEST_F(LiveMarkerTest, TypingAsksTheEditorNothing) {
    Start();
    Write(L"plan.txt", "p\r\n");
    int doc = Open(L"doc.txt", "see file://plan.txt\r\nand file://none.txt\r\n");
    EXPECT_EQ("FB.", Marks(doc));
    editor().setCaret(0);
    editor().clearRecords();
    editor().typeText("x");
    EXPECT_EQ("xsee file://plan.txt\r\nand file://none.txt\r\n", editor().document(doc).bytes);
    EXPECT_EQ("FB.", Marks(doc));
    EXPECT_EQ(0u, editor().countSent(NPPM_GETCURRENTDIRECTORY));
}

// Lines inside a folded section are not on screen: not read. Unfolded by the
// user (which the editor tells by a paint alone), they are marked.
TEST_F(LiveMarkerTest, AFoldedSectionIsReadWhenItOpens) {
    Start();
    Write(L"plan.txt", "p\r\n");
    const std::string text = Repeated(300, [](int i) { return i == 10 ? "section" : "x file://plan.txt " + std::to_string(i); });
    int doc = Open(L"folds.txt", text);
    editor().document(doc).markers.clear();
    for (int line = 11; line <= 150; ++line) SendMessageW(editor().view(0), 2222, line, dbl::kFoldLevelBase + 1);
    SendMessageW(editor().view(0), 2222, 10, dbl::kFoldLevelBase | dbl::kFoldLevelHeaderFlag);
    editor().clearRecords();
    editor().foldByUser(10, true);
    // Visible: lines 0 to 10, then 151 on; the screen and its half below are 57 of them.
    EXPECT_EQ(std::string(10, 'F') + ".", Marks(doc, 0, 11));
    EXPECT_EQ(std::string(140, '.'), Marks(doc, 11, 140));
    EXPECT_EQ(std::string(46, 'F'), Marks(doc, 151, 46));
    EXPECT_EQ('.', Marks(doc, 197, 1)[0]);
    for (intptr_t line : LinesRead(0)) EXPECT_TRUE(line <= 10 || line >= 151) << line;

    // A paint that shows the same lines reads nothing.
    editor().clearRecords();
    editor().paint(0);
    EXPECT_EQ(0u, SentTo(0, SCI_GETLINE));

    editor().foldByUser(10, false);
    EXPECT_EQ(std::string(46, 'F'), Marks(doc, 11, 46));
}

// Each view's own screen is marked at its own updates, with the folder of the
// document it shows; a clone is kept right in both.
TEST_F(LiveMarkerTest, BothViewsAndACloneKeepTheirOwnScreensTrue) {
    Start();
    Write(L"one\\here.txt", "h\r\n");
    int first = Open(L"one\\a.txt", "file://here.txt\r\nplain\r\n", 0);
    int second = Open(L"two\\b.txt", "file://here.txt\r\nplain\r\n", 1);
    EXPECT_EQ("F..", Marks(first));
    EXPECT_EQ("B..", Marks(second));   // no here.txt beside b.txt

    // An edit in the second view reads its own screen alone.
    editor().clearRecords();
    editor().insertText(LineStart(1), "https://x ");
    EXPECT_EQ("BW.", Marks(second));
    EXPECT_EQ(0u, SentTo(0, SCI_GETLINE));

    // The other view scrolled with the wheel, without becoming current: its
    // document's own folder still decides.
    editor().setCurrentView(1);
    editor().activate(second);
    editor().document(first).markers.clear();
    editor().setText(first, Repeated(200, [](int i) { return i == 100 ? "file://here.txt" : "plain"; }));
    editor().clearRecords();
    editor().scrollBy(80, 0);
    EXPECT_EQ(1, editor().currentView());
    EXPECT_EQ("F", Marks(first, 100, 1));
    EXPECT_EQ(0u, SentTo(1, SCI_GETLINE));

    // A clone scrolled apart: a link typed far down shows in the view that sees it.
    Start();
    Write(L"plan.txt", "p\r\n");
    int doc = Open(L"long.txt", Repeated(600, [](int i) { return "line " + std::to_string(i); }));
    editor().cloneToOtherView();
    editor().setCaret(LineStart(500));
    editor().clearRecords();
    editor().insertText(LineStart(500), "file://plan.txt ");
    EXPECT_EQ("F", Marks(doc, 500, 1));
    EXPECT_GT(SentTo(0, SCI_GETLINE), 0u);   // the first view's screen, at the top, read again
    // Each view has a caret of its own: the first view's is put on line 10 first.
    editor().setCurrentView(0);
    editor().setCaret(LineStart(10));
    editor().insertText(LineStart(10), "file://none.txt ");
    EXPECT_EQ("B", Marks(doc, 10, 1));
}

// A share or a remote drive may block for seconds: such a link is never
// tested on the editor's thread and keeps the file-link marker.
TEST_F(LiveMarkerTest, RemotePathsKeepTheFileLinkMarkerUntested) {
    Start();
    UseDriveTypeQuery([](const wchar_t* root) -> UINT { return root[0] == L'R' ? DRIVE_REMOTE : DRIVE_FIXED; });
    // Drives R: (remote, played) and Q: (fixed, played) do not exist: a test would find nothing.
    int doc = Open(L"remote.txt",
                   "file://R:/notes/missing.txt\r\n"
                   "file:///R:/My%20Notes/missing.txt\r\n"
                   "file://Q:/notes/missing.txt\r\n");
    EXPECT_EQ("FFB.", Marks(doc));
    EXPECT_EQ(PathState::Unreachable, linkTargets.StateOf(L"R:\\notes\\missing.txt", GetTickCount64(),
                                                          [](const std::wstring&) { return PathState::Exists; }));

    // A document on a share: its relative links resolve onto the share.
    int shared = editor().newUntitled();
    dbl::Document& d = editor().document(shared);
    d.untitled = false;
    d.path = L"\\\\nohost\\share\\notes.txt";
    editor().insertText(0, "file://missing.txt\r\n");
    EXPECT_EQ("F.", Marks(shared));
    EXPECT_TRUE(linkTargets.Holds(L"\\\\nohost\\share\\missing.txt"));
}

// Each resolved path is tested at most once in two seconds: a file made
// meanwhile shows at the first update after that.
TEST_F(LiveMarkerTest, AFileMadeLaterShowsOnceItsTestIsTwoSecondsOld) {
    Start();
    int doc = Open(L"note.txt", "see file://later.txt\r\nplain\r\n");
    EXPECT_EQ("B..", Marks(doc));
    Write(L"later.txt", "now\r\n");
    editor().insertText(LineStart(1), "x");
    EXPECT_EQ("B..", Marks(doc));
    Sleep(2100);
    editor().insertText(LineStart(1), "y");
    EXPECT_EQ("F..", Marks(doc));
}

// The cache holds at most 10,000 paths, however many a document names:
// here each line's link is a sentence of 100 words, and each of its cuts
// that fits the path limit (57 of them) a path of its own.
TEST_F(LiveMarkerTest, TheExistenceCacheStaysWithinItsBound) {
    Start();
    const int kLines = 200, kWords = 100;
    int doc = Open(L"many.txt", Repeated(kLines, [&](int line) {
                       std::string text = "file://l" + std::to_string(line);
                       for (int k = 0; k < kWords; ++k) text += " w" + std::to_string(k);
                       return text;
                   }));
    size_t largest = 0;
    for (int page = 0; page < kLines / dbl::kLinesOnScreen + 2; ++page) {
        editor().pageDown();
        largest = std::max(largest, linkTargets.Size());
    }
    EXPECT_EQ(kExistenceCacheCapacity, largest);
    EXPECT_EQ(std::string(static_cast<size_t>(dbl::kLinesOnScreen), 'B'), Marks(doc, kLines - dbl::kLinesOnScreen, dbl::kLinesOnScreen));
}

// The test follows the link's own rules: relative paths, the standard form,
// a line and a column, a target, a cut in a sentence, folders, shortcut twins.
TEST_F(LiveMarkerTest, ALinkIsBrokenByTheOpenersOwnRules) {
    Start();
    Write(L"docs\\plan.txt", "&<budget>\r\n");
    Write(L"My Notes\\plan b.txt", "p\r\n");
    Write(L"short.txt.lnk", "not really a shortcut");
    CreateDirectoryW((folder_ + L"\\sub").c_str(), nullptr);
    const std::string standard = "file:///" + dbl::WideToUtf8(folder_) + "/";
    struct Line {
        std::string text;
        char mark;
    } lines[] = {
        {"file://docs/plan.txt", 'F'},
        {"file://docs/none.txt", 'B'},
        {"file://docs/plan.txt:12", 'F'},
        {"file://docs/plan.txt:12:3 then words", 'F'},
        {"file://docs/plan.txt@budget", 'F'},
        {"file://docs/none.txt@budget", 'B'},
        {"file://" + dbl::WideToUtf8(folder_) + "\\docs\\plan.txt", 'F'},
        {standard + "My%20Notes/plan%20b.txt", 'F'},
        {standard + "My%20Notes/plan%20c.txt", 'B'},
        {standard + "docs/%FF.txt", 'B'},               // escapes that name no file
        {"see file://docs/plan.txt for the details", 'F'},
        {"see file://docs/none.txt for the details", 'B'},
        {"见file://docs/plan.txt，然后看预算。", 'F'},     // Chinese prose: the full-width comma ends the path
        {"见file://docs/none.txt，然后看预算。", 'B'},
        {"预算在file://docs/plan.txt@budget。", 'F'},
        {"file://sub", 'F'},
        {"file://short.txt", 'F'},
        {"FILE://DOCS/PLAN.TXT", 'F'},
        {"file://docs/plan.txt and file://docs/none.txt", 'B'},
        {"http://example.com file://docs/none.txt", 'B'},
        {"http://example.com", 'W'},
    };
    std::string text, marks;
    for (const Line& line : lines) text += line.text + "\r\n", marks += line.mark;
    int doc = Open(L"rules.txt", text);
    EXPECT_EQ(marks + ".", Marks(doc));

    // In a document never saved, a relative link cannot be told.
    int untitled = editor().newUntitled();
    editor().insertText(0, "file://docs/none.txt\r\nfile://" + dbl::WideToUtf8(folder_) + "\\docs\\none.txt\r\n");
    EXPECT_EQ("FB.", Marks(untitled));
}

// Yes to the creation question: the file exists at once, and its line shows
// the file-link marker without waiting for the cache.
TEST_F(LiveMarkerTest, AFileMadeByTheCreationQuestionMendsItsLineAtOnce) {
    Start();
    const std::string text = "see file://new.txt\r\n";
    int note = Open(L"note.txt", text);
    EXPECT_EQ("B.", Marks(note));
    editor().queueAnswer(IDYES);
    editor().doubleClick(Position(note, "new.txt") + 3);
    ASSERT_EQ(1u, editor().messageBoxes().size());
    EXPECT_TRUE(dbl::FileExists(folder_ + L"\\new.txt"));
    EXPECT_EQ("F.", Marks(note));
    editor().activate(note);
    EXPECT_EQ("F.", Marks(note));
}

TEST_F(LiveMarkerTest, WithoutAThirdMarkerBrokenLinksKeepTheFileLinkMarker) {
    struct Case {
        const char* name;
        const char* ini;
        int first;                 // the first marker the editor has left
        std::vector<WPARAM> asked; // NPPM_ALLOCATEMARKER requests
        unsigned brokenLine;
    } cases[] = {
        {"the style off", "[cfg]\nbroken_link_mark_style=32\n", 1, {2}, 1u << 1},
        {"the style negative", "[cfg]\nbroken_link_mark_style=-1\n", 1, {2}, 1u << 1},
        {"two markers left", "", 13, {3, 2}, 1u << 13},
        {"three left", "", 12, {3}, 1u << 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.ini);
        editor().setAllocateMarkerAnswer(true, c.first);
        int doc = Open(L"two.txt", "file://none.txt\r\n");
        std::vector<WPARAM> asked;
        for (const dbl::SentMessage& m : editor().sentToEditor())
            if (m.message == NPPM_ALLOCATEMARKER) asked.push_back(m.wParam);
        EXPECT_EQ(c.asked, asked);
        EXPECT_EQ(c.brokenLine, editor().document(doc).markers[0]);
    }
}

// The command marks every line, broken links included, on screen or not.
TEST_F(LiveMarkerTest, TheCommandMarksTheWholeDocument) {
    Start();
    Write(L"plan.txt", "p\r\n");
    int doc = Open(L"long.txt", Repeated(500, [](int i) {
                       return i % 2 ? "file://plan.txt" : "file://none" + std::to_string(i) + ".txt";
                   }));
    EXPECT_EQ('.', Marks(doc, 400, 1)[0]);
    editor().runCommand(kCommandMarkLinkLines);
    std::string expected;
    for (int i = 0; i < 500; ++i) expected += i % 2 ? 'F' : 'B';
    EXPECT_EQ(expected + ".", Marks(doc));
}

// The hidden third view's notifications, and those of any other window, read nothing.
TEST_F(LiveMarkerTest, UpdatesOfOtherWindowsAreNotTheMargins) {
    Start();
    Open(L"note.txt", "file://x.txt\r\n");
    editor().clearRecords();
    editor().notifyForeign();
    EXPECT_EQ(0u, editor().countSent(SCI_GETLINE));
    EXPECT_EQ(0u, editor().countSent(SCI_GETFIRSTVISIBLELINE));
}

// The editor's pool of markers is shared by every plugin: they are asked for
// when a line on screen first earns one, not before.
TEST_F(LiveMarkerTest, TheMarkersAreAskedForWhenALineFirstEarnsOne) {
    Start();
    Write(L"plan.txt", "p\r\n");
    int doc = Open(L"plain.txt", "no link here\r\nnor here\r\n");
    editor().insertText(0, "still none ");
    EXPECT_EQ(0u, editor().countSent(NPPM_ALLOCATEMARKER));
    EXPECT_EQ("...", Marks(doc));
    editor().insertText(0, "file://plan.txt ");
    EXPECT_EQ(1u, editor().countSent(NPPM_ALLOCATEMARKER));
    EXPECT_EQ("F..", Marks(doc));
    EXPECT_EQ(0, editor().viewSettings(0).markerSymbols[1]);
    EXPECT_EQ(1, editor().viewSettings(1).markerSymbols[3]);   // both views get the definitions
    editor().insertText(LineStart(1), "https://x ");
    EXPECT_EQ(1u, editor().countSent(NPPM_ALLOCATEMARKER));
}
