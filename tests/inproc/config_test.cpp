// Reading the configuration file and the edit command.
#include "config/config.h"
#include "config/config_rules.h"
#include "plugin/command_table.h"
#include "tests/inproc/plugin_fixture.h"

#include <string.h>

#include <string>
#include <vector>

using ConfigTest = PluginTest;

namespace {

// UTF-16LE with its byte-order mark, the comments in Chinese.
std::string DefaultFileBytes() {
    std::string bytes = "\xFF\xFE";
    for (const std::u16string& line : DefaultConfigurationLines(UiLanguage::Chinese)) {
        for (char16_t c : line) bytes += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        bytes += std::string("\r\0\n\0", 4);
    }
    return bytes;
}

// The default file with one switch flipped to "1", as the profile function
// writes it back into a UTF-16LE file.
std::string DefaultFileBytesWith(const char* key) {
    std::string bytes = DefaultFileBytes();
    auto utf16 = [](const std::string& ascii) {
        std::string out;
        for (char c : ascii) out += std::string{c, '\0'};
        return out;
    };
    const std::string line = utf16(std::string(key) + "=0\r\n");
    size_t at = bytes.find(line);
    EXPECT_NE(std::string::npos, at) << key;
    if (at != std::string::npos) bytes.replace(at, line.size(), utf16(std::string(key) + "=1\r\n"));
    return bytes;
}

}  // namespace

TEST_F(ConfigTest, IniPathIsTheModulesNameWithIni) {
    std::wstring expected = InProcessIniPath();
    EXPECT_EQ(expected, pluginConfig.iniPath);
    EXPECT_EQ(L".ini", expected.substr(expected.size() - 4));
}

namespace {

// Every key of the file: what a file without it gives, the value a file
// writes, and what that value reads as. A new key is one more row.
struct KeyRow {
    const char* key;
    const char* written;
    const char* byDefault;
    const char* read;
};

const KeyRow kKeyRows[] = {
    {"doclink_line_mark_style", "23", "0", "23"},
    {"url_line_mark_style", "-1", "4", "-1"},
    {"open_with_npp", "\".c.txt.\"", ".txt.py.", ".c.txt."},   // the quotes are dropped
    {"hide_fold_line", "0", "1", "0"},
    {"enable_autosave", "7", "0", "1"},
    {"autosave_seconds", "3", "10000", "3000"},   // the default file's 10 s
    {"auto_refresh_mark_view", "0", "1", "0"},
    {"auto_sort_mark_view", "0", "1", "0"},
    {"default_language", "PYTHON", "", "PYTHON"},
    {"set_lang_delay", "250", "100", "250"},
    {"remember_history", "0", "1", "0"},
    {"ui_language", "EN", "auto", "en"},
    {"link_completion", "0", "1", "0"},
    {"broken_link_mark_style", "32", "1", "32"},
};

std::string Flag(bool on) { return on ? "1" : "0"; }

// The field a key sets, as text.
std::string ValueOf(const std::string& key) {
    const PluginConfig& c = pluginConfig;
    if (key == "doclink_line_mark_style") return std::to_string(c.doclinkMarkStyle);
    if (key == "url_line_mark_style") return std::to_string(c.urlMarkStyle);
    if (key == "open_with_npp") return c.openInEditorExtensions;
    if (key == "hide_fold_line") return Flag(c.hideFoldLines);
    if (key == "enable_autosave") return Flag(c.autosaveEnabled);
    if (key == "autosave_seconds") return std::to_string(c.autosaveIntervalMs);
    if (key == "auto_refresh_mark_view") return Flag(c.autoRefreshMarkView);
    if (key == "auto_sort_mark_view") return Flag(c.autoSortMarkView);
    if (key == "default_language") return c.defaultLanguage;
    if (key == "set_lang_delay") return std::to_string(c.setLanguageDelayMs);
    if (key == "remember_history") return Flag(c.rememberHistory);
    if (key == "ui_language") {
        const char* names[] = {"auto", "zh", "en"};
        return names[static_cast<int>(c.uiLanguage)];
    }
    if (key == "link_completion") return Flag(c.linkCompletion);
    if (key == "broken_link_mark_style") return std::to_string(c.brokenLinkMarkStyle);
    ADD_FAILURE() << "no field for " << key;
    return std::string();
}

}  // namespace

