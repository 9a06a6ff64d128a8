// What the editor double plays of the views' autocompletion lists, measured
// in the real editor with the probe alone, as another plugin would meet it:
// a list shown from SCN_CHARADDED stays, the editor's word completion sets
// its own settings and leaves an open list alone, a choice is announced
// before and after it is written, and a list that matches nothing hides
// itself without a notification.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/editor/editor_numbers.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

// The probe's lines about the lists: "NAME key=value ...".
std::vector<State> LogOf(Editor& npp) {
    std::vector<State> log;
    std::istringstream lines(npp.Ask("autoclog"));
    std::string line, field;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        State entry;
        fields >> entry["name"];
        while (fields >> field) {
            size_t at = field.find('=');
            if (at != std::string::npos) entry[field.substr(0, at)] = field.substr(at + 1);
        }
        log.push_back(entry);
    }
    return log;
}

// The editor with the probe alone, showing a note of `text`.
bool ShowAlone(Editor& npp, const std::string& text) {
    std::wstring notes = WriteFile(L"notes.txt", text);
    StartOptions probeAlone;
    probeAlone.quillstone = false;
    return npp.Start(probeAlone) && npp.OpenAndWait(notes);
}

std::vector<State> Named(const std::vector<State>& log, const std::string& name) {
    std::vector<State> found;
    for (const State& entry : log)
        if (entry.at("name") == name) found.push_back(entry);
    return found;
}

TEST(EditorListFacts, AListOfAPluginStaysAndItsChoiceIsAnnouncedTwice) {
    Editor::Prepare();
    Editor npp;
    ASSERT_TRUE(ShowAlone(npp, "alpha alpine document dorado\r\n"));
    npp.MoveCaretTo(npp.Sci(npp.CurrentView(), SCI_GETLENGTH));
    State rest = npp.List();
    EXPECT_EQ("32", rest["separator"]);
    EXPECT_EQ("63", rest["typeSeparator"]);
    EXPECT_EQ("0", rest["order"]);
    EXPECT_EQ("1", rest["autoHide"]);
    EXPECT_EQ("0", rest["chooseSingle"]);

    // The word completion is on from the first character, with settings of its own.
    npp.Sci(npp.CurrentView(), SCI_AUTOCSETORDER, 2);
    npp.Type(L"al");
    State words = npp.List();
    EXPECT_EQ("1", words["active"]);
    EXPECT_EQ("alpha", words["currentText"]);
    EXPECT_EQ("32", words["separator"]);
    EXPECT_EQ("30", words["typeSeparator"]);
    EXPECT_EQ("1", words["ignoreCase"]);
    EXPECT_EQ("1", words["caseInsensitiveBehaviour"]);
    EXPECT_EQ("2", words["order"]);   // left as another had set it
    npp.Key(VK_ESCAPE);
    npp.Sci(npp.CurrentView(), SCI_AUTOCSETORDER, 0);

    // A plugin's list from "/" stays when a "d" follows.
    npp.Ask("autocplay 47 docs/ dummy.txt");
    npp.Type(L" x/");
    const LRESULT start = npp.Sci(npp.CurrentView(), SCI_GETCURRENTPOS);
    npp.Type(L"d");
    State ours = npp.List();
    EXPECT_EQ("1", ours["active"]);
    EXPECT_EQ("docs/", ours["currentText"]);

    npp.Ask("autocnext a.txt b.txt");
    npp.Key(VK_RETURN);
    std::vector<State> log = LogOf(npp);
    std::vector<State> selections = Named(log, "AUTOCSELECTION"), completions = Named(log, "AUTOCCOMPLETED");
    ASSERT_EQ(1u, selections.size());
    ASSERT_EQ(1u, completions.size());
    for (const State& s : {selections[0], completions[0]}) {
        EXPECT_EQ(std::to_string(start), s.at("position"));
        EXPECT_EQ(std::to_string(start), s.at("lParam"));
        EXPECT_EQ("0", s.at("ch"));
        EXPECT_EQ("docs/", s.at("text"));
        EXPECT_EQ("4", s.at("method"));
    }
    EXPECT_EQ("1", selections[0].at("active"));
    EXPECT_EQ("0", completions[0].at("active"));
    EXPECT_EQ(std::to_string(start + 5), completions[0].at("caret"));
    // A list shown from SCN_AUTOCCOMPLETED opens.
    EXPECT_EQ("1", npp.List()["active"]);
    npp.Key(VK_TAB);
    EXPECT_EQ("3", Named(LogOf(npp), "AUTOCSELECTION").back().at("method"));
    npp.Ask("autocnext ");

    // Nothing matches: the list hides, and nothing says so.
    npp.Ask("autocplay 47 docs/ dummy.txt");
    npp.Type(L" y/");
    npp.Type(L"q");
    EXPECT_EQ("0", npp.List()["active"]);
    EXPECT_TRUE(Named(LogOf(npp), "AUTOCCANCELLED").empty());
    // A caret move cancels it, with the list still open when that is said.
    npp.Type(L"/");
    npp.Key(VK_LEFT);
    std::vector<State> cancels = Named(LogOf(npp), "AUTOCCANCELLED");
    ASSERT_EQ(1u, cancels.size());
    EXPECT_EQ("1", cancels[0].at("active"));
}

// A view's current tab, -1 for the hidden second view, and a path asked
// for by its buffer with a null text answers its length.
TEST(EditorListFacts, TheViewsTellTheirTabs) {
    Editor::Prepare();
    Editor npp;
    ASSERT_TRUE(ShowAlone(npp, "x\r\n"));
    std::wstring notes = FilesFolder() + L"\\notes.txt";
    std::istringstream lines(npp.Ask("tabs"));
    std::string main, second;
    std::getline(lines, main);
    std::getline(lines, second);
    EXPECT_EQ("view0=0\t" + std::to_string(notes.size()) + "\t" + Utf8(notes), main);
    EXPECT_EQ("view1=-1\t-2\t", second);
}

}  // namespace
}  // namespace editor
