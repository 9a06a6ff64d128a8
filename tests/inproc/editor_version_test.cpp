// The editor's version: how its answers are read, compared, and asked at start.
#include "host/editor_version.h"
#include "host/host.h"
#include "plugin/old_editor.h"
#include "tests/inproc/plugin_fixture.h"

using EditorVersionAtStartTest = PluginTest;

// The answer holds the major version in its high word and the rest in its low word, so MAKELONG
// takes the low part first. A one-digit low word is scaled by 100 and a two-digit one by 10: 3
// becomes 300 and 21 becomes 210, while 460 stays as it is.
TEST(EditorVersionTest, UnpaddedAnswersOfOldEditorsAreReadAsThreeDigits) {
    struct Case {
        WORD major, low;
        int minor;
    } cases[] = {
        {8, 620, 620},  // 8.6.2, padded
        {8, 460, 460},  // 8.4.6, padded
        {8, 410, 410},  // 8.4.1, the first to pad
        {8, 3, 300},    // 8.3 ignores the flag
        {8, 21, 210},   // 8.2.1
        {7, 91, 910},   // 7.9.1
        {8, 0, 0},      // 8.0: nothing to scale
        {0, 0, 0},      // no answer
    };
    for (const Case& c : cases) {
        EditorVersion v = VersionFromAnswer(MAKELONG(c.low, c.major));
        EXPECT_EQ(c.major, v.major) << c.major << "." << c.low;
        EXPECT_EQ(c.minor, v.minor) << c.major << "." << c.low;
    }
}

TEST(EditorVersionTest, ComparisonUsesTheKeptVersion) {
    // The version is a global that other tests read too, so it is put back at the end. The checks
    // are EXPECTs, which go on after a failure, so the restore is still reached.
    EditorVersion saved = editorVersion;
    editorVersion = VersionFromAnswer(MAKELONG(3, 8));  // 8.3 unpadded
    EXPECT_TRUE(EditorAtLeast(8, 300));
    EXPECT_FALSE(EditorAtLeast(8, 301));
    EXPECT_FALSE(EditorAtLeast(8, 460));
    // The major number decides first: 8.300 passes 7.999 although 300 is below 999.
    EXPECT_TRUE(EditorAtLeast(7, 999));
    editorVersion = VersionFromAnswer(0);
    EXPECT_FALSE(EditorAtLeast(8, 0));
    EXPECT_TRUE(EditorAtLeast(0, 0));
    editorVersion = saved;
}

// Only the 64-bit plugin meets the 32-bit positions of old editors.
TEST(EditorVersionTest, TooOldMeansA64BitEditorBefore83) {
#ifdef _WIN64
    const bool k64 = true;
#else
    const bool k64 = false;
#endif
    struct Case {
        LRESULT answer;
        bool tooOld;
    } cases[] = {
        {MAKELONG(2, 8), k64},     // 8.2
        {MAKELONG(21, 8), k64},    // 8.2.1
        {MAKELONG(95, 7), k64},    // 7.9.5
        {MAKELONG(3, 8), false},   // 8.3
        {MAKELONG(31, 8), false},  // 8.3.1
        {MAKELONG(410, 8), false}, // 8.4.1, padded
        {MAKELONG(0, 9), false},
        {0, false},                // no answer
    };
    EditorVersion saved = editorVersion;
    for (const Case& c : cases) {
        // EditorTooOld takes no argument and reads the kept version, so each answer has to be
        // stored before the call.
        editorVersion = VersionFromAnswer(c.answer);
        EXPECT_EQ(c.tooOld, EditorTooOld()) << HIWORD(c.answer) << "." << LOWORD(c.answer);
    }
    editorVersion = saved;
}

TEST_F(EditorVersionAtStartTest, SetInfoAsksTheVersionOnceWithPadding) {
    // The fixture has loaded the plugin by now, so the request is already among the recorded
    // messages.
    size_t asked = 0;
    for (const dbl::SentMessage& m : editor().sentToEditor())
        if (m.message == NPPM_GETNPPVERSION) {
            ++asked;
            EXPECT_EQ(static_cast<WPARAM>(TRUE), m.wParam);
        }
    EXPECT_EQ(1u, asked);
}
