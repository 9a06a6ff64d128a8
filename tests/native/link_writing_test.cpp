// Writing links: the two forms a path is written in, the relative path from
// one document's folder to another file, and what the clipboard may hold.
#include "links/link_path.h"
#include "links/link_scan.h"
#include "links/standard_form.h"
#include "writing/folder_items.h"
#include "writing/link_forms.h"
#include "writing/pasted_link.h"
#include "writing/relative_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A code page that holds ASCII and the characters of `held`, each written
// as "<" its UTF-8 bytes ">" so that a test sees which way a character went.
NameText InCodePage(const std::string& utf8, const std::string& held = "") {
    NameText text = UnicodeNameText(utf8);
    for (NameCharacter& c : text) {
        bool ascii = c.utf8.size() == 1 && static_cast<unsigned char>(c.utf8[0]) < 0x80;
        if (ascii) continue;
        c.written = !c.utf8.empty() && held.find(c.utf8) != std::string::npos ? "<" + c.utf8 + ">" : "";
    }
    return text;
}

const char kZhong[] = "\xE4\xB8\xAD";     // 中, which the code page holds
const char kHangul[] = "\xED\x95\x9C";    // 한, which it does not

std::string Written(const NameText& name, LinkForm form) {
    std::string out = "unchanged";
    if (!WriteLinkName(name, form, &out)) return "(refused)";
    return out;
}

}  // namespace

TEST(LinkWritingTest, NamesInTheTwoForms) {
    const std::string zhong = kZhong, hangul = kHangul;
    const struct {
        std::string name;
        std::string twoSlash;
        std::string standard;
    } cases[] = {
        {"plan.txt", "plan.txt", "plan.txt"},
        {"My Notes", "My Notes", "My%20Notes"},
        {"100%", "100%", "100%25"},
        {"a%20b", "a%20b", "a%2520b"},                 // an escape already written is not taken for one
        {"me@home", "(refused)", "me%40home"},          // "@" would begin the target
        {"C:\\a b\\c.txt", "C:/a b/c.txt", "C:/a%20b/c.txt"},
        {zhong + ".txt", "<" + zhong + ">.txt", "<" + zhong + ">.txt"},
        {hangul + ".txt", "(refused)", "%ED%95%9C.txt"},
        {"\xED\xA0\x80", "(refused)", "(refused)"},     // a lone surrogate: outside the code page, not UTF-8
        {"", "", ""},
    };
    for (const auto& c : cases) {
        NameText name = InCodePage(c.name, zhong);
        EXPECT_EQ(c.twoSlash, Written(name, LinkForm::TwoSlash)) << c.name;
        EXPECT_EQ(c.standard, Written(name, LinkForm::Standard)) << c.name;
    }
}

// Every name the standard form writes is read back by the link scan and its
// decoding as the same name, also where the code page lacks a character.
TEST(LinkWritingTest, StandardLinksReadBackAsTheirPath) {
    const std::string path = std::string("C:/My Notes/100% ") + kHangul + "/a@b.txt";
    std::string link;
    ASSERT_TRUE(WriteLink(UnicodeNameText(path), LinkForm::Standard, &link));
    EXPECT_EQ(std::string("file:///C:/My%20Notes/100%25%20") + kHangul + "/a%40b.txt", link);
    NameText limited = InCodePage(path);
    ASSERT_TRUE(WriteLink(limited, LinkForm::Standard, &link));
    EXPECT_EQ("file:///C:/My%20Notes/100%25%20%ED%95%9C/a%40b.txt", link);

    std::string document = link + "@budget rest";
    LinkText cut;
    ASSERT_TRUE(ExtractLinkAtCaret(document.c_str(), document.size(), 8, nullptr, &cut));
    ASSERT_TRUE(cut.standardForm);
    std::string decoded;
    ASSERT_TRUE(DecodeStandardFormPath(cut.path, &decoded));
    EXPECT_EQ(path, decoded);
    EXPECT_EQ("budget", cut.target);
}

TEST(LinkWritingTest, UnicodeTextsHoldEveryCharacterButBrokenBytes) {
    NameText text = UnicodeNameText(std::string("a") + kZhong + "\xF0\x9F\x98\x80" + "\xFF" + "\xE4\xB8");
    ASSERT_EQ(6u, text.size());
    EXPECT_EQ(kZhong, text[1].written);
    EXPECT_EQ("\xF0\x9F\x98\x80", text[2].written);
    EXPECT_EQ("", text[3].written);   // 0xFF begins no character
    EXPECT_EQ("", text[4].written);   // a sequence cut short: each byte alone
    EXPECT_EQ("", text[5].written);
}

