// What the text before the caret asks the link completion for.
#include "text/characters.h"
#include "writing/bookmark_names.h"
#include "writing/completion_context.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// GBK's lead bytes, for texts whose second bytes look like syntax.
bool GbkLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Flattens a context into one string, so a single comparison in the tables below checks kind,
// form, path and typed length together, and a failure prints both sides in readable form.
std::string Describe(const CompletionContext& c) {
    switch (c.kind) {
    case CompletionKind::None: return "none";
    case CompletionKind::FolderEntries:
        return std::string(c.form == LinkForm::Standard ? "standard" : "two-slash") + " folder [" + c.path +
               "] typed " + std::to_string(c.typedLength);
    // The path is printed only when ofFileLink is set, so these tests don't check what path holds
    // for a plain "@".
    case CompletionKind::BookmarkNames:
        return std::string("bookmarks of ") + (c.ofFileLink ? "[" + c.path + "]" : "the document") + " typed " +
               std::to_string(c.typedLength);
    }
    // Each case above returns, so only a kind outside the three enumerators gets here.
    return "?";
}

// The caret stands at the end of `before`. Without a lead byte test, each byte counts as a
// character of its own.
std::string Ask(const std::string& before, LeadByteTest lead = nullptr) {
    return Describe(FindCompletionContext(before.data(), before.size(), lead));
}

}  // namespace

// The path runs through the last separator, kept as written, and the rest is only counted:
// "../docs\pl" gives the folder "../docs\" and 2 typed. Escapes such as %20 stay undecoded.
TEST(CompletionContextTest, FoldersInsideAFileLink) {
    const struct {
        const char* before;
        const char* asked;
    } cases[] = {
        {"see file://", "two-slash folder [] typed 0"},
        {"File://", "two-slash folder [] typed 0"},
        {"fIlE://do", "two-slash folder [] typed 2"},
        {"file://docs/", "two-slash folder [docs/] typed 0"},
        {"file://../docs\\pl", "two-slash folder [../docs\\] typed 2"},
        {"file://C:\\", "two-slash folder [C:\\] typed 0"},
        {"file://C:/Users/", "two-slash folder [C:/Users/] typed 0"},
        {"file:///C:/", "standard folder [C:/] typed 0"},
        {"file:///C:/My%20Notes/", "standard folder [C:/My%20Notes/] typed 0"},
        {"\xD6\xD0\xCE\xC4 file://\xD6\xD0/", "two-slash folder [\xD6\xD0/] typed 0"},
        {"file://my notes/", "two-slash folder [my notes/] typed 0"},   // a space does not end a link
        {"file:///", "none"},                                            // the drive is still to come
        {"file://\\\\server\\", "none"},
        {"file://a.txt\" x/", "none"},                                   // the link ended
        {"file://a.txt:12/", "none"},
        {"file:/", "none"},
        {"docs/", "none"},
        {"xfile://docs/", "two-slash folder [docs/] typed 0"},           // no word boundary before a prefix
    };
    for (const auto& c : cases) EXPECT_EQ(c.asked, Ask(c.before)) << c.before;
}

// What stands directly before the "@" decides whose bookmarks are meant: "plan.txt@bud" in a link
// asks for that file's with 3 typed, while a space before the "@" turns to the document's own.
TEST(CompletionContextTest, BookmarksAfterAnAt) {
    const struct {
        const char* before;
        const char* asked;
    } cases[] = {
        {"see @", "bookmarks of the document typed 0"},
        {"see @bu", "bookmarks of the document typed 2"},
        {"file://docs/plan.txt@", "bookmarks of [docs/plan.txt] typed 0"},
        {"FILE://plan.txt@bud", "bookmarks of [plan.txt] typed 3"},
        {"file:///C:/My%20Notes/plan.txt@", "bookmarks of [C:/My%20Notes/plan.txt] typed 0"},
        {"file://a.txt @", "bookmarks of the document typed 0"},    // after a space: prose
        {"file://a.txt:12 @", "bookmarks of the document typed 0"},
        {"file://a.txt\" @", "bookmarks of the document typed 0"},
        {"@ x", "none"},
        {"no sign", "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.asked, Ask(c.before)) << c.before;
}

// In GBK a second byte may be "@" (0x40) or "\" (0x5C): neither is syntax.
TEST(CompletionContextTest, SecondBytesAreNeverSyntax) {
    // 0x81 takes 0x40 as its second byte, so no "@" is seen; the next line reads the same bytes
    // singly and finds one.
    EXPECT_EQ("none", Ask("x \x81\x40", GbkLead));
    EXPECT_EQ("bookmarks of the document typed 0", Ask("x \x81\x40", nullptr));
    EXPECT_EQ("two-slash folder [\x81\x5C] typed 0", Ask("file://\x81\x5C", nullptr));
    // The pair is one character of a name, so the folder stays empty; typed counts its 2 bytes,
    // not 1 character.
    EXPECT_EQ("two-slash folder [] typed 2", Ask("file://\x81\x5C", GbkLead));
}

TEST(CompletionContextTest, BookmarkNamesComeOnceInThePanelsOrder) {
    // A line gives at most its first valid name: "x" is passed over after "Alpha", but "gamma"
    // counts because "two words" is no name. A lone \r ends a line too.
    std::string text = "&<beta>\r\n&<Alpha> &<x>\r\nno\n&<beta>\r&<two words> &<gamma>\n&<a>";
    std::string longLine = "&<far>" + std::string(5000, 'x') + "\n";
    text += "\n" + longLine;
    // The line of "far" has 5006 bytes against the 5000 passed here, and its name is not listed.
    EXPECT_EQ((std::vector<std::string>{"Alpha", "a", "beta", "gamma"}),
              BookmarkNamesInText(text.data(), text.size(), 5000));
    std::vector<std::string> names = {"b", "a!", "a", "B", "a"};
    // Sorts in place by byte value, capitals first, and drops the second "a"; "B" and "b" remain
    // two names.
    SortAsThePanelDoes(&names);
    EXPECT_EQ((std::vector<std::string>{"B", "a", "a!", "b"}), names);
}