TEST_F(ConfigTest, NoFileGivesTheDefaults) {
    UseConfiguration("");
    for (const KeyRow& row : kKeyRows) EXPECT_EQ(row.byDefault, ValueOf(row.key)) << row.key;
}

TEST_F(ConfigTest, EveryKeyIsReadFromTheFile) {
    std::string file = "[cfg]\r\n";
    for (const KeyRow& row : kKeyRows) file += std::string(row.key) + "=" + row.written + "\r\n";
    UseConfiguration(file);
    for (const KeyRow& row : kKeyRows) EXPECT_EQ(row.read, ValueOf(row.key)) << row.key;
}

// Each key sets its own field and no other.
TEST_F(ConfigTest, EachKeyAloneChangesOnlyItsField) {
    for (const KeyRow& alone : kKeyRows) {
        UseConfiguration(std::string("[cfg]\r\n") + alone.key + "=" + alone.written + "\r\n");
        for (const KeyRow& row : kKeyRows)
            EXPECT_EQ(&row == &alone ? row.read : row.byDefault, ValueOf(row.key)) << alone.key << ": " << row.key;
    }
}

// The file holds text in the ANSI code page (GBK here); the values are kept
// in UTF-8, the form of the paths they are compared with, and a value longer
// than its field is cut at a whole character.
TEST_F(ConfigTest, StringValuesAreKeptInUtf8) {
    ASSERT_EQ(936u, GetACP());
    UseConfiguration("[cfg]\r\nopen_with_npp=\".\xD6\xD0.txt.\"\r\ndefault_language=\xD6\xD0\r\n");
    EXPECT_STREQ(".\xE4\xB8\xAD.txt.", pluginConfig.openInEditorExtensions);
    EXPECT_STREQ("\xE4\xB8\xAD", pluginConfig.defaultLanguage);

    std::string gbk;
    for (int i = 0; i < 200; ++i) gbk += "\xD6\xD0";   // 200 characters: 600 bytes of UTF-8
    UseConfiguration("[cfg]\r\nopen_with_npp=" + gbk + "\r\n");
    std::string kept;
    for (int i = 0; i < 169; ++i) kept += "\xE4\xB8\xAD";   // 507 bytes: a 170th would pass 509
    EXPECT_EQ(kept, pluginConfig.openInEditorExtensions);
}

TEST_F(ConfigTest, HideFoldLineZeroChangesNothingElse) {
    UseConfiguration("[cfg]\r\nhide_fold_line=0\r\n");
    EXPECT_FALSE(pluginConfig.hideFoldLines);
    EXPECT_EQ(0, pluginConfig.doclinkMarkStyle);
    EXPECT_EQ(4, pluginConfig.urlMarkStyle);
    EXPECT_STREQ(".txt.py.", pluginConfig.openInEditorExtensions);
}

TEST_F(ConfigTest, IntervalsAndDelaysFollowTheirRules) {
    struct Case {
        const char* seconds;
        int32_t intervalMs;
        const char* delay;
        int32_t delayMs;
    } cases[] = {
        {"0", 0, "50", 100},
        {"-3", 0, "0", 100},
        {"10", 10000, "-20", 100},
        {"2147483647", 2147483000, "250", 250},   // bounded, never wrapped
        {"4294967295", 0, "4294967295", 100},      // read as -1
        {"abc", 0, "xyz", 100},                    // not a number reads as 0
        {"12abc", 12000, "300ms", 300},            // digits up to the first other character
    };
    for (const Case& c : cases) {
        UseConfiguration(std::string("[cfg]\r\nautosave_seconds=") + c.seconds + "\r\nset_lang_delay=" + c.delay + "\r\n");
        EXPECT_EQ(c.intervalMs, pluginConfig.autosaveIntervalMs) << c.seconds;
        EXPECT_EQ(c.delayMs, pluginConfig.setLanguageDelayMs) << c.delay;
    }
}

