// The conversions between code pages and UTF-16, and the file helpers, with
// the code page passed in where it matters, so that each runs whatever the
// system's ANSI code page.
#include "text/encoding.h"
#include "text/files.h"
#include "tests/double/editor_double.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// Ł ó d ź 中 and an emoji.
const wchar_t kMixed[] = L"\x0141\x00F3" L"d\x017A\x4E2D\xD83D\xDE00";

}  // namespace

// No best fit: what the code page lacks becomes its default character "?",
// one for each UTF-16 unit; UTF-8, which takes no flags, holds everything.
TEST(CodepageConversionTest, Utf16ToACodePageNeverPicksALookAlike) {
    const struct {
        unsigned codePage;
        std::string bytes;
    } cases[] = {
        {1252, "?\xF3" "d????"},
        {936, "?\xA8\xAE" "d?\xD6\xD0??"},
        {65001, "\xC5\x81\xC3\xB3" "d\xC5\xBA\xE4\xB8\xAD\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.bytes, Utf16ToCodePage(c.codePage, kMixed)) << c.codePage;
    EXPECT_EQ("", Utf16ToCodePage(1252, L""));
    EXPECT_EQ("", Utf16ToCodePage(1252, nullptr));
}

TEST(CodepageConversionTest, Utf8ToAnsiIsTheSystemsCodePageForm) {
    const std::string utf8 = Utf16ToUtf8(kMixed);
    EXPECT_EQ(Utf16ToCodePage(GetACP(), kMixed), Utf8ToAnsi(utf8.c_str()));
    if (GetACP() == CP_UTF8) {
        EXPECT_EQ(utf8, Utf8ToAnsi(utf8.c_str()));
    }
    EXPECT_EQ(std::wstring(kMixed), Utf8ToUtf16(utf8.c_str()));
}

TEST(CodepageConversionTest, StrictDecodingRefusesBytesOutsideTheCodePage) {
    const struct {
        unsigned codePage;
        std::string bytes;
        bool valid;
        std::wstring text;
    } cases[] = {
        {936, "\xD6\xD0\xCE\xC4.txt", true, L"\x4E2D\x6587.txt"},
        {936, "\x9C\x5C", true, L"\x6DFA"},
        {936, "a\xFF", false, L""},
        {936, "a\x81", false, L""},   // a lead byte without its trail byte
        {65001, "\xED\x95\x9C\xEA\xB8\x80", true, L"\xD55C\xAE00"},
        {65001, "a\xC3(", false, L""},
        {65001, "\xED\xA0\x80", false, L""},   // a surrogate written as UTF-8
        {65001, "", true, L""},
    };
    for (const auto& c : cases) {
        std::wstring text = L"old";
        EXPECT_EQ(c.valid, StrictCodePageToUtf16(c.codePage, c.bytes.c_str(), &text)) << c.bytes;
        EXPECT_EQ(c.text, text) << c.bytes;
    }
    EXPECT_EQ(L"\x4E2D\x6587", CodePageToUtf16(936, "\xD6\xD0\xCE\xC4"));
}

// A text longer than its field is cut at a whole character, never inside one.
TEST(CodepageConversionTest, TheBoundedUtf8FormCutsAtAWholeCharacter) {
    char field[8];
    EXPECT_TRUE(Utf16ToUtf8Cut(L"\x4E2D\x6587", field, sizeof field));   // 6 bytes and the terminator
    EXPECT_STREQ("\xE4\xB8\xAD\xE6\x96\x87", field);
    EXPECT_FALSE(Utf16ToUtf8Cut(L"ab\x4E2D\x6587", field, sizeof field));   // 8 bytes: the second is left out
    EXPECT_STREQ("ab\xE4\xB8\xAD", field);
    EXPECT_FALSE(Utf16ToUtf8Cut(L"abcd\xD83D\xDE00", field, sizeof field));
    EXPECT_STREQ("abcd", field);
    EXPECT_FALSE(Utf16ToUtf8Cut(L"abcdefgh", field, sizeof field));
    EXPECT_STREQ("abcdefg", field);
    EXPECT_FALSE(Utf16ToUtf8Cut(L"a", field, 0));
}

class CodepageFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = dbl::TempDir(L"files") + L"\\\xD55C\xAE00";
        CreateDirectoryW(folder_.c_str(), nullptr);
    }
    std::wstring folder_;
};

