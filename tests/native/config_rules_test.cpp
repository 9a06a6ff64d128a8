/*
 * Pins the rules that turn raw settings into usable ones: the ini path made from a module path,
 * the two clamped delays, and the default configuration file. The file is checked in two layers.
 * DefaultConfigurationLines is compared by line index, then the bytes of DefaultConfigurationText
 * are rebuilt from those same lines through Utf16Le. A line inserted in the middle therefore
 * shifts the indexes used here, and the line counts have to follow.
 */
#include "config/config_rules.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

TEST(IniPathTest, ReplacesTheFileExtension) {
    struct Case {
        const char* module;
        const char* ini;
    } cases[] = {
        {"C:\\npp\\plugins\\Quillstone\\Quillstone.dll", "C:\\npp\\plugins\\Quillstone\\Quillstone.ini"},
        {"C:\\a.b\\Quillstone", "C:\\a.b\\Quillstone.ini"},         // a dot in a folder name is no extension
        {"C:\\npp\\Quillstone.x.dll", "C:\\npp\\Quillstone.x.ini"},   // the last dot counts
        {"Quillstone", "Quillstone.ini"},
        {"C:/x/y.dll", "C:/x/y.ini"},
    };
    for (const Case& c : cases) {
        char out[1024];
        // The buffer starts uninitialised, so a refusal must end the test before the comparison
        // reads it.
        ASSERT_TRUE(MakeIniPath(c.module, out, sizeof out)) << c.module;
        EXPECT_STREQ(c.ini, out) << c.module;
    }
}

TEST(IniPathTest, RefusesAPathThatDoesNotFitAndLeavesTheFieldEmpty) {
    // 1019 bytes + ".ini" + terminator = 1024 fits; one more byte does not.
    std::string fits = "C:\\" + std::string(1016, 'a') + ".dll";
    std::string tooLong = "C:\\" + std::string(1017, 'a') + ".dll";
    char out[1024];
    ASSERT_TRUE(MakeIniPath(fits.c_str(), out, sizeof out));
    EXPECT_EQ(1023u, strlen(out));
    // Overwrites the path left by the successful call and leaves no terminator, so the empty
    // string below can come only from the refusing call.
    memset(out, 'x', sizeof out);
    EXPECT_FALSE(MakeIniPath(tooLong.c_str(), out, sizeof out));
    EXPECT_STREQ("", out);
    // An empty or null module path is refused with the same result as one that is too long.
    EXPECT_FALSE(MakeIniPath("", out, sizeof out));
    EXPECT_FALSE(MakeIniPath(nullptr, out, sizeof out));
}

// Seconds become milliseconds in an int32_t, whose maximum is 2147483647. 2147483 s gives
// 2147483000 and fits; 2147484 s would give 2147484000 and does not, so it and larger values stay
// at 2147483000. Negative seconds give 0.
TEST(AutosaveIntervalTest, MillisecondsBoundedInThirtyTwoBits) {
    struct Case {
        int32_t seconds;
        int32_t ms;
    } cases[] = {
        {10, 10000}, {1, 1000}, {0, 0}, {-5, 0}, {INT32_MIN, 0},
        {2147483, 2147483000}, {2147484, 2147483000}, {INT32_MAX, 2147483000},
    };
    for (const Case& c : cases) EXPECT_EQ(c.ms, AutosaveIntervalFromSeconds(c.seconds)) << c.seconds;
}

TEST(LanguageDelayTest, RaisedToOneHundred) {
    EXPECT_EQ(100, LanguageDelayFromValue(50));
    EXPECT_EQ(100, LanguageDelayFromValue(0));
    EXPECT_EQ(100, LanguageDelayFromValue(-7));
    EXPECT_EQ(100, LanguageDelayFromValue(100));
    EXPECT_EQ(250, LanguageDelayFromValue(250));
}

