// The configuration file made and switched from the
// menu, and the configured language of .txt files.
#include <gtest/gtest.h>

#include <iterator>

#include "config/config_rules.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

std::wstring IniPath() { return PluginFolder() + L"\\Quillstone.ini"; }

// The file's lines, read in the encoding it announces: UTF-16LE after its
// byte-order mark, else the ANSI code page the plugin writes (936).
std::vector<std::wstring> FileLines(const std::string& bytes) {
    std::wstring text;
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        text.assign(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
    } else {
        text = Gbk(bytes);
    }
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(EditorConfiguration, EditCreatesTheDefaultFileAndAutosaveWritesIntoIt) {
    Editor::Prepare();
    Editor npp;
    ASSERT_TRUE(npp.Start());
    ASSERT_FALSE(FileExists(IniPath()));
    ASSERT_TRUE(npp.RunCommand(L"编辑配置文件"));
    Box box{};
    ASSERT_TRUE(npp.WaitForBox(&box));
    EXPECT_EQ(L"提示", box.caption);
    EXPECT_EQ(L"配置文件不存在，是否创建", box.text);
    npp.Answer(box, IDYES);
    ASSERT_TRUE(npp.WaitForPath(IniPath()));
    npp.Settle();

    // The lines of the plugin's own default text, in the code page it holds.
    std::vector<std::wstring> expected = FileLines(DefaultConfigurationText(UiLanguage::Chinese));
    EXPECT_EQ(kDefaultConfigurationLineCount, expected.size());
    std::string bytes;
    ASSERT_TRUE(ReadFile(IniPath(), &bytes));
    EXPECT_EQ(expected, FileLines(bytes));
    EXPECT_EQ(static_cast<long long>(expected.size()) + 1, Num(npp.Now(), "lineCount"));

    ASSERT_TRUE(npp.RunCommand(L"自动保存"));
    EXPECT_TRUE(npp.WaitFor("enable_autosave=1 in the file", [&](const State&) {
        std::vector<std::wstring> lines;
        if (ReadFile(IniPath(), &bytes)) lines = FileLines(bytes);
        return std::find(lines.begin(), lines.end(), L"enable_autosave=1") != lines.end();
    })) << bytes;
    std::vector<std::wstring> lines = FileLines(bytes);
    EXPECT_EQ(0, std::count(lines.begin(), lines.end(), L"enable_autosave=0"));
    EXPECT_EQ(expected.size(), lines.size());
    bool checked = false;
    for (const auto& item : npp.PluginMenu()) checked = checked || (item.text == L"自动保存" && item.checked);
    EXPECT_TRUE(checked);
    EXPECT_EQ(1u, npp.BoxesSeen().size());
}

TEST(EditorDefaultLanguage, TextFileSwitchedToTheConfiguredLanguage) {
    Editor::Prepare();
    std::wstring script = WriteFile(L"script.py", "print(1)\r\n");
    std::wstring notes = WriteFile(L"notes.txt", "print(2)\r\n");
    Editor npp;
    StartOptions options;
    options.writeIni = true;
    options.ini = "[cfg]\r\ndefault_language=PYTHON\r\nset_lang_delay=100\r\n";
    ASSERT_TRUE(npp.Start(options));
    // The editor's own language for a .py file is what the .txt file must get.
    ASSERT_TRUE(npp.OpenAndWait(script));
    long long python = Num(npp.Now(), "language");
    ASSERT_NE(0, python);
    ASSERT_TRUE(npp.OpenAndWait(notes));
    EXPECT_TRUE(npp.WaitFor("notes.txt in Python", [&](const State& s) { return Num(s, "language") == python; }));
    EXPECT_TRUE(npp.BoxesSeen().empty());
}

}  // namespace
}  // namespace editor
