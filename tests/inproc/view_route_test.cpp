// How the plugin's messages reach the views: through the direct function each
// view hands out, or by SendMessageW when a view hands out none. The
// handlings give the same results either way.
#include "navigation/pending_jump.h"
#include "history/position_history.h"
#include "plugin/command_table.h"
#include "services/link_markers.h"
#include "tests/inproc/bookmark_fixture.h"

#include <windows.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Answers {
    const char* name;
    bool function, pointer;   // whether SCI_GETDIRECTFUNCTION / SCI_GETDIRECTPOINTER answer
};

const Answers kDirect = {"direct", true, true};
const Answers kAllAnswers[] = {kDirect, {"no function", false, true}, {"no pointer", true, false}};

bool IsDirect(const Answers& answers) { return answers.function && answers.pointer; }

// The messages each view received, in order, by route.
struct ViewTraffic {
    std::vector<UINT> sent;
    size_t direct = 0;
};

std::map<HWND, ViewTraffic> TrafficByView(dbl::EditorDouble& editor) {
    std::map<HWND, ViewTraffic> traffic;
    for (const dbl::SentMessage& m : editor.sentToViews()) {
        ViewTraffic& t = traffic[m.window];
        if (m.route == dbl::Route::Direct)
            ++t.direct;
        else
            t.sent.push_back(m.message);
    }
    return traffic;
}

const std::vector<UINT> kTheTwoQuestions = {SCI_GETDIRECTFUNCTION, SCI_GETDIRECTPOINTER};

std::string Markers(const dbl::Document& doc) {
    std::ostringstream out;
    for (const auto& line : doc.markers) out << line.first << ":" << std::hex << line.second << std::dec << " ";
    return out.str();
}

std::string Described(const EntryRows& rows, const std::string& folder) {
    std::string text;
    for (const auto& row : rows) {
        std::string name = row.first;
        size_t at = name.find(folder);
        if (at != std::string::npos) name.replace(at, folder.size(), "<dir>");
        text += name + "=" + std::to_string(row.second) + " ";
    }
    return text;
}

struct LengthFromWorker {
    HWND view;
    volatile LONG done;
    LRESULT answer;
};

DWORD WINAPI AskLengthFromWorker(LPVOID parameter) {
    LengthFromWorker* work = static_cast<LengthFromWorker*>(parameter);
    work->answer = SendToView(work->view, SCI_GETLENGTH);
    InterlockedExchange(&work->done, 1);
    return 0;
}

class ViewRouteTest : public ::testing::Test {
protected:
    void TearDown() override {
        editor_.reset();
        ResetBookmarkState();
        DeleteFileW(InProcessIniPath().c_str());
    }

    // A fresh double whose two views answer as `answers` says, and a plugin
    // whose process-wide state is as freshly loaded, over `ini`.
    void Start(const Answers& answers, const std::string& ini) {
        editor_.reset();
        ResetBookmarkState();
        positionHistory = PositionHistory();
        linkMarkerAllocation = {false, kNoLinkMarkers};
        UseConfiguration(ini);
        editor_.reset(new dbl::EditorDouble());
        editor_->setDirectAnswers(0, answers.function, answers.pointer);
        editor_->setDirectAnswers(1, answers.function, answers.pointer);
        editor_->attach(LinkedPluginApi());
        folder_ = dbl::TempDir(L"view-route");
    }

    dbl::EditorDouble& editor() { return *editor_; }

    int OpenFile(const std::wstring& name, const std::string& bytes, int view = 0) {
        std::wstring path = folder_ + L"\\" + name;
        size_t slash = name.find(L'\\');
        if (slash != std::wstring::npos) CreateDirectoryW((folder_ + L"\\" + name.substr(0, slash)).c_str(), nullptr);
        dbl::WriteFileBytes(path, bytes);
        return editor().openFile(path, view);
    }

    std::string NameOf(int doc) {
        std::wstring path = editor().document(doc).path;
        return dbl::WideToUtf8(path.substr(folder_.size() + 1));
    }

    std::string Folder() { return dbl::WideToUtf8(folder_); }