namespace {

// Copies one line out of the default file. The index is not checked, so it must lie below the
// number of lines.
std::u16string Line(size_t index, UiLanguage language = UiLanguage::Chinese) {
    return DefaultConfigurationLines(language)[index];
}

// The bytes of a UTF-16 text in little-endian order.
std::string Utf16Le(const std::u16string& text) {
    std::string bytes;
    // Masking and shifting fix the order whatever the machine's own byte order: U+662F becomes 2F
    // 66, and "[" becomes 5B 00.
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

}  // namespace

TEST(DefaultConfigurationTest, ThirtyTwoLinesWithTheirComments) {
    EXPECT_EQ(u"[cfg]", Line(0));
    EXPECT_EQ(u"open_with_npp=\".txt.py.\"", Line(4));
    EXPECT_EQ(u"autosave_seconds=10", Line(10));
    EXPECT_EQ(u"auto_sort_mark_view=1", Line(14));
    EXPECT_EQ(u";控制书签列表窗口是否按书签名排序，非0代表排序，默认值为1", Line(15));
    EXPECT_EQ(u"default_language=", Line(18));
    EXPECT_EQ(u";是否隐藏折叠线，0代表显示折叠线，非0代表隐藏折叠线，默认值为1", Line(7));
    EXPECT_EQ(u";MATLAB、HASKELL、INNO、CMAKE、YAML、EXTERNAL、EXTERNAL_LIMIT、USER、USER_LIMIT", Line(23));
    EXPECT_EQ(u"remember_history=1", Line(24));
    EXPECT_EQ(u";是否在重启后保留跳转历史，0代表不保留，非0代表保留，默认值为1", Line(25));
    EXPECT_EQ(u"ui_language=auto", Line(26));
    EXPECT_EQ(u";插件的界面语言，auto代表跟随Notepad++的语言，zh代表中文，en代表英文，默认值为auto", Line(27));
    EXPECT_EQ(u"link_completion=1", Line(28));
    EXPECT_EQ(u";输入链接时是否自动列出文件夹中的文件和书签名，0代表不列出，非0代表列出，默认值为1", Line(29));
    EXPECT_EQ(u"broken_link_mark_style=1", Line(30));
    EXPECT_EQ(u";标记文件链接指向的文件不存在的行，有效值为0~31（默认值1为圆角矩形，红色背景），否则这样的行仍用文件链接的标记",
              Line(31));
    ASSERT_EQ(kDefaultConfigurationLineCount, DefaultConfigurationLines(UiLanguage::Chinese).size());
    int comments = 0;
    // Each comparison adds 0 or 1, so the sum is the number of comment lines.
    for (const std::u16string& line : DefaultConfigurationLines(UiLanguage::Chinese)) comments += line[0] == u';';
    EXPECT_EQ(17, comments);
    // The interval a file without the key gets is the one this file writes.
    const std::string seconds = std::to_string(kDefaultAutosaveSeconds);
    // Decimal digits are ASCII, so widening them char by char gives the same text in UTF-16.
    EXPECT_EQ(u"autosave_seconds=" + std::u16string(seconds.begin(), seconds.end()), Line(10));
}

// Keys and values read the same in both languages; only the comments change.
TEST(DefaultConfigurationTest, AnEnglishFileHasTheSameKeysAndEnglishComments) {
    const std::vector<std::u16string> chinese = DefaultConfigurationLines(UiLanguage::Chinese);
    const std::vector<std::u16string> english = DefaultConfigurationLines(UiLanguage::English);
    ASSERT_EQ(chinese.size(), english.size());
    for (size_t i = 0; i < english.size(); ++i) {
        // Stops before english[i][0] is read from an empty line.
        ASSERT_FALSE(english[i].empty()) << i;
        // The Chinese line decides which rule applies: a key line must be identical in both files,
        // a comment must stand at the same index but differ.
        if (chinese[i][0] != u';') {
            EXPECT_EQ(chinese[i], english[i]) << i;
            continue;
        }
        EXPECT_EQ(u';', english[i][0]) << i;
        EXPECT_NE(chinese[i], english[i]) << i;
        for (char16_t c : english[i]) EXPECT_LT(c, 0x80) << i;
    }
    EXPECT_EQ(u";Hide fold lines: 0 shows them, any other value hides them; default 1", Line(7, UiLanguage::English));
    EXPECT_EQ(u";The plugin's language: auto follows Notepad++, zh is Chinese, en is English; default auto",
              Line(27, UiLanguage::English));
}

// UTF-16LE with its byte-order mark, so that every system reads the comments.
TEST(DefaultConfigurationTest, TheTextIsUtf16LeWithItsMarkAndEndsEachLineInCrLf) {
    for (UiLanguage language : {UiLanguage::Chinese, UiLanguage::English}) {
        const std::string text = DefaultConfigurationText(language);
        std::string expected = "\xFF\xFE";
        for (const std::u16string& line : DefaultConfigurationLines(language)) expected += Utf16Le(line + u"\r\n");
        EXPECT_EQ(expected, text);
        EXPECT_EQ(0u, text.find("\xFF\xFE" + Utf16Le(u"[cfg]\r\ndoclink_line_mark_style=0\r\n")));
        const std::string tail = Utf16Le(u"USER_LIMIT\r\nremember_history=1\r\n" + Line(25, language) +
                                         u"\r\nui_language=auto\r\n" + Line(27, language) +
                                         u"\r\nlink_completion=1\r\n" + Line(29, language) +
                                         u"\r\nbroken_link_mark_style=1\r\n" + Line(31, language) + u"\r\n");
        // The last match must start exactly one tail length before the end, so nothing may follow
        // the tail.
        EXPECT_EQ(text.size() - tail.size(), text.rfind(tail));
        size_t lineEnds = 0;
        // Starts behind the two-byte mark and moves one UTF-16 unit at a time, so the four bytes
        // 0D 00 0A 00 are not matched across the middle of a character.
        for (size_t i = 2; i + 1 < text.size(); i += 2) lineEnds += text.compare(i, 4, Utf16Le(u"\r\n")) == 0;
        EXPECT_EQ(32u, lineEnds);
    }
}
