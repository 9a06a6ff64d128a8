/*
 * Checks how a link's path is joined to a directory, how its folder and extension are cut, which
 * extensions the editor takes, and how notices about a path are worded. The tests of joining and
 * of extensions go through small helpers that pass a fixed-size field and return what was written
 * as a string, so tables can compare plain text. The notice tests fetch a pattern by language,
 * then fill in path and value. No state is shared between tests. Text that does not fit its field
 * is refused, not shortened.
 */
#include "links/link_messages.h"
#include "links/link_path.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <string.h>
#include <wchar.h>

#include <string>

namespace {

std::string Resolve(const char* path, const char* directory, Resolution expected = Resolution::Resolved) {
    char resolved[kResolvedPathSize];
    // The filler shows that a refusal itself writes the empty string: an untouched field would
    // come back as a run of x.
    memset(resolved, 'x', sizeof resolved);
    EXPECT_EQ(expected, ResolveLinkPath(path, directory, resolved, sizeof resolved)) << path;
    return resolved;
}

std::string Extension(const char* path) {
    char extension[kExtensionSize];
    // A refusal must also leave the field empty. "(none)" cannot be mistaken for a result, since
    // an extension starts with a dot.
    if (!ExtractExtension(path, extension)) {
        EXPECT_STREQ("", extension) << path;
        return "(none)";
    }
    return extension;
}

}  // namespace

// Only the second byte counts, so "C:x.txt" is absolute while a server path and "/C:/" are
// relative.
TEST(LinkPathTest, AbsoluteWhenTheSecondByteIsAColon) {
    EXPECT_TRUE(IsAbsoluteLinkPath("C:/dir/a.txt"));
    EXPECT_TRUE(IsAbsoluteLinkPath("C:x.txt"));
    EXPECT_TRUE(IsAbsoluteLinkPath("d:"));
    EXPECT_FALSE(IsAbsoluteLinkPath("/C:/dir/a.txt"));
    EXPECT_FALSE(IsAbsoluteLinkPath("\\\\server\\share\\a.txt"));
    EXPECT_FALSE(IsAbsoluteLinkPath("ab:"));
    EXPECT_FALSE(IsAbsoluteLinkPath(":"));
    EXPECT_FALSE(IsAbsoluteLinkPath(""));
    EXPECT_FALSE(IsAbsoluteLinkPath(nullptr));
}