TEST_F(ConfigTest, LongStringValuesAreCutToTheirFields) {
    std::string extensions(700, 'e');
    std::string language(80, 'L');
    UseConfiguration("[cfg]\r\nopen_with_npp=" + extensions + "\r\ndefault_language=" + language + "\r\n");
    EXPECT_EQ(std::string(509, 'e'), pluginConfig.openInEditorExtensions);
    EXPECT_EQ(std::string(49, 'L'), pluginConfig.defaultLanguage);
}

TEST_F(ConfigTest, GarbageLinesGiveDefinedValues) {
    std::string garbage = "[cfg]\r\n=\r\n\x01\x02=\x03\r\nhide_fold_line\r\n==\r\nurl_line_mark_style=  8  \r\n";
    garbage += std::string(5000, 'z') + "\r\ndoclink_line_mark_style=\xB1\xEA\r\n";
    UseConfiguration(garbage);
    EXPECT_TRUE(pluginConfig.hideFoldLines);  // a key without "=" is no key
    EXPECT_EQ(8, pluginConfig.urlMarkStyle);  // blanks around a value do not count
    EXPECT_EQ(0, pluginConfig.doclinkMarkStyle);
}

TEST_F(ConfigTest, AFileThatIsNoAnsiTextGivesTheDefaults) {
    // A byte-order mark makes the profile reader take the file as UTF-16.
    UseConfiguration("\xFF\xFE[cfg]\r\nurl_line_mark_style=8\r\nhide_fold_line=0\r\n");
    EXPECT_EQ(4, pluginConfig.urlMarkStyle);
    EXPECT_TRUE(pluginConfig.hideFoldLines);
    EXPECT_STREQ(".txt.py.", pluginConfig.openInEditorExtensions);
}

TEST_F(ConfigTest, EditCommandAnsweredNoWritesAndOpensNothing) {
    editor().queueAnswer(IDNO);
    editor().runCommand(kCommandEditConfiguration);
    ASSERT_EQ(1u, editor().messageBoxes().size());
    const dbl::MessageBoxSeen& box = editor().messageBoxes()[0];
    EXPECT_EQ(L"配置文件不存在，是否创建", box.text);
    EXPECT_EQ(L"提示", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), box.buttons);
    EXPECT_EQ(nullptr, box.owner);
    EXPECT_FALSE(dbl::FileExists(InProcessIniPath()));
    EXPECT_TRUE(editor().doOpenRequests().empty());
}

TEST_F(ConfigTest, EditCommandAnsweredYesWritesTheCommentedFileAndOpensIt) {
    editor().queueAnswer(IDYES);
    editor().runCommand(kCommandEditConfiguration);
    ASSERT_EQ(1u, editor().messageBoxes().size());
    EXPECT_EQ(DefaultFileBytes(), dbl::ReadFileBytes(InProcessIniPath()));
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(InProcessIniPath(), editor().doOpenRequests()[0]);
    // Writing the file does not change the settings in use.
    EXPECT_STREQ(".txt.py.", pluginConfig.openInEditorExtensions);
    EXPECT_FALSE(pluginConfig.autosaveEnabled);
}

TEST_F(ConfigTest, EditCommandOpensAnExistingFileWithoutAsking) {
    dbl::WriteFileBytes(InProcessIniPath(), "[cfg]\r\nhide_fold_line=0\r\n");
    editor().runCommand(kCommandEditConfiguration);
    EXPECT_TRUE(editor().messageBoxes().empty());
    EXPECT_EQ("[cfg]\r\nhide_fold_line=0\r\n", dbl::ReadFileBytes(InProcessIniPath()));
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(InProcessIniPath(), editor().doOpenRequests()[0]);
}

