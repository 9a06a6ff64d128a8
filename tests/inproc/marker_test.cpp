// Link line markers and fold lines on the current view.
#include "plugin/command_table.h"
#include "services/link_markers.h"
#include "tests/inproc/plugin_fixture.h"

#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// What a line of the fixture earns when it is examined. Beside a saved
// fixture file lie the files its links name, but for the links whose path is
// only a line end: those name nothing, and a saved document's line gets the
// broken-link marker (an untitled one's relative links cannot be told).
enum Earns { kNothing, kFileMark, kWebMark, kMissingTargetMark };

// A line's position in FixtureLines() is its zero-based line number in the document, which is how
// ExpectMarks and the tests below address it.
struct FixtureLine {
    std::string text;   // end of line included
    Earns earns;
};

std::string Padded(size_t length, const std::string& link, bool linkAtEnd) {
    // `length` counts the "\n" that ends the line.
    std::string padding(length - link.size() - 1, 'x');
    return (linkAtEnd ? padding + link : link + padding) + "\n";
}

std::vector<FixtureLine> FixtureLines() {
    return {
        {"file://a.txt\n", kFileMark},
        {"see FILE://B.TXT here\n", kFileMark},
        {"http://example.com\n", kWebMark},
        {"x https://example.com/a?b\n", kWebMark},
        {"HTTP://EXAMPLE.COM\n", kWebMark},
        {"HTTPS://EXAMPLE.COM\n", kWebMark},
        {"https://example.com and file://c.txt\n", kFileMark},   // never a web-address line
        {"File://a.txt Http://x Https://y fILE://z hTTP://w\n", kNothing},
        {"plain text\n", kNothing},
        {"file://\n", kMissingTargetMark},             // 8 bytes: examined
        {"http://\n", kWebMark},
        {"\n", kNothing},
        {"file://d.txt\r\n", kFileMark},
        {Padded(498, "file://", true), kMissingTargetMark},    // the stack buffer, link in its last bytes
        {Padded(499, "file://", true), kMissingTargetMark},    // the heap buffer from here
        {Padded(499, "https://", true), kWebMark},
        {Padded(4999, "file://", true), kMissingTargetMark},
        {Padded(5000, "file://", false), kNothing},    // not examined from 5000
        {Padded(5000, "http://", false), kNothing},
        {Padded(20000, "file://", false), kNothing},
        {"file://", kNothing},                         // the last line, 7 bytes: not examined
    };
}

std::string Join(const std::vector<FixtureLine>& lines) {
    std::string bytes;
    for (const FixtureLine& line : lines) bytes += line.text;
    return bytes;
}

// The result is a bit mask in which marker n is bit n. The lookup uses find because operator[]
// would insert an empty entry for the line, and Unmarked() would then take the document for a
// marked one.
unsigned MarkersOn(dbl::Document& doc, intptr_t line) {
    auto found = doc.markers.find(line);
    return found == doc.markers.end() ? 0u : found->second;
}

// For the marker messages wParam is the marker number, for NPPM_ALLOCATEMARKER it is how many
// numbers are asked for. Repeats collapse in the set, so tests that care how often a message went
// out use countSent as well.
std::set<WPARAM> WParamsOf(std::vector<dbl::SentMessage>& sent, UINT message) {
    std::set<WPARAM> values;
    for (const dbl::SentMessage& m : sent)
        if (m.message == message) values.insert(m.wParam);
    return values;
}

class MarkerTest : public ::testing::Test {
protected:
    // The configuration is read as at start-up, before the editor loads the plugin.
    void Start(const std::string& ini = std::string()) {
        editor_.reset();
        UseConfiguration(ini);
        linkMarkerAllocation = {false, kNoLinkMarkers};
        editor_.reset(new dbl::EditorDouble());
        if (version_.major) editor_->setEditorVersion(version_.major, version_.minor, version_.patch);
        editor_->attach(LinkedPluginApi());
    }
    struct Version {
        int major = 0, minor = 0, patch = 0;
    } version_;
    void TearDown() override {
        editor_.reset();
        DeleteFileW(InProcessIniPath().c_str());
    }
    dbl::EditorDouble& editor() { return *editor_; }

    // An untitled document filled by setText does not pass through the opening of a file, so it
    // stays unmarked until a test runs the command or sends NPPN_FILEOPENED by hand.
    int OpenFixture(int inView = 0) {
        int doc = editor().newUntitled(inView);
        editor().setText(doc, Join(FixtureLines()));
        return doc;
    }