// The directory's backslashes become slashes and one slash is added; the path itself is copied
// unchanged, even with ".." or a leading slash. An absolute path ignores the directory.
TEST(LinkPathTest, RelativePathsAreJoinedToTheDirectoryAsWritten) {
    const struct {
        const char* path;
        const char* directory;
        const char* resolved;
    } cases[] = {
        {"C:/dir/a.txt", "", "C:/dir/a.txt"},
        {"C:\\dir\\a.txt", "D:\\other", "C:\\dir\\a.txt"},
        {"C:x.txt", "D:\\other", "C:x.txt"},
        {"docs/plan.txt", "C:\\work", "C:/work/docs/plan.txt"},
        {"docs\\plan.txt", "C:\\work", "C:/work/docs\\plan.txt"},
        {"../x.txt", "C:\\dir", "C:/dir/../x.txt"},
        {"", "C:\\w", "C:/w/"},
        {"/C:/a.txt", "C:\\w", "C:/w//C:/a.txt"},
        {"\\\\server\\a.txt", "C:\\w", "C:/w/\\\\server\\a.txt"},
        {"Docs/A.TXT", "c:\\Work", "c:/Work/Docs/A.TXT"},
        {"a.txt", "C:\\\xE6\xB7\xBA\\sub", "C:/\xE6\xB7\xBA/sub/a.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.resolved, Resolve(c.path, c.directory)) << c.path;
}

// An empty path is relative too, so it needs a directory like any other.
TEST(LinkPathTest, RelativePathWithoutDirectoryIsNotSaved) {
    EXPECT_EQ("", Resolve("a.txt", "", Resolution::NotSaved));
    EXPECT_EQ("", Resolve("", nullptr, Resolution::NotSaved));
}

TEST(LinkPathTest, APathThatDoesNotFitItsFieldIsRefusedWhole) {
    // The field holds 777 bytes: 259 units of three UTF-8 bytes each.
    ASSERT_EQ(778u, kResolvedPathSize);
    std::string directory = "C:\\" + std::string(497, 'd');     // 500 bytes
    std::string fits(276, 'p');                                // 500 + 1 + 276 = 777
    EXPECT_EQ(777u, Resolve(fits.c_str(), directory.c_str()).size());
    // 500 + 1 + 277 = 778 bytes leave no room for the terminator.
    std::string oneMore(277, 'p');
    EXPECT_EQ("", Resolve(oneMore.c_str(), directory.c_str(), Resolution::TooLong));

    std::string absolute = "C:/" + std::string(774, 'a');       // 777 bytes
    EXPECT_EQ(absolute, Resolve(absolute.c_str(), ""));
    absolute += 'a';
    EXPECT_EQ("", Resolve(absolute.c_str(), "", Resolution::TooLong));
    // The longest link the windows allow.
    std::string longest(993, 'b');
    EXPECT_EQ("", Resolve(longest.c_str(), "C:\\w", Resolution::TooLong));
}

TEST(LinkPathTest, AppendingChecksTheField) {
    // 8 characters, 3 more and the terminator fill the 12 bytes exactly. The refused "?" leaves
    // the path as it was, whereas a refused resolve empties its field.
    char path[12] = "C:/a.txt";
    EXPECT_TRUE(AppendToPath(path, sizeof path, "!!!"));
    EXPECT_STREQ("C:/a.txt!!!", path);
    EXPECT_FALSE(AppendToPath(path, sizeof path, "?"));
    EXPECT_STREQ("C:/a.txt!!!", path);
}

// Backslashes are turned into slashes before the cut, and the cut drops the slash, so "C:/a.txt"
// gives "C:". Without a slash the whole path comes back.
TEST(LinkPathTest, FolderIsCutAtTheLastSlash) {
    EXPECT_EQ("C:/a", FolderOfPath("C:/a/b.txt"));
    EXPECT_EQ("C:/a", FolderOfPath("C:\\a\\b.txt"));
    EXPECT_EQ("C:/w/docs", FolderOfPath("C:/w/docs\\plan.txt"));
    EXPECT_EQ("C:x.txt", FolderOfPath("C:x.txt"));
    EXPECT_EQ("C:", FolderOfPath("C:/a.txt"));
    // 淺 in UTF-8 (E6 B7 BA) stays whole: the folder is 淺.
    EXPECT_EQ("C:/\xE6\xB7\xBA", FolderOfPath("C:\\\xE6\xB7\xBA\\a.txt"));
}

// The extension stops at the first space, or at the first tab if there is no space: ".t\tx y"
// gives ".t\tx." but ".t\txy" gives ".t.". Slashes do not stop it, so a dot in a folder name
// counts: ".folder/file." is 13 characters and is refused, as nine is the most that fits.
TEST(LinkPathTest, ExtensionRunsFromTheLastDotWithADotAppended) {
    const struct {
        const char* path;
        const char* extension;
    } cases[] = {
        {"C:/w/a.txt", ".txt."},
        {"C:/w/a.TXT", ".TXT."},
        {"C:/w/a.txt.lnk", ".lnk."},
        {"C:/a.b/c", ".b/c."},
        {"C:\\a.b\\c", ".b\\c."},
        {"C:/w/a", "(none)"},
        {"C:/w/a.", ".."},
        {"C:/w/a.txt and more", ".txt."},
        {"C:/w/a.t\tx y", ".t\tx."},
        {"C:/w/a.t\txy", ".t."},
        {"C:/w/a.1234567", ".1234567."},
        {"C:/w/a.12345678", "(none)"},          // longer than its field
        {"C:/my.folder/file", "(none)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.extension, Extension(c.path)) << c.path;
}

// The extension is looked up with both its dots, which keeps ".pyw." from matching ".py." and
// makes a list's final dot necessary. An extension too long for its field is not found even when
// listed.
TEST(LinkPathTest, ListedExtensionsOpenInTheEditor) {
    const struct {
        const char* path;
        const char* list;
        bool inEditor;
    } cases[] = {
        {"C:/w/a.txt", ".txt.py.", true},
        {"C:/w/a.py", ".txt.py.", true},
        {"C:/w/a.TXT", ".txt.py.", true},      // ASCII letters in either case
        {"C:/w/NOTES.Txt", ".TXT.py.", true},
        {"C:/w/a.\xC3\x84x", ".\xC3\xA4x.", false},   // .Äx is not .äx: other letters as they are
        {"C:/w/a.\xC3\xA4x", ".\xC3\xA4X.", true},
        {"C:/w/a.pyw", ".txt.py.", false},
        {"C:/w/a.py", ".py", false},           // the last extension lacks its final dot
        {"C:/w/a.txt", ".txt", false},
        {"C:/w/a.c", ".txt.c.h.", true},
        {"C:/a.b/c", ".txt.py.", false},
        {"C:/a.b/c", ".b/c.", true},
        {"C:/w/a", ".txt.py.", false},
        {"C:/w/a.txt", "", false},
        {"C:/w/a.txt", nullptr, false},
        {"C:/w/a.12345678", ".12345678.", false},
    };
    // A null list is printed as a word because a null char pointer must not be streamed.
    for (const auto& c : cases) EXPECT_EQ(c.inEditor, OpensInEditor(c.path, c.list)) << c.path << " " << (c.list ? c.list : "null");
}

namespace {

// Fixes the language, so the expected literals hold whatever language the interface uses.
const wchar_t* Chinese(TextId id) { return TextIn(id, UiLanguage::Chinese); }

}  // namespace

TEST(LinkNoticeTest, FormatsThePathAndTheValue) {
    wchar_t text[kLinkNoticeUnits];
    ASSERT_TRUE(FormatLinkNotice(Chinese(TextId::FileMissing), L"C:/w/a.txt", 0, text, kLinkNoticeUnits));
    EXPECT_STREQ(L"文件 \"C:/w/a.txt\" 不存在", text);
    ASSERT_TRUE(FormatLinkNotice(Chinese(TextId::AskCreateFile), L"C:/w/a.txt", 0, text, kLinkNoticeUnits));
    EXPECT_STREQ(L"文件 \"C:/w/a.txt\" 不存在，是否创建？", text);
    ASSERT_TRUE(FormatLinkNotice(Chinese(TextId::OpenFileFailed), L"C:/w/a.qs", 31, text, kLinkNoticeUnits));
    EXPECT_STREQ(L"打开文件 \"C:/w/a.qs\" 失败，返回值=31", text);
    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit a
    // 32-bit long.
    ASSERT_TRUE(FormatLinkNotice(Chinese(TextId::OpenFileFailed), L"x", -2147483647L - 1, text, kLinkNoticeUnits));
    EXPECT_STREQ(L"打开文件 \"x\" 失败，返回值=-2147483648", text);
    // This pattern has no place for a path or a value, so both are ignored.
    ASSERT_TRUE(FormatLinkNotice(Chinese(TextId::NotSaved), L"ignored", 0, text, kLinkNoticeUnits));
    EXPECT_STREQ(L"当前文件未保存，请先执行保存操作", text);
}

// Pairs the longest path with the longest value, 11 characters with its sign. A longer pattern or
// a new language may need a larger kLinkNoticeUnits; a new language must also be added to the
// loop.
TEST(LinkNoticeTest, EveryPathThatFitsItsFieldFitsEveryNoticeInEveryLanguage) {
    std::wstring longest(kLongestPathUnits, L'p');
    wchar_t text[kLinkNoticeUnits];
    for (UiLanguage language : {UiLanguage::Chinese, UiLanguage::English}) {
        for (TextId pattern : {TextId::FileMissing, TextId::AskCreateFile, TextId::OpenFileFailed}) {
            ASSERT_TRUE(FormatLinkNotice(TextIn(pattern, language), longest.c_str(), -2147483647L - 1, text,
                                         kLinkNoticeUnits));
            // Finding the whole path in the notice shows that nothing was cut from it.
            EXPECT_NE(nullptr, wcsstr(text, longest.c_str()));
        }
    }
}

TEST(LinkNoticeTest, ATextThatDoesNotFitIsRefusedEmpty) {
    // "文件 \"" (4 units) + the path + "\" 不存在" (5 units) + the terminator.
    wchar_t text[13];
    ASSERT_TRUE(FormatLinkNotice(Chinese(TextId::FileMissing), L"abc", 0, text, 13));
    EXPECT_STREQ(L"文件 \"abc\" 不存在", text);
    // Four letters need 4 + 4 + 5 + 1 = 14 units. The buffer still holds the previous notice, so
    // the empty text below proves that the refusal cleared it.
    EXPECT_FALSE(FormatLinkNotice(Chinese(TextId::FileMissing), L"abcd", 0, text, 13));
    EXPECT_STREQ(L"", text);
}