// A file or a folder for the link opener, a file only for the configuration.
TEST_F(CodepageFilesTest, PathExistsInBothMeanings) {
    const std::wstring file = folder_ + L"\\\x0141\x00F3" L"d\x017A.txt";
    dbl::WriteFileBytes(file, "x");
    const struct {
        std::wstring path;
        bool anything, fileOnly;
    } cases[] = {
        {file, true, true},
        {folder_, true, false},
        {folder_ + L"\\L\x00F3" L"dz.txt", false, false},
        {L"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.anything, PathExists(c.path.c_str(), PathKind::FileOrFolder)) << dbl::WideToUtf8(c.path);
        EXPECT_EQ(c.fileOnly, PathExists(c.path.c_str(), PathKind::FileOnly)) << dbl::WideToUtf8(c.path);
    }
    EXPECT_FALSE(PathExists(nullptr, PathKind::FileOrFolder));
}

TEST_F(CodepageFilesTest, CreateNewFileNeverTouchesAnExistingOne) {
    const std::wstring file = folder_ + L"\\\xD83D\xDE00.ini";
    EXPECT_TRUE(CreateNewFile(file.c_str(), "[cfg]\r\n", 7));
    EXPECT_EQ("[cfg]\r\n", dbl::ReadFileBytes(file));
    EXPECT_FALSE(CreateNewFile(file.c_str(), "other", 5));
    EXPECT_EQ("[cfg]\r\n", dbl::ReadFileBytes(file));
    EXPECT_FALSE(CreateNewFile(folder_.c_str()));
    EXPECT_FALSE(CreateNewFile((folder_ + L"\\missing\\a.txt").c_str()));
    const std::wstring empty = folder_ + L"\\empty.txt";
    EXPECT_TRUE(CreateNewFile(empty.c_str()));
    EXPECT_TRUE(dbl::FileExists(empty));
    EXPECT_EQ("", dbl::ReadFileBytes(empty));
}

TEST(CodepageFileNameTest, TheNameIsWhatFollowsTheLastSeparator) {
    const struct {
        std::wstring path, name;
    } cases[] = {
        {L"C:\\plugins\\Quillstone.ini", L"Quillstone.ini"},
        {L"C:/plugins/Quillstone.ini", L"Quillstone.ini"},
        {L"C:\\\x6DFA\\\x6DFA.ini", L"\x6DFA.ini"},   // 淺: a backslash trail byte in code page 936
        {L"Quillstone.ini", L"Quillstone.ini"},
        {L"C:\\plugins\\", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name, FileNamePart(c.path.c_str())) << dbl::WideToUtf8(c.path);
    EXPECT_EQ(std::wstring(), FileNamePart(nullptr));
}

namespace {

std::string SystemUtf8(const std::wstring& text) {
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], bytes, nullptr, nullptr);
    out.resize(static_cast<size_t>(bytes) - 1);
    return out;
}

}  // namespace

// Valid text converts as the system's UTF-8 does; a lone surrogate, which
// the system turns into U+FFFD, keeps its own three bytes and comes back.
TEST(CodepageConversionTest, TheRecordsFormIsUtf8ThatKeepsLoneSurrogates) {
    for (const std::wstring& valid : {std::wstring(kMixed), std::wstring(L"C:\\notes\\a.txt"), std::wstring()}) {
        EXPECT_EQ(SystemUtf8(valid), Utf16ToUtf8(valid));
        EXPECT_EQ(valid, Utf8ToUtf16(SystemUtf8(valid).c_str()));
    }
    const struct {
        std::wstring text;
        std::string bytes;
        std::string system;   // what the system's UTF-8 makes of it
    } lone[] = {
        {L"a\xD800.txt", "a\xED\xA0\x80.txt", "a\xEF\xBF\xBD.txt"},
        {L"b\xDFFF", "b\xED\xBF\xBF", "b\xEF\xBF\xBD"},
    };
    for (const auto& c : lone) {
        EXPECT_EQ(c.system, SystemUtf8(c.text));
        EXPECT_EQ(c.bytes, Utf16ToUtf8(c.text));
        EXPECT_EQ(c.text, Utf8ToUtf16(c.bytes.c_str()));
    }
    char field[5];
    EXPECT_FALSE(Utf16ToUtf8Cut(L"a\xD800\xDC00", field, sizeof field));   // a, then a pair of four bytes
    EXPECT_STREQ("a", field);
    EXPECT_TRUE(Utf16ToUtf8Cut(L"a\xDC00", field, sizeof field));
    EXPECT_STREQ("a\xED\xB0\x80", field);
    EXPECT_EQ(L"", Utf8ToUtf16(nullptr));
    EXPECT_EQ("", Utf16ToUtf8(static_cast<const wchar_t*>(nullptr)));
}