    int OpenFixtureFile(const std::wstring& name, int inView = 0) {
        return editor().openFile(FixtureFile(name), inView);
    }
    std::wstring FixtureFile(const std::wstring& name) {
        if (folder_.empty()) folder_ = dbl::TempDir(L"marker-files");
        for (const wchar_t* target : {L"a.txt", L"B.TXT", L"c.txt", L"d.txt"})
            dbl::WriteFileBytes(folder_ + L"\\" + target, "target\n");
        std::wstring path = folder_ + L"\\" + name;
        dbl::WriteFileBytes(path, Join(FixtureLines()));
        return path;
    }
    std::wstring PlainFile(const std::wstring& name) {
        if (folder_.empty()) folder_ = dbl::TempDir(L"marker-files");
        std::wstring path = folder_ + L"\\" + name;
        dbl::WriteFileBytes(path, "no links here\n");
        return path;
    }

    // Every line holds exactly the marker its text earns under the switches,
    // and, when the document is shown, that marker is drawn there. Broken
    // links have marker `brokenMarker` (-1: the editor gave two markers, or
    // their style is off).
    void ExpectMarks(int doc, bool fileOn, bool webOn, int doclinkMarker = 1, int urlMarker = 2,
                     int brokenMarker = 3) {
        int shownIn = -1;
        for (int v = 0; v < 2; ++v)
            if (editor().documentIn(v) == doc) shownIn = v;
        const bool saved = !editor().document(doc).untitled;
        std::vector<FixtureLine> lines = FixtureLines();
        for (size_t i = 0; i < lines.size(); ++i) {
            Earns earns = lines[i].earns;
            if (earns == kMissingTargetMark && (!saved || brokenMarker < 0)) earns = kFileMark;
            unsigned expected = 0;
            if (earns == kFileMark && fileOn) expected = 1u << doclinkMarker;
            if (earns == kWebMark && webOn) expected = 1u << urlMarker;
            if (earns == kMissingTargetMark) expected = 1u << brokenMarker;
            const intptr_t line = static_cast<intptr_t>(i);
            EXPECT_EQ(expected, MarkersOn(editor().document(doc), line))
                << "line " << i << ": " << lines[i].text.substr(0, 60);
            if (shownIn >= 0) {
                EXPECT_EQ(expected, editor().drawnMarkers(shownIn, line)) << "drawn, line " << i;
            }
        }
    }
    bool Unmarked(int doc) { return editor().document(doc).markers.empty(); }
    // The symbols a view holds before the plugin defines any: the editor's
    // hidden-lines markers in editors before 8.4.6 (the version 0 included).
    std::map<int, int> EditorsOwnSymbols() const {
        bool changeHistory = version_.major > 8 || (version_.major == 8 && version_.minor * 100 + version_.patch * 10 >= 460);
        if (changeHistory) return {};
        return {{dbl::kHiddenLinesEndMarker, dbl::kHiddenLinesSymbol}, {dbl::kHiddenLinesStartMarker, dbl::kHiddenLinesSymbol}};
    }

    std::wstring folder_;

    std::unique_ptr<dbl::EditorDouble> editor_;
};

}  // namespace

