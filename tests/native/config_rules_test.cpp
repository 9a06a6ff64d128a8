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
    memset(out, 'x', sizeof out);
    EXPECT_FALSE(MakeIniPath(tooLong.c_str(), out, sizeof out));
    EXPECT_STREQ("", out);
    EXPECT_FALSE(MakeIniPath("", out, sizeof out));
    EXPECT_FALSE(MakeIniPath(nullptr, out, sizeof out));
}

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

TEST(DefaultConfigurationTest, TwentyFourLinesWithGbkComments) {
    EXPECT_STREQ("[cfg]", kDefaultConfigurationLines[0]);
    EXPECT_STREQ("open_with_npp=\".txt.py.\"", kDefaultConfigurationLines[4]);
    EXPECT_STREQ("autosave_seconds=10", kDefaultConfigurationLines[10]);
    EXPECT_STREQ("default_language=", kDefaultConfigurationLines[16]);
    // ";是否隐藏折叠线，0代表..." in GBK: 是 = CA C7, 否 = B7 F1.
    EXPECT_EQ(0, strncmp(";\xCA\xC7\xB7\xF1", kDefaultConfigurationLines[7], 5));
    EXPECT_STREQ("remember_history=1", kDefaultConfigurationLines[22]);
    // ";是否在重启后保留跳转历史，0代表不保留，非0代表保留，默认值为1" in GBK.
    EXPECT_STREQ(";\xCA\xC7\xB7\xF1\xD4\xDA\xD6\xD8\xC6\xF4\xBA\xF3\xB1\xA3\xC1\xF4\xCC\xF8\xD7\xAA\xC0\xFA\xCA\xB7"
                 "\xA3\xAC" "0\xB4\xFA\xB1\xED\xB2\xBB\xB1\xA3\xC1\xF4\xA3\xAC\xB7\xC7" "0\xB4\xFA\xB1\xED\xB1\xA3\xC1\xF4"
                 "\xA3\xAC\xC4\xAC\xC8\xCF\xD6\xB5\xCE\xAA" "1",
                 kDefaultConfigurationLines[23]);
    int comments = 0;
    for (const char* line : kDefaultConfigurationLines) comments += line[0] == ';';
    EXPECT_EQ(13, comments);
}

TEST(DefaultConfigurationTest, TheTextEndsEachLineInCrLf) {
    std::string text = DefaultConfigurationText();
    EXPECT_EQ(0u, text.find("[cfg]\r\ndoclink_line_mark_style=0\r\nurl_line_mark_style=4\r\n;"));
    EXPECT_NE(std::string::npos, text.find("USER_LIMIT\r\nremember_history=1\r\n;"));
    size_t lineEnds = 0, bareFeeds = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        ++lineEnds;
        bareFeeds += i == 0 || text[i - 1] != '\r';
    }
    EXPECT_EQ(24u, lineEnds);
    EXPECT_EQ(0u, bareFeeds);
}