TEST(LinkWritingTest, RelativePathsBetweenFolders) {
    const struct {
        const char* folder;
        const char* target;
        const char* relative;   // null: none
    } cases[] = {
        {"C:\\work\\notes", "C:\\work\\docs\\plan.txt", "../docs/plan.txt"},
        {"C:\\work", "C:\\work\\docs\\plan.txt", "docs/plan.txt"},
        {"C:\\work\\notes", "C:\\work\\notes\\plan.txt", "plan.txt"},
        {"C:\\Work\\Notes\\", "c:/work/notes/sub/a.txt", "sub/a.txt"},   // ASCII letters without case
        {"C:\\a\\b\\c", "C:\\x.txt", "../../../x.txt"},
        {"C:\\", "C:\\x.txt", "x.txt"},
        {"C:\\a\\b", "C:\\a", ".."},
        {"C:\\a", "C:\\a", "."},
        {"C:\\\xC5\x81\xC3\xB3" "d\xC5\xBA", "C:\\\xC5\x82\xC3\x93" "D\xC5\xB9\\a.txt",
         "../\xC5\x82\xC3\x93" "D\xC5\xB9/a.txt"},                           // Łódź and łÓDŹ are two names
        {"C:\\work", "D:\\work\\a.txt", nullptr},
        {"C:\\work", "\\\\server\\share\\a.txt", nullptr},
        {"C:\\work\\..\\x", "C:\\x\\a.txt", nullptr},
        {"C:\\work", "C:\\w\\.\\a.txt", nullptr},
        {"C:\\work", "C:\\w\\\\a.txt", nullptr},
        {"work", "C:\\a.txt", nullptr},
        {"C:", "C:\\a.txt", nullptr},
    };
    for (const auto& c : cases) {
        std::string relative = "unchanged";
        bool made = MakeRelativePath(c.folder, c.target, &relative);
        EXPECT_EQ(c.relative != nullptr, made) << c.folder << " -> " << c.target;
        if (c.relative && made) {
            EXPECT_EQ(c.relative, relative) << c.folder << " -> " << c.target;
        }
    }
}

TEST(LinkWritingTest, WhatThePasteTakesFromTheClipboard) {
    const struct {
        const char* text;
        const char* path;    // null: nothing usable
        const char* place;
    } cases[] = {
        {"file:///C:/My%20Notes/plan.txt@budget", "C:/My Notes/plan.txt", "@budget"},
        {"FILE:///c:/a.txt:12:7", "c:/a.txt", ":12:7"},
        {"File:///C:/log.txt@##1200", "C:/log.txt", "@##1200"},
        {"file://C:\\notes\\a b.txt:30", "C:\\notes\\a b.txt", ":30"},
        {"  \"C:\\Users\\me\\My Notes\\plan.txt\"\r\n", "C:\\Users\\me\\My Notes\\plan.txt", ""},
        {"C:/dir/me@home.txt", "C:/dir/me@home.txt", ""},      // a plain path has no target
        {"D:\\", "D:\\", ""},
        {"file:///C:/a.txt@sec two", "C:/a.txt", "@sec"},
        {"file://docs/plan.txt", nullptr, nullptr},             // relative
        {"file:///docs/plan.txt", nullptr, nullptr},
        {"file:///C:/bad%FF.txt", nullptr, nullptr},            // an escape that is not UTF-8
        {"docs\\plan.txt", nullptr, nullptr},
        {"C:plan.txt", nullptr, nullptr},
        {"\\\\server\\share\\a.txt", nullptr, nullptr},
        {"C:\\a.txt\r\nC:\\b.txt", nullptr, nullptr},           // two paths
        {"C:\\a.txt:stream", nullptr, nullptr},
        {"C:\\what?.txt", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"\"\"", nullptr, nullptr},
        {"see file:///C:/a.txt", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        PastedTarget target;
        bool usable = ParsePastedText(c.text, &target);
        EXPECT_EQ(c.path != nullptr, usable) << c.text;
        if (!c.path || !usable) continue;
        EXPECT_EQ(c.path, target.path) << c.text;
        EXPECT_EQ(c.place, target.place) << c.text;
    }
}

TEST(LinkWritingTest, FolderItemsComeParentFoldersThenFiles) {
    std::vector<FolderEntry> entries;
    for (const auto& e : {std::make_pair("b.txt", false), std::make_pair("Docs", true), std::make_pair("a b", true),
                          std::make_pair("x@y.txt", false), std::make_pair(kHangul, false)}) {
        FolderEntry entry;
        entry.name = InCodePage(e.first);
        entry.folder = e.second;
        entries.push_back(entry);
    }
    EXPECT_EQ((std::vector<std::string>{"../", "Docs/", "a b/", "b.txt"}),
              FolderListItems(entries, true, LinkForm::TwoSlash));
    EXPECT_EQ((std::vector<std::string>{"Docs/", "a%20b/", "b.txt", "x%40y.txt", "%ED%95%9C"}),
              FolderListItems(entries, false, LinkForm::Standard));
    EXPECT_EQ("a\nb c", ListText({"a", "b c"}, '\n', 5000));
    EXPECT_EQ("a", ListText({"a", "b c"}, '\n', 1));
}