TEST_F(MarkerTest, MarksTheFixtureUnderEachPairOfStyles) {
    struct Case {
        const char* ini;
        bool fileOn, webOn;
        int doclinkSymbol, urlSymbol;
    } cases[] = {
        {"", true, true, 0, 4},   // the defaults
        {"[cfg]\ndoclink_line_mark_style=24\nurl_line_mark_style=26\n", true, true, 24, 26},
        {"[cfg]\ndoclink_line_mark_style=31\nurl_line_mark_style=0\n", true, true, 31, 0},
        {"[cfg]\ndoclink_line_mark_style=32\nurl_line_mark_style=4\n", false, true, 0, 4},
        {"[cfg]\ndoclink_line_mark_style=-1\nurl_line_mark_style=4\n", false, true, 0, 4},
        {"[cfg]\ndoclink_line_mark_style=0\nurl_line_mark_style=32\n", true, false, 0, 0},
        {"[cfg]\ndoclink_line_mark_style=0\nurl_line_mark_style=-1\n", true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        Start(c.ini);
        int doc = OpenFixture();
        editor().clearRecords();
        editor().runCommand(kCommandMarkLinkLines);
        ExpectMarks(doc, c.fileOn, c.webOn);

        // The broken-link marker has its default, a red rounded rectangle.
        std::map<int, int> symbols = EditorsOwnSymbols();
        if (c.fileOn) symbols[1] = c.doclinkSymbol;
        if (c.webOn) symbols[2] = c.urlSymbol;
        symbols[3] = 1;
        EXPECT_EQ(symbols, editor().viewSettings(0).markerSymbols);
        EXPECT_EQ(0x0000FFu, editor().viewSettings(0).markerBack[3]);
        std::set<WPARAM> defined = {3}, cleared = {3};
        if (c.fileOn) defined.insert(1), cleared.insert(1);
        if (c.webOn) defined.insert(2), cleared.insert(2);
        EXPECT_EQ(defined, WParamsOf(editor().sentToViews(), SCI_MARKERDEFINE));
        EXPECT_EQ(cleared, WParamsOf(editor().sentToViews(), SCI_MARKERDELETEALL));
        EXPECT_EQ(0u, editor().countSent(SCI_MARKERDELETE));
        EXPECT_EQ(1u, editor().countSent(SCI_GETLINECOUNT));
    }
}

TEST_F(MarkerTest, AllStylesInvalidSendsNothing) {
    Start("[cfg]\ndoclink_line_mark_style=32\nurl_line_mark_style=-1\nbroken_link_mark_style=40\n");
    int doc = OpenFixture();
    editor().clearRecords();
    editor().runCommand(kCommandMarkLinkLines);
    EXPECT_TRUE(editor().sentToEditor().empty());
    EXPECT_TRUE(editor().sentToViews().empty());
    ExpectMarks(doc, false, false);
}

TEST_F(MarkerTest, ARerunClearsTheMarkOfALineThatLostItsLinkAndLeavesOtherMarkers) {
    Start();
    int doc = OpenFixture();
    editor().runCommand(kCommandMarkLinkLines);
    ASSERT_EQ(1u << 1, MarkersOn(editor().document(doc), 0));
    ASSERT_EQ(1u << 2, MarkersOn(editor().document(doc), 2));

    // Line 0 loses its file link, line 2 its web address; markers of others
    // (0 and 5) sit on link lines and on plain ones.
    std::vector<FixtureLine> lines = FixtureLines();
    lines[0] = {"no link now\n", kNothing};
    lines[2] = {"no address now\n", kNothing};
    std::string edited = Join(lines);
    std::map<intptr_t, unsigned> before = editor().document(doc).markers;
    editor().setText(doc, edited);
    editor().document(doc).markers = before;   // the marks stay on their lines
    dbl::Document& d = editor().document(doc);
    d.markers[0] |= 1u << 0;
    d.markers[1] |= 1u << 5;
    d.markers[8] |= (1u << 0) | (1u << 5);

    editor().clearRecords();
    editor().runCommand(kCommandMarkLinkLines);
    EXPECT_EQ(1u << 0, MarkersOn(d, 0));
    EXPECT_EQ((1u << 1) | (1u << 5), MarkersOn(d, 1));
    EXPECT_EQ(0u, MarkersOn(d, 2));
    EXPECT_EQ((1u << 0) | (1u << 5), MarkersOn(d, 8));
    EXPECT_EQ(1u << 2, MarkersOn(d, 3));
    EXPECT_EQ(0u, editor().countSent(SCI_MARKERDELETE));
    EXPECT_EQ((std::set<WPARAM>{1, 2, 3}), WParamsOf(editor().sentToViews(), SCI_MARKERDELETEALL));
}

TEST_F(MarkerTest, StylesComeFromTheConfigurationReadAtStartUp) {
    Start("[cfg]\ndoclink_line_mark_style=24\nurl_line_mark_style=26\n");
    int doc = OpenFixture();
    editor().runCommand(kCommandMarkLinkLines);
    dbl::WriteFileBytes(InProcessIniPath(), "[cfg]\ndoclink_line_mark_style=32\nurl_line_mark_style=-1\n");
    editor().viewSettings(0).markerSymbols.clear();
    editor().runCommand(kCommandMarkLinkLines);
    ExpectMarks(doc, true, true);
    EXPECT_EQ((std::map<int, int>{{1, 24}, {2, 26}, {3, 1}}), editor().viewSettings(0).markerSymbols);
}

TEST_F(MarkerTest, TheEditorsOwnMarkersAreAskedForOnceAndKept) {
    Start();
    editor().setAllocateMarkerAnswer(true, 1);
    int doc = OpenFixture();
    editor().clearRecords();
    editor().runCommand(kCommandMarkLinkLines);
    editor().runCommand(kCommandMarkLinkLines);
    ExpectMarks(doc, true, true, 1, 2);
    std::map<int, int> symbols = EditorsOwnSymbols();
    symbols[1] = 0;
    symbols[2] = 4;
    symbols[3] = 1;
    EXPECT_EQ(symbols, editor().viewSettings(0).markerSymbols);
    EXPECT_EQ(1u, editor().countSent(NPPM_ALLOCATEMARKER));
    EXPECT_EQ((std::set<WPARAM>{3}), WParamsOf(editor().sentToEditor(), NPPM_ALLOCATEMARKER));
    EXPECT_EQ((std::set<WPARAM>{1, 2, 3}), WParamsOf(editor().sentToViews(), SCI_MARKERDELETEALL));

    // The other view gets the same pair; the editor is not asked again.
    int other = OpenFixture(1);
    editor().setCurrentView(1);
    editor().runCommand(kCommandMarkLinkLines);
    ExpectMarks(other, true, true, 1, 2);
    EXPECT_EQ(1u, editor().countSent(NPPM_ALLOCATEMARKER));
}

TEST_F(MarkerTest, AnEditorWithoutMarkersToGiveGetsNoMarks) {
    // FALSE is the answer of editors before 5.8, and of a later one whose
    // pool other plugins have used up. No number is free to take instead.
    Start();
    editor().setAllocateMarkerAnswer(false);
    int doc = OpenFixture();
    editor().clearRecords();
    editor().runCommand(kCommandMarkLinkLines);
    editor().runCommand(kCommandMarkLinkLines);
    EXPECT_TRUE(Unmarked(doc));
    EXPECT_EQ(EditorsOwnSymbols(), editor().viewSettings(0).markerSymbols);
    // Three asked, then two (broken links would keep the file-link marker), once.
    EXPECT_EQ(2u, editor().countSent(NPPM_ALLOCATEMARKER));
    EXPECT_EQ((std::set<WPARAM>{2, 3}), WParamsOf(editor().sentToEditor(), NPPM_ALLOCATEMARKER));
    for (UINT message : {SCI_MARKERDEFINE, SCI_MARKERDELETEALL, SCI_MARKERADD, SCI_GETMARGINMASKN, SCI_GETLINECOUNT})
        EXPECT_EQ(0u, editor().countSent(message)) << message;
}

TEST_F(MarkerTest, MarksTheCurrentViewOnlyAndNothingWithoutOne) {
    Start();
    int first = OpenFixture(0);
    int second = OpenFixture(1);
    // Both views show a fixture, so the untouched document in view 0 shows that the pass follows
    // the current view and not whatever is visible.
    editor().setCurrentView(1);
    editor().runCommand(kCommandMarkLinkLines);
    ExpectMarks(second, true, true);
    EXPECT_TRUE(editor().document(first).markers.empty());

    editor().setCurrentView(-1);
    editor().clearRecords();
    editor().runCommand(kCommandMarkLinkLines);
    EXPECT_TRUE(editor().sentToViews().empty());
    EXPECT_EQ(0u, editor().countSent(NPPM_ALLOCATEMARKER));
}

TEST_F(MarkerTest, OpeningAFileMarksItsLinkLinesAndHidesFoldLines) {
    Start();
    int doc = OpenFixtureFile(L"links.txt");
    ASSERT_GE(doc, 0);
    ExpectMarks(doc, true, true);
    // 0 means no fold lines. A view the plugin has not touched reads -1 in the double, as the last
    // case of FoldLinesFollowHideFoldLine shows.
    EXPECT_EQ(0, editor().viewSettings(0).foldFlags);
}

// The editor reports the opening while the view still shows the document
// shown before; the pass waits for the new one to be shown.
TEST_F(MarkerTest, AFileOpenedAfterAnotherIsMarkedWhenShown) {
    Start();
    int plain = editor().openFile(PlainFile(L"A.txt"));
    ASSERT_GE(plain, 0);
    editor().document(plain).markers[0] = 1u << 9;   // someone else's mark
    int doc = OpenFixtureFile(L"links.txt");
    ASSERT_GE(doc, 0);
    ExpectMarks(doc, true, true);
    EXPECT_EQ((std::map<intptr_t, unsigned>{{0, 1u << 9}}), editor().document(plain).markers);
    EXPECT_EQ(0, editor().viewSettings(0).foldFlags);

    // Shown again later: its markers are right already, nothing is added.
    editor().activate(plain);
    editor().clearRecords();
    editor().activate(doc);
    EXPECT_EQ(0u, editor().countSent(SCI_MARKERDELETEALL));
    EXPECT_EQ(0u, editor().countSent(SCI_MARKERADD));
}

TEST_F(MarkerTest, FilesOpenedUnseenAreMarkedWhenFirstSwitchedTo) {
    Start();
    int first = editor().openFile(PlainFile(L"first.txt"));
    std::vector<int> docs =
        editor().restoreSession({FixtureFile(L"one.txt"), FixtureFile(L"two.txt"), FixtureFile(L"three.txt")}, 1);
    ASSERT_EQ(3u, docs.size());
    EXPECT_TRUE(Unmarked(first));
    EXPECT_TRUE(Unmarked(docs[0]));
    ExpectMarks(docs[1], true, true);
    EXPECT_TRUE(Unmarked(docs[2]));

    editor().activate(docs[2]);
    ExpectMarks(docs[2], true, true);
    EXPECT_TRUE(Unmarked(docs[0]));
    editor().activate(docs[0]);
    ExpectMarks(docs[0], true, true);
    EXPECT_TRUE(Unmarked(first));
}

TEST_F(MarkerTest, AFileReplacingTheUntitledDocumentIsMarkedAtOnce) {
    Start();
    editor().newUntitled();
    editor().clearRecords();
    int doc = OpenFixtureFile(L"links.txt");
    ExpectMarks(doc, true, true);
    // Its screen, at each of the two activations: the first one shows it
    // before NPPN_FILEOPENED comes.
    EXPECT_EQ(2u, editor().countSent(SCI_LINESONSCREEN));
}

TEST_F(MarkerTest, AFileClosedBeforeItWasShownIsNeverRead) {
    Start();
    std::vector<int> docs = editor().restoreSession({FixtureFile(L"shown.txt"), FixtureFile(L"unseen.txt")}, 0);
    editor().clearRecords();
    editor().closeDocument(docs[1]);
    EXPECT_EQ(0u, editor().countSent(SCI_GETLINE));
    EXPECT_TRUE(Unmarked(docs[1]));
    ExpectMarks(docs[0], true, true);
}

// A document switched to is marked anew, whether the view scrolled or not:
// its text may have changed while it was not shown (Replace All in all open
// documents works in the editor's hidden view).
TEST_F(MarkerTest, ADocumentSwitchedToIsMarkedAnewAtTheSameScroll) {
    Start();
    int plain = editor().openFile(PlainFile(L"A.txt"));
    int doc = OpenFixtureFile(L"links.txt");
    editor().activate(plain);
    std::vector<FixtureLine> lines = FixtureLines();
    lines[0] = {"no link now\n", kNothing};
    editor().setText(doc, Join(lines));
    editor().clearRecords();
    editor().activate(doc);
    EXPECT_EQ(0, editor().notifications().back().updated & (SC_UPDATE_CONTENT | SC_UPDATE_V_SCROLL));
    EXPECT_EQ(0u, MarkersOn(editor().document(doc), 0));
    EXPECT_EQ(1u << 2, MarkersOn(editor().document(doc), 2));
}

TEST_F(MarkerTest, FoldLinesFollowHideFoldLine) {
    struct Case {
        const char* ini;
        int foldFlags;
        size_t foldMessages;
    } cases[] = {
        {"", 0, 1},
        {"[cfg]\nhide_fold_line=1\n", 0, 1},
        {"[cfg]\nhide_fold_line=7\n", 0, 1},
        {"[cfg]\nhide_fold_line=0\ndoclink_line_mark_style=24\n", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        Start(c.ini);
        int doc = OpenFixture(1);
        editor().setCurrentView(1);
        editor().clearRecords();
        editor().notify(editor().mainWindow(), NPPN_FILEOPENED);
        editor().notify(editor().mainWindow(), NPPN_BUFFERACTIVATED);
        EXPECT_EQ(c.foldFlags, editor().viewSettings(1).foldFlags);
        EXPECT_EQ(c.foldMessages, editor().countSent(SCI_SETFOLDFLAGS));
        ExpectMarks(doc, true, true);   // the fold setting leaves the markers alone
    }
    EXPECT_EQ(24, editor().viewSettings(1).markerSymbols[1]);
}

TEST_F(MarkerTest, FoldLinesNeedAView) {
    Start();
    OpenFixture();
    editor().setCurrentView(-1);
    editor().clearRecords();
    // Called directly, not through a notification, to test the function's own check for a missing
    // view.
    HideFoldLines();
    EXPECT_EQ(0u, editor().countSent(SCI_SETFOLDFLAGS));
}

// Where the markers are drawn: the editor's own markers and margins by
// version, the plugin's markers added to the symbol margin of both views.
TEST_F(MarkerTest, MarkersAreDrawnInTheSymbolMarginOfEachEditorVersion) {
    struct Case {
        const char* name;
        int major, minor, patch;     // 0: the answer 0
        bool allocationAccepted;
        int doclink, url;            // -1: no marking at all
        unsigned symbolMask;         // margin 1 of both views afterwards
    } cases[] = {
        {"0, given", 0, 0, 0, true, 1, 2, 0x1C00000u | 0xEu},
        {"0, refused", 0, 0, 0, false, -1, -1, 0x1C00000u},
        {"8.3, given", 8, 3, 0, true, 1, 2, 0x1C00000u | 0xEu},
        {"8.3, refused", 8, 3, 0, false, -1, -1, 0x1C00000u},
        {"8.4.5, given", 8, 4, 5, true, 1, 2, 0x1C00000u | 0xEu},
        {"8.4.5, refused", 8, 4, 5, false, -1, -1, 0x1C00000u},
        {"8.4.6, given", 8, 4, 6, true, 1, 2, 0x1C0000u | 0xEu},
        {"8.4.6, refused", 8, 4, 6, false, -1, -1, 0x1C0000u},
        {"8.6.2, given", 8, 6, 2, true, 1, 2, 0x1C0000u | 0xEu},
        {"8.6.2, refused", 8, 6, 2, false, -1, -1, 0x1C0000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        version_ = {c.major, c.minor, c.patch};
        Start();
        editor().setAllocateMarkerAnswer(c.allocationAccepted, 1);
        int other = OpenFixture(1);
        int doc = OpenFixture(0);
        editor().setCurrentView(0);
        editor().clearRecords();
        editor().runCommand(kCommandMarkLinkLines);
        EXPECT_EQ(c.allocationAccepted ? 1u : 2u, editor().countSent(NPPM_ALLOCATEMARKER));
        for (int v = 0; v < 2; ++v) EXPECT_EQ(c.symbolMask, editor().viewSettings(v).marginMask[1]) << v;
        EXPECT_TRUE(Unmarked(other));
        if (c.doclink < 0) {
            EXPECT_TRUE(Unmarked(doc));
            EXPECT_TRUE(editor().sentToViews().empty());
            for (int v = 0; v < 2; ++v) EXPECT_EQ(EditorsOwnSymbols(), editor().viewSettings(v).markerSymbols);
            continue;
        }
        ExpectMarks(doc, true, true, c.doclink, c.url);
        // Both views define the markers; the other view draws them once
        // its document is marked too.
        std::map<int, int> symbols = EditorsOwnSymbols();
        symbols[c.doclink] = 0;
        symbols[c.url] = 4;
        symbols[c.url + 1] = 1;
        for (int v = 0; v < 2; ++v) EXPECT_EQ(symbols, editor().viewSettings(v).markerSymbols) << v;
        EXPECT_EQ((std::set<WPARAM>{static_cast<WPARAM>(c.doclink), static_cast<WPARAM>(c.url),
                                    static_cast<WPARAM>(c.url + 1)}),
                  WParamsOf(editor().sentToViews(), SCI_MARKERDELETEALL));
        EXPECT_EQ(3u, editor().countSent(SCI_MARKERDELETEALL));   // the marked view only
        editor().setCurrentView(1);
        editor().runCommand(kCommandMarkLinkLines);
        ExpectMarks(other, true, true, c.doclink, c.url);
        ExpectMarks(doc, true, true, c.doclink, c.url);
    }
}

// With the file-link style off, broken links still get theirs: the
// web-address and broken-link markers are defined and shown, not the first.
TEST_F(MarkerTest, OnlyTheDefinedMarkersJoinTheMarginAndNoBitIsRemoved) {
    version_ = {8, 6, 2};
    Start("[cfg]\ndoclink_line_mark_style=32\nurl_line_mark_style=4\n");
    editor().setAllocateMarkerAnswer(true, 3);
    const unsigned anotherPlugins = 1u << 7;
    for (int v = 0; v < 2; ++v) editor().viewSettings(v).marginMask[1] |= anotherPlugins;
    int doc = OpenFixture();
    editor().runCommand(kCommandMarkLinkLines);
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(0x1C0000u | anotherPlugins | (1u << 4) | (1u << 5), editor().viewSettings(v).marginMask[1]) << v;
        EXPECT_EQ((std::map<int, int>{{4, 4}, {5, 1}}), editor().viewSettings(v).markerSymbols) << v;
    }
    ExpectMarks(doc, false, true, 3, 4, 5);
    // A mask that has the bits already is not written again.
    editor().clearRecords();
    editor().runCommand(kCommandMarkLinkLines);
    EXPECT_EQ(2u, editor().countSent(SCI_GETMARGINMASKN));
    EXPECT_EQ(0u, editor().countSent(SCI_SETMARGINMASKN));
}

TEST_F(MarkerTest, ARefusedAllocationInACurrentEditorTouchesNoMarker) {
    // Markers 22 and 23 are Scintilla's change history there: defining,
    // clearing or adding them would redraw the editor's history.
    version_ = {8, 6, 2};
    Start();
    editor().setAllocateMarkerAnswer(false);
    int doc = OpenFixtureFile(L"links.txt");
    EXPECT_TRUE(Unmarked(doc));
    editor().document(doc).markers[0] = 1u << 22;   // the editor's own change mark
    editor().runCommand(kCommandMarkLinkLines);
    // The records were not cleared since Start, so these zeros cover the opening of the file as
    // well as the command.
    for (UINT message : {SCI_MARKERDEFINE, SCI_MARKERDELETEALL, SCI_MARKERADD, SCI_MARKERDELETE, SCI_SETMARGINMASKN})
        EXPECT_EQ(0u, editor().countSent(message)) << message;
    EXPECT_EQ((std::map<intptr_t, unsigned>{{0, 1u << 22}}), editor().document(doc).markers);
    EXPECT_EQ(0, editor().viewSettings(0).foldFlags);   // fold lines are hidden all the same
}

TEST_F(MarkerTest, ARefusedAllocationBeforeVersion846LeavesTheEditorsHiddenLinesMarksAlone) {
    // Markers 22 and 23 are the editor's hidden-lines marks there: defining
    // them would redraw its marks, clearing them would lose its hidden lines.
    version_ = {8, 4, 5};
    Start();
    editor().setAllocateMarkerAnswer(false);
    int doc = OpenFixtureFile(L"links.txt");
    EXPECT_TRUE(Unmarked(doc));
    editor().hideLines(doc, 2, 5);
    editor().clearRecords();
    editor().runCommand(kCommandMarkLinkLines);
    int other = OpenFixtureFile(L"more links.txt");
    for (UINT message : {SCI_MARKERDEFINE, SCI_MARKERDELETEALL, SCI_MARKERADD, SCI_MARKERDELETE, SCI_SETMARGINMASKN})
        EXPECT_EQ(0u, editor().countSent(message)) << message;
    EXPECT_EQ((std::map<intptr_t, unsigned>{{2, 1u << 23}, {5, 1u << 22}}), editor().document(doc).markers);
    EXPECT_TRUE(Unmarked(other));
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(dbl::kHiddenLinesSymbol, SendMessageW(editor().view(v), SCI_MARKERSYMBOLDEFINED, 22, 0)) << v;
        EXPECT_EQ(dbl::kHiddenLinesSymbol, SendMessageW(editor().view(v), SCI_MARKERSYMBOLDEFINED, 23, 0)) << v;
        EXPECT_EQ(0x1C00000u, editor().viewSettings(v).marginMask[1]) << v;
    }
    EXPECT_EQ(0, editor().viewSettings(0).foldFlags);   // fold lines are hidden all the same
}
