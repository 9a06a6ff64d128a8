// DebugTrace reaches the debugger output channel once the plugin has started.
#include "text/debug_trace.h"
#include "tests/inproc/plugin_fixture.h"

#include <algorithm>
#include <string>

using DebugChannelTest = PluginTest;

// Each DebugTrace call arrives as one line, with the formatted text cut to 2045 characters, so the
// 3000-character string loses its last 955. Clearing the list first keeps earlier lines out of the
// count.
TEST_F(DebugChannelTest, LinesGoToTheDebuggerOutput) {
    editor().debugLines().clear();
    EXPECT_EQ(0, DebugTrace("StepBackward: file=%s,pos=%ld", "C:\\notes\\a.txt", 42L));
    std::string longText(3000, 'w');
    DebugTrace("%s", longText.c_str());
    const std::vector<std::string>& lines = editor().debugLines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("StepBackward: file=C:\\notes\\a.txt,pos=42", lines[0]);
    EXPECT_EQ(std::string(2045, 'w'), lines[1]);
}