// A path where no file can be made: its folder is missing, or a folder
// stands at the path itself (no configuration file either).
TEST_F(ConfigTest, EditCommandReportsAFileThatCannotBeCreated) {
    std::wstring missingFolder = dbl::TempDir(L"config-missing-folder") + L"\\no such folder\\Quillstone.ini";
    std::wstring folderAtPath = dbl::TempDir(L"config-folder-at-path") + L"\\Quillstone.ini";
    ASSERT_TRUE(CreateDirectoryW(folderAtPath.c_str(), nullptr));
    for (const std::wstring& path : {missingFolder, folderAtPath}) {
        editor().clearRecords();
        wcscpy(pluginConfig.iniPath, path.c_str());
        editor().queueAnswer(IDYES);
        editor().queueAnswer(IDOK);
        editor().runCommand(kCommandEditConfiguration);
        ASSERT_EQ(2u, editor().messageBoxes().size()) << dbl::WideToUtf8(path);
        EXPECT_EQ(L"配置文件不存在，是否创建", editor().messageBoxes()[0].text);
        const dbl::MessageBoxSeen& failure = editor().messageBoxes()[1];
        EXPECT_EQ(L"配置文件创建失败", failure.text);
        EXPECT_EQ(L"提示", failure.caption);
        EXPECT_EQ(static_cast<UINT>(MB_OK), failure.buttons);
        EXPECT_EQ(nullptr, failure.owner);
        EXPECT_TRUE(editor().doOpenRequests().empty());
    }
}

// The question has no owner: the editor stays usable while it is open, and
// what happens meanwhile must survive the answer.
TEST_F(ConfigTest, AFileWrittenWhileTheQuestionIsOpenIsOpenedAsItIs) {
    const std::string written = "[cfg]\r\nhide_fold_line=0\r\n";
    editor().queueAnswer(IDYES, [&] { dbl::WriteFileBytes(InProcessIniPath(), written); });
    editor().runCommand(kCommandEditConfiguration);
    ASSERT_EQ(1u, editor().messageBoxes().size());   // no failure reported
    EXPECT_EQ(L"配置文件不存在，是否创建", editor().messageBoxes()[0].text);
    EXPECT_EQ(written, dbl::ReadFileBytes(InProcessIniPath()));
    ASSERT_EQ(1u, editor().doOpenRequests().size());
    EXPECT_EQ(InProcessIniPath(), editor().doOpenRequests()[0]);
}

TEST_F(ConfigTest, TheAutosaveSwitchedOnWhileTheQuestionIsOpenStaysInTheFile) {
    editor().queueAnswer(IDYES, [&] { editor().runCommand(kCommandToggleAutosave); });
    editor().runCommand(kCommandEditConfiguration);
    EXPECT_EQ(DefaultFileBytesWith("enable_autosave"), dbl::ReadFileBytes(InProcessIniPath()));
    EXPECT_TRUE(editor().menuChecks()[editor().commandId(kCommandToggleAutosave)]);
    EXPECT_EQ(1, ReadConfigInt("enable_autosave", 0));
    ASSERT_EQ(1u, editor().messageBoxes().size());
    EXPECT_EQ(1u, editor().doOpenRequests().size());
}

TEST_F(ConfigTest, TwoQuestionsOpenAtOnceKeepTheEditsMadeBetweenThem) {
    const std::string edited = "[cfg]\r\nautosave_seconds=3\r\n";
    editor().queueAnswer(IDYES, [&] {
        editor().runCommand(kCommandEditConfiguration);   // the second question, answered below
        EXPECT_EQ(DefaultFileBytes(), dbl::ReadFileBytes(InProcessIniPath()));
        dbl::WriteFileBytes(InProcessIniPath(), edited);   // the user edits and saves it
    });
    editor().queueAnswer(IDYES);
    editor().runCommand(kCommandEditConfiguration);
    EXPECT_EQ(edited, dbl::ReadFileBytes(InProcessIniPath()));
    ASSERT_EQ(2u, editor().messageBoxes().size());
    EXPECT_EQ(L"配置文件不存在，是否创建", editor().messageBoxes()[1].text);
    ASSERT_EQ(2u, editor().doOpenRequests().size());
    EXPECT_EQ(InProcessIniPath(), editor().doOpenRequests()[1]);
}