    // By SendMessageW went only the two questions, once each, to every view
    // that was used; the rest went through the direct function, or, when a
    // view hands out no function, by SendMessageW too.
    void ExpectRoutes(const Answers& answers) {
        std::map<HWND, ViewTraffic> traffic = TrafficByView(editor());
        EXPECT_EQ(1u, traffic.count(editor().view(0)));
        for (auto& entry : traffic) {
            const ViewTraffic& t = entry.second;
            EXPECT_TRUE(entry.first == editor().view(0) || entry.first == editor().view(1));
            ASSERT_GE(t.sent.size(), 2u);
            EXPECT_EQ(kTheTwoQuestions, std::vector<UINT>(t.sent.begin(), t.sent.begin() + 2));
            if (IsDirect(answers)) {
                EXPECT_EQ(2u, t.sent.size());
                EXPECT_GT(t.direct, 0u);
            } else {
                EXPECT_GT(t.sent.size(), 2u);
                EXPECT_EQ(0u, t.direct);
                for (size_t i = 2; i < t.sent.size(); ++i) {
                    EXPECT_NE(SCI_GETDIRECTFUNCTION, t.sent[i]);
                    EXPECT_NE(SCI_GETDIRECTPOINTER, t.sent[i]);
                }
            }
        }
        EXPECT_FALSE(editor().sentToEditor().empty());
    }

public:
    // The scenarios, each as one text of its results.

    // The typical event: a double-click on a link to a bookmark of
    // another file, which is opened, and the bookmark's line selected.
    std::string TypicalEvent() {
        int notes = OpenFile(L"notes.txt", "intro\nsee file://docs/plan.txt@budget\n");
        OpenFile(L"docs\\plan.txt", "plan\n&<budget> 2026\nend\n");
        editor().activate(notes);
        editor().doubleClick(static_cast<intptr_t>(std::string("intro\nsee file://docs/plan.txt@bu").size()));
        EXPECT_TRUE(editor().pumpUntil([] { return !JumpIsPending(); }, 5000));
        int current = editor().currentDocument();
        const dbl::Document& doc = editor().document(current);
        std::ostringstream out;
        out << NameOf(current) << " selection " << doc.anchor << "-" << doc.caret << ", opens "
            << editor().doOpenRequests().size() << ", shell " << editor().shellOpenings().size() << ", boxes "
            << editor().messageBoxes().size();
        return out.str();
    }

    // The marker pass of an opened file, then the re-mark command after an
    // edit. No link names a file there: their lines get the broken-link marker.
    std::string MarkerPass() {
        int doc = OpenFile(L"links.txt", "file://a.txt\nplain\nhttps://example.com\nsee FILE://B.TXT\n\nhttp://x\n");
        std::string first = Markers(editor().document(doc));
        editor().setText(doc, "plain\nfile://a.txt\nhttps://example.com\n");
        editor().runCommand(kCommandMarkLinkLines);
        return first + "| " + Markers(editor().document(doc));
    }

    // The automatic rebuild, for the panel, of a document shown in the second view.
    std::string Rebuild() {
        editor().runCommand(6);
        int doc = OpenFile(L"marks.txt", "&<zeta>\nx &<alpha> &<beta>\n\n&<mid>\n", 1);
        EXPECT_EQ(1, editor().document(doc).view);
        return Described(Rows(BookmarkIndex), Folder()) + "| " + Described(Rows(SortedBookmarks), Folder());
    }

    // A walk back through two files and forward again.
    std::string HistoryWalk() {
        OpenFile(L"a.txt", std::string(200, 'a'));
        editor().setCaret(5);
        OpenFile(L"b.txt", std::string(200, 'b'));
        editor().setCaret(7);
        std::ostringstream out;
        for (int command : {kCommandStepBack, kCommandStepBack, kCommandStepForward, kCommandStepForward}) {
            editor().runCommand(command);
            EXPECT_TRUE(editor().pumpUntil([] { return !JumpIsPending(); }, 5000));
            int current = editor().currentDocument();
            out << NameOf(current) << "#" << editor().document(current).caret << " ";
        }
        out << "| " << positionHistory.Count() << " entries, cursor " << positionHistory.cursor();
        return out.str();
    }

private:
    std::unique_ptr<dbl::EditorDouble> editor_;
    std::wstring folder_;
};

}  // namespace

