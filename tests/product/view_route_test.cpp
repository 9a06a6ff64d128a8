// The built DLL talks to the views through their direct function, in the C
// calling convention on x86, and by SendMessageW when they hand out none.
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int kLinkLines = 3000;

// Every line a file link but the last, so the re-mark command sends one
// SCI_MARKERADD per line from one loop (broken links are not told apart, so
// that every link line gets the first marker).
std::string LinkLines() {
    std::string text;
    for (int i = 0; i < kLinkLines; ++i) text += "see file://docs/" + std::to_string(i) + ".txt\r\n";
    return text + "&<end>\r\n";
}

struct Outcome {
    std::vector<intptr_t> markedLines;
    size_t sentToViews = 0, directToViews = 0;
    std::vector<uintptr_t> markerAddArguments;   // where each direct SCI_MARKERADD found its arguments
};

Outcome OpenLinkLines(bool direct) {
    std::wstring root = dbl::TempDir(L"product-view-route");
    std::wstring dll = InstallPluginCopy(root, "[cfg]\r\nbroken_link_mark_style=-1\r\n");
    dbl::EditorDouble editor;
    for (int v = 0; v < 2; ++v) editor.setDirectAnswers(v, direct, direct);
    EXPECT_TRUE(editor.loadDll(dll));
    std::wstring path = root + L"\\links.txt";
    dbl::WriteFileBytes(path, LinkLines());
    int doc = editor.openFile(path);
    EXPECT_GE(doc, 0);
    Outcome outcome;
    if (doc < 0) return outcome;
    // The opening marked the screen; the command marks every line.
    const size_t beforeCommand = editor.sentToViews().size();
    editor.runCommand(2);
    for (const auto& line : editor.document(doc).markers)
        if (line.second == (1u << 1)) outcome.markedLines.push_back(line.first);   // the editor's first marker
    for (size_t i = 0; i < editor.sentToViews().size(); ++i) {
        const dbl::SentMessage& m = editor.sentToViews()[i];
        if (m.route == dbl::Route::Direct) {
            ++outcome.directToViews;
            if (m.message == SCI_MARKERADD && i >= beforeCommand) outcome.markerAddArguments.push_back(m.argumentsAt);
        } else {
            ++outcome.sentToViews;
        }
    }
    return outcome;
}

}  // namespace

// A caller and a callee that disagree on who removes the arguments move the
// stack by 16 bytes a call (x86): over 3000 calls from one loop that shows.
TEST(ViewRouteProductTest, TheMarkerPassCallsTheDirectFunctionWithABalancedStack) {
    Outcome outcome = OpenLinkLines(true);
    ASSERT_EQ(static_cast<size_t>(kLinkLines), outcome.markedLines.size());
    EXPECT_EQ(0, outcome.markedLines.front());
    EXPECT_EQ(kLinkLines - 1, outcome.markedLines.back());
    EXPECT_EQ(4u, outcome.sentToViews);   // the two questions to each view: both get the marker definitions
    ASSERT_EQ(static_cast<size_t>(kLinkLines), outcome.markerAddArguments.size());
    auto range = std::minmax_element(outcome.markerAddArguments.begin(), outcome.markerAddArguments.end());
    EXPECT_LT(*range.second - *range.first, 64u);
}

TEST(ViewRouteProductTest, ViewsWithoutADirectFunctionGetTheSameBySendMessage) {
    Outcome direct = OpenLinkLines(true);
    Outcome sent = OpenLinkLines(false);
    EXPECT_EQ(direct.markedLines, sent.markedLines);
    EXPECT_EQ(0u, sent.directToViews);
    EXPECT_EQ(direct.directToViews + direct.sentToViews, sent.sentToViews);
}