// Measured before: the first switch wrote a file of that one key, in ANSI,
// and the user who opened it found none of the others or their comments.
TEST_F(ConfigTest, TheFirstSwitchCreatesTheCommentedFileWithTheSwitchedValue) {
    for (const char* key : {"enable_autosave", "auto_refresh_mark_view", "auto_sort_mark_view"}) {
        DeleteFileW(InProcessIniPath().c_str());
        const bool on = std::string(key) == "enable_autosave";
        EXPECT_TRUE(WriteConfigSwitch(key, on)) << key;
        std::string expected = DefaultFileBytes();
        if (on) expected = DefaultFileBytesWith(key);
        else {
            const std::string one = std::string(key) + "=1", zero = std::string(key) + "=0";
            std::string from, to;
            for (char c : one) from += std::string{c, '\0'};
            for (char c : zero) to += std::string{c, '\0'};
            expected.replace(expected.find(from), from.size(), to);
        }
        EXPECT_EQ(expected, dbl::ReadFileBytes(InProcessIniPath())) << key;
        EXPECT_EQ(on ? 1 : 0, ReadConfigInt(key, 7)) << key;
    }
    // An existing file is only written, never replaced by the default one.
    dbl::WriteFileBytes(InProcessIniPath(), "[cfg]\r\nhide_fold_line=0\r\n");
    WriteConfigSwitch("enable_autosave", true);
    EXPECT_EQ("[cfg]\r\nhide_fold_line=0\r\nenable_autosave=1\r\n", dbl::ReadFileBytes(InProcessIniPath()));
}

namespace {

// The UTF-16LE lines of a file that starts with the byte-order mark, each
// with its CR LF.
std::vector<std::string> Utf16Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    const std::string end("\r\0\n\0", 4);
    size_t start = 2;
    while (start < bytes.size()) {
        size_t at = bytes.find(end, start);
        while (at != std::string::npos && (at - start) % 2 != 0) at = bytes.find(end, at + 1);
        size_t stop = at == std::string::npos ? bytes.size() : at + end.size();
        lines.push_back(bytes.substr(start, stop - start));
        start = stop;
    }
    return lines;
}

std::string Utf16Le(const std::string& ascii) {
    std::string bytes;
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
}

using CodepageConfigTest = ConfigTest;

}  // namespace

// Measured before, at code page 65001: a created file with GBK comments grew
// from 1,120 to 1,905 bytes at the first switch, each comment byte become
// EF BF BD. A UTF-16LE file stays UTF-16LE under every code page.
TEST_F(CodepageConfigTest, TheCreatedFilesCommentsSurviveTwoSwitches) {
    editor().queueAnswer(IDYES);
    editor().runCommand(kCommandEditConfiguration);
    const std::string created = dbl::ReadFileBytes(InProcessIniPath());
    ASSERT_EQ(DefaultFileBytes(), created);
    const std::vector<std::string> createdLines = Utf16Lines(created);
    ASSERT_EQ(kDefaultConfigurationLineCount, createdLines.size());
    const std::string switched = Utf16Le("enable_autosave=");

    for (const char* value : {"1", "0"}) {
        editor().runCommand(kCommandToggleAutosave);
        EXPECT_TRUE(editor().messageBoxes().size() == 1u) << value;   // the creation question only
        const std::string bytes = dbl::ReadFileBytes(InProcessIniPath());
        ASSERT_EQ(0u, bytes.find("\xFF\xFE")) << value;
        const std::vector<std::string> lines = Utf16Lines(bytes);
        ASSERT_EQ(createdLines.size(), lines.size()) << value;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (createdLines[i].compare(0, switched.size(), switched) == 0) {
                EXPECT_EQ(switched + Utf16Le(value) + std::string("\r\0\n\0", 4), lines[i]) << value;
            } else {
                EXPECT_EQ(createdLines[i], lines[i]) << value << " line " << i;
            }
        }
    }
}

// A file the user already has is read and written in its own encoding,
// never converted.
TEST_F(CodepageConfigTest, AnExistingAnsiFileIsNotConverted) {
    UseConfiguration("[cfg]\r\n;plain comment\r\nenable_autosave=0\r\n");
    editor().runCommand(kCommandToggleAutosave);
    EXPECT_EQ("[cfg]\r\n;plain comment\r\nenable_autosave=1\r\n", dbl::ReadFileBytes(InProcessIniPath()));
    EXPECT_TRUE(editor().messageBoxes().empty());
}