TEST_F(ViewRouteTest, EachHandlingGivesTheSameResultsByEitherRoute) {
    struct Case {
        const char* name;
        const char* ini;
        std::string (ViewRouteTest::*run)();
        std::string expected;
    } cases[] = {
        {"typical event", "[cfg]\nopen_with_npp=.txt.\n", &ViewRouteTest::TypicalEvent,
         "docs\\plan.txt selection 5-20, opens 1, shell 0, boxes 0"},
        {"marker pass", "", &ViewRouteTest::MarkerPass, "0:8 2:4 3:8 5:4 | 1:8 2:4 "},
        {"rebuild", "", &ViewRouteTest::Rebuild,
         "zeta <dir>\\marks.txt=0 alpha <dir>\\marks.txt=1 mid <dir>\\marks.txt=3 | "
         "alpha <dir>\\marks.txt=1 mid <dir>\\marks.txt=3 zeta <dir>\\marks.txt=0 "},
        {"history walk", "[cfg]\nopen_with_npp=.txt.\n", &ViewRouteTest::HistoryWalk,
         "a.txt#5 a.txt#5 b.txt#7 b.txt#7 | 2 entries, cursor 0"},
    };
    for (const Case& c : cases) {
        for (const Answers& answers : kAllAnswers) {
            SCOPED_TRACE(std::string(c.name) + ", " + answers.name);
            Start(answers, c.ini);
            EXPECT_EQ(c.expected, (this->*c.run)());
            ExpectRoutes(answers);
        }
    }
}

TEST_F(ViewRouteTest, TheQuestionsAreAskedOncePerViewAndAgainForNewHandles) {
    Start(kDirect, "");
    int first = OpenFile(L"one.txt", "&<a>\nfile://x\n", 0);
    OpenFile(L"two.txt", "&<b>\n", 1);
    editor().activate(first);
    for (auto& entry : TrafficByView(editor())) EXPECT_EQ(kTheTwoQuestions, entry.second.sent);
    EXPECT_EQ(2u, TrafficByView(editor()).size());

    // Another editor: setInfo stores other handles, whose answers are asked anew.
    Start(kDirect, "");
    OpenFile(L"three.txt", "&<c>\nfile://y\n", 0);
    std::map<HWND, ViewTraffic> traffic = TrafficByView(editor());
    EXPECT_EQ(2u, traffic.size());   // the markers are defined in both views
    for (auto& entry : traffic) EXPECT_EQ(kTheTwoQuestions, entry.second.sent);
    EXPECT_GT(traffic[editor().view(0)].direct, 0u);
    EXPECT_EQ(1u << 3, editor().document(editor().currentDocument()).markers[1]);   // x names nothing
}

TEST_F(ViewRouteTest, AWindowThatIsNotOneOfTheTwoViewsIsSentTo) {
    Start(kDirect, "");
    int doc = editor().newUntitled(0);
    editor().setText(doc, "0123456789");
    SendToView(editor().view(0), SCI_GETLENGTH);   // the main view's two questions asked
    editor().clearRecords();
    EXPECT_EQ(0, SendToView(editor().view(2), SCI_GETLENGTH));   // the hidden view shows nothing
    EXPECT_EQ(10, SendToView(editor().view(0), SCI_GETLENGTH));
    std::vector<dbl::SentMessage>& log = editor().sentToViews();
    ASSERT_EQ(2u, log.size());   // the hidden view was asked no question
    EXPECT_EQ(editor().view(2), log[0].window);
    EXPECT_EQ(static_cast<UINT>(SCI_GETLENGTH), log[0].message);
    EXPECT_EQ(dbl::Route::Sent, log[0].route);
    EXPECT_EQ(editor().view(0), log[1].window);
    EXPECT_EQ(static_cast<UINT>(SCI_GETLENGTH), log[1].message);
    EXPECT_EQ(dbl::Route::Direct, log[1].route);
    EXPECT_EQ(1u, editor().viewMessageCount(dbl::Route::Direct));
    EXPECT_EQ(1u, editor().viewMessageCount(dbl::Route::Sent));
}

// The direct function belongs to the view's thread; from any other, the
// message goes by SendMessageW, which hands it to that thread.
TEST_F(ViewRouteTest, AnotherThreadIsSentToEvenWithADirectFunction) {
    Start(kDirect, "");
    int doc = editor().newUntitled(0);
    editor().setText(doc, "abcdef");
    ASSERT_EQ(6, SendToView(editor().view(0), SCI_GETLENGTH));   // asked on this thread
    editor().clearRecords();

    LengthFromWorker work = {editor().view(0), 0, -1};
    HANDLE thread = CreateThread(nullptr, 0, AskLengthFromWorker, &work, 0, nullptr);
    ASSERT_NE(nullptr, thread);
    EXPECT_TRUE(editor().pumpUntil([&] { return work.done != 0; }, 5000));
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    EXPECT_EQ(6, work.answer);
    ASSERT_EQ(1u, editor().sentToViews().size());
    EXPECT_EQ(dbl::Route::Sent, editor().sentToViews()[0].route);
}
