#include "links/link_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Code page 936's lead bytes.
bool Gbk(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// What the Win32 side does: fetch a window with its look-back and keep it
// from its first character on.
std::string Window(const std::string& document, ByteRange window, LeadByteTest isLeadByte, intptr_t* start) {
    ByteRange fetched = WithLookBack(window, isLeadByte);
    std::string text = document.substr(fetched.start, fetched.end - fetched.start);
    size_t first = WindowStartIn(text.c_str(), fetched, window, isLeadByte);
    *start = fetched.start + static_cast<intptr_t>(first);
    return text.substr(first);
}

// Fetch the detection window of the document and test it.
bool DetectAt(const std::string& document, intptr_t caret, LeadByteTest isLeadByte = nullptr) {
    intptr_t start = 0;
    std::string window = Window(document, DetectionRange(caret), isLeadByte, &start);
    return HasLinkBeforeCaret(window.data(), window.size(), isLeadByte);
}

// Fetch the extraction window (zero-filled, as the view's text range leaves
// it) and cut the link; false when nothing is to be opened.
bool ExtractAt(const std::string& document, intptr_t caret, LinkText* link, LeadByteTest isLeadByte = nullptr) {
    intptr_t start = 0;
    ByteRange range = ExtractionRange(caret, static_cast<intptr_t>(document.size()));
    std::string window = Window(document, range, isLeadByte, &start);
    if (caret < start) return false;
    return ExtractLinkAtCaret(window.c_str(), window.size(), caret - start, isLeadByte, link);
}

struct DetectCase {
    const char* name;
    std::string before;   // the bytes before the caret
    bool found;
};

struct ExtractCase {
    const char* name;
    std::string document;
    intptr_t caret;       // -1: the end of the document
    std::string path;
    std::string target;
};

}  // namespace

TEST(LinkScanTest, DetectionFindsAPrefixWithNoTerminatorBeforeTheCaret) {
    const DetectCase cases[] = {
        {"lower prefix", "see file://a.txt", true},
        {"upper prefix", "FILE://a.txt", true},
        {"mixed case", "File://a.txt", false},
        {"no word boundary needed", "xfile://a.txt", true},
        {"caret right behind the prefix", "file://", true},
        {"prefix cut short", "file:/", false},
        {"one byte", "f", false},
        {"nothing", "", false},
        {"spaces and tabs do not end it", "file://a.txt and\tmore", true},
        {"colon is no detection terminator", "file://C:", true},
        {"asterisk", "file://a*b", false},
        {"question mark", "file://a?b", false},
        {"double quote", "file://a\"b", false},
        {"less-than", "file://a<b", false},
        {"greater-than", "file://a>b", false},
        {"vertical bar", "file://a|b", false},
        {"carriage return", "file://a\rb", false},
        {"line feed", "file://a\nb", false},
        {"vertical tab is no detection terminator", "file://a\vb", true},
        {"terminator right before the caret", "file://a.txt\"", false},
        {"terminator before the prefix", "\"file://a.txt", true},
        {"rightmost prefix after a terminator", "file://a|b FILE://c", true},
        {"caret inside a prefix", "x file:/", false},
        {"caret inside a prefix, earlier prefix found", "file://a file:/", true},
        {"text counts up to its first NUL", std::string("file://a\0|", 10), true},
        {"NUL before the prefix hides it", std::string("\0file://a", 9), false},
    };
    // Single-byte text reads the same with code page 936's lead bytes.
    for (LeadByteTest isLeadByte : {LeadByteTest(nullptr), Gbk}) {
        for (const DetectCase& c : cases)
            EXPECT_EQ(c.found, HasLinkBeforeCaret(c.before.data(), c.before.size(), isLeadByte)) << c.name;
    }
}

TEST(LinkScanTest, DetectionLooksAtTheTwoHundredBytesBeforeTheCaret) {
    EXPECT_EQ(50, DetectionRange(250).start);
    EXPECT_EQ(250, DetectionRange(250).end);
    EXPECT_EQ(0, DetectionRange(150).start);
    // A prefix that starts exactly 200 bytes before the caret is seen...
    std::string document = "file://" + std::string(193, 'a');
    EXPECT_TRUE(DetectAt(document, 200));
    // ...one that starts a byte earlier is not, though the caret is on its path.
    document = "file://" + std::string(194, 'a');
    EXPECT_FALSE(DetectAt(document, 201));
    // Fewer than 7 bytes before the caret hold no prefix.
    EXPECT_FALSE(DetectAt("file://a.txt", 6));
    EXPECT_TRUE(DetectAt("file://a.txt", 7));
}

TEST(LinkScanTest, ExtractionWindowIsClippedToTheDocument) {
    ByteRange range = ExtractionRange(600, 2000);
    EXPECT_EQ(100, range.start);
    EXPECT_EQ(1100, range.end);
    range = ExtractionRange(100, 300);
    EXPECT_EQ(0, range.start);
    EXPECT_EQ(300, range.end);
    range = ExtractionRange(1000, 1200);
    EXPECT_EQ(500, range.start);
    EXPECT_EQ(1200, range.end);
    range = ExtractionRange(0, 0);
    EXPECT_EQ(0, range.start);
    EXPECT_EQ(0, range.end);
}

TEST(LinkScanTest, ExtractionCutsPathAndTarget) {
    const ExtractCase cases[] = {
        {"path and target", "see file://docs/plan.txt@budget", -1, "docs/plan.txt", "budget"},
        {"upper prefix", "FILE://a.txt", -1, "a.txt", ""},
        {"later word of the line", "file://a.txt and more", 18, "a.txt and more", ""},
        {"drive colon followed by slash stays", "file://C:/dir/a.txt", -1, "C:/dir/a.txt", ""},
        {"drive colon followed by backslash stays", "file://C:\\dir\\a.txt", 8, "C:\\dir\\a.txt", ""},
        {"three slashes and a drive: the drive path", "file:///C:/dir/a.txt", -1, "C:/dir/a.txt", ""},
        {"first byte always belongs: CR", "file://\r\nnext", 7, "\r", ""},
        {"first byte always belongs: LF", "file://\n", 7, "\n", ""},
        {"a first LF is never examined, so the next line runs on", "file://\nnext", 7, "\nnext", ""},
        {"bare prefix at the end of the document", "file://", 7, "", ""},
        {"end of document ends it", "x file://a.txt", 10, "a.txt", ""},
        {"target cut at space", "file://a.txt@sec two", -1, "a.txt", "sec"},
        {"empty target", "file://a.txt@", -1, "a.txt", ""},
        {"first @ splits", "file://dir@x/a.txt", -1, "dir", "x/a.txt"},
        {"position target", "file://a.txt@##120", -1, "a.txt", "##120"},
        {"space before tab: cut at the space", "file://a.txt@x\ty z", -1, "a.txt", "x\ty"},
        {"no space: cut at the tab", "file://a.txt@x\ty", -1, "a.txt", "x"},
        {"CR LF ends it at the CR", "file://a.txt\r\n/next", 9, "a.txt", ""},
        {"LF followed by slash runs on", "file://a.txt\n/next", 9, "a.txt\n/next", ""},
        {"caret inside a later prefix", "file://one x file://two", 16, "one x file://two", ""},
        {"rightmost prefix wins", "file://one FILE://two", -1, "two", ""},
        {"NUL after the caret ends it", std::string("file://ab\0cd", 12), 8, "ab", ""},
        {"NUL before the prefix is harmless", std::string("x\0file://a.txt", 14), 14, "a.txt", ""},
    };
    for (LeadByteTest isLeadByte : {LeadByteTest(nullptr), Gbk}) {
        for (const ExtractCase& c : cases) {
            LinkText link;
            intptr_t caret = c.caret < 0 ? static_cast<intptr_t>(c.document.size()) : c.caret;
            ASSERT_TRUE(ExtractAt(c.document, caret, &link, isLeadByte)) << c.name;
            EXPECT_EQ(c.path, link.path) << c.name;
            EXPECT_EQ(c.target, link.target) << c.name;
        }
    }
}

TEST(LinkScanTest, EveryLinkTerminatorEndsTheLinkUnlessASlashFollows) {
    const std::string terminators = ":*?\"<>|\r\n\v";
    for (char t : terminators) {
        LinkText link;
        ASSERT_TRUE(ExtractAt(std::string("file://ab") + t + "cd", 8, &link)) << int(t);
        EXPECT_EQ("ab", link.path) << int(t);
        ASSERT_TRUE(ExtractAt(std::string("file://ab") + t + "/cd", 8, &link)) << int(t);
        EXPECT_EQ(std::string("ab") + t + "/cd", link.path) << int(t);
    }
    // Tab and space do not end a link.
    LinkText link;
    ASSERT_TRUE(ExtractAt("file://a b\tc", 8, &link));
    EXPECT_EQ("a b\tc", link.path);
}

TEST(LinkScanTest, TargetHoldsAtMost256Bytes) {
    LinkText link;
    std::string longName(300, 'n');
    ASSERT_TRUE(ExtractAt("file://a.txt@" + longName, 10, &link));
    EXPECT_EQ(std::string(256, 'n'), link.target);
    EXPECT_EQ("a.txt", link.path);
    EXPECT_LT(link.target.size(), kLinkTargetSize);
}

TEST(LinkScanTest, LinkIsCutFiveHundredBytesAfterTheCaret) {
    LinkText link;
    std::string document = "file://" + std::string(1200, 'a');
    ASSERT_TRUE(ExtractAt(document, 300, &link));
    EXPECT_EQ(std::string(793, 'a'), link.path);
    // The longest link the windows allow: the prefix at the window's start,
    // the path up to its end.
    document = std::string(100, ' ') + "file://" + std::string(1200, 'b');
    ASSERT_TRUE(ExtractAt(document, 600, &link));
    EXPECT_EQ(std::string(993, 'b'), link.path);
}

TEST(LinkScanTest, NothingIsExtractedWhenTheCaretIsNotOnTheLink) {
    LinkText link;
    link.path = "unchanged";
    // No prefix wholly before the caret.
    EXPECT_FALSE(ExtractAt("file://a.txt", 6, &link));
    EXPECT_FALSE(ExtractAt("no link here", 5, &link));
    // A NUL byte between the prefix and the caret: the link of that prefix
    // ends before the caret.
    EXPECT_FALSE(ExtractAt(std::string("file://a\0b", 10), 10, &link));
    // A NUL hid an earlier prefix from the detection, which saw another one;
    // the rightmost prefix is behind a terminator.
    EXPECT_FALSE(ExtractAt(std::string("file://a\0 file://b|c", 20), 20, &link));
    EXPECT_EQ("unchanged", link.path);
}

namespace {

// The few characters of the double-byte cases, in code page 936 and in UTF-8.
struct Character {
    const char* gbk;
    const char* utf8;
};
const Character kCharacters[] = {
    {"\x96\x7C", "\xE6\x9D\xB1"},   // 東: second byte "|"
    {"\xBE\xA9", "\xE4\xBA\xAC"},   // 京
    {"\x88\x40", "\xE5\x9C\x92"},   // 園: second byte "@"
    {"\x85\x5E", "\xE5\x8D\x80"},   // 區
    {"\x9C\x5C", "\xE6\xB7\xBA"},   // 淺: second byte "\"
    {"\x81\x66", "\xE4\xB9\xAB"},   // 乫: second byte "f"
    {"\x81\x6C", "\xE4\xB9\xB4"},   // 乴: second byte "l"
};

// `text` written with the GBK forms above, turned into UTF-8.
std::string InUtf8(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const Character& c : kCharacters) {
            if (text.compare(at, 2, c.gbk) == 0) {
                out += c.utf8;
                at += 2;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[at++];
    }
    return out;
}

#define EAST "\x96\x7C"
#define CAPITAL "\xBE\xA9"
#define GARDEN "\x88\x40"
#define AREA "\x85\x5E"
#define SHALLOW "\x9C\x5C"
#define HIDDEN_F "\x81\x66"
#define HIDDEN_L "\x81\x6C"

struct DoubleByteCase {
    const char* name;
    std::string document;    // in code page 936
    std::string caretAfter;  // the caret stands after the first occurrence of this; empty: the end
    bool found;
    std::string path;
    std::string target;
};

intptr_t CaretIn(const std::string& document, const std::string& caretAfter) {
    if (caretAfter.empty()) return static_cast<intptr_t>(document.size());
    size_t at = document.find(caretAfter);
    EXPECT_NE(std::string::npos, at) << caretAfter;
    return static_cast<intptr_t>(at + caretAfter.size());
}

}  // namespace

// A second byte is never a prefix letter, a terminator or the "@" of a target;
// the same texts in UTF-8 give the same links.
TEST(LinkScanTest, DoubleByteCharactersAreNeverSyntax) {
    const DoubleByteCase cases[] = {
        {"a link that ends in 東", "file://" EAST CAPITAL "/plan.txt", "", true, EAST CAPITAL "/plan.txt", ""},
        {"the caret right behind 東", "file://" EAST, "", true, EAST, ""},
        {"東 before the extension", "file://plan/" EAST ".txt", "", true, "plan/" EAST ".txt", ""},
        {"園 is no target sign", "file://" GARDEN AREA "/a.txt", "", true, GARDEN AREA "/a.txt", ""},
        {"a target after 園", "file://" GARDEN AREA "/a.txt@" GARDEN, "", true, GARDEN AREA "/a.txt", GARDEN},
        {"a target of 園區", "file://a.txt@" GARDEN AREA " more", "a.t", true, "a.txt", GARDEN AREA},
        {"a real bar after 東 ends the link", "file://" EAST "|b", EAST, true, EAST, ""},
        {"a real bar after 東 ends the detection", "file://" EAST "|b", "", false, "", ""},
        {"a bar followed by a slash runs on", "file://" EAST "|/b", EAST, true, EAST "|/b", ""},
        {"淺 keeps its second byte", "file://d/" SHALLOW "/a.txt", "", true, "d/" SHALLOW "/a.txt", ""},
        {"a colon after 淺", "file://" SHALLOW ":x", SHALLOW, true, SHALLOW, ""},
        {"a drive colon after 淺 runs on", "file://" SHALLOW ":/x", SHALLOW, true, SHALLOW ":/x", ""},
        {"a later word behind 東", "file://a " EAST " b c", " b", true, "a " EAST " b c", ""},
        {"乫 hides the f of a prefix", HIDDEN_F "ile://a.txt", "", false, "", ""},
        {"乴 hides the l of a prefix", "fi" HIDDEN_L "e://a.txt", "", false, "", ""},
        {"乫 before a real prefix", HIDDEN_F "file://a.txt", "", true, "a.txt", ""},
        {"the first character is never a terminator", "file://" EAST "x", "", true, EAST "x", ""},
    };
    for (const DoubleByteCase& c : cases) {
        for (bool utf8 : {false, true}) {
            std::string document = utf8 ? InUtf8(c.document) : c.document;
            LeadByteTest isLeadByte = utf8 ? nullptr : Gbk;
            std::string label = std::string(c.name) + (utf8 ? " (UTF-8)" : " (936)");
            intptr_t caret = CaretIn(document, utf8 ? InUtf8(c.caretAfter) : c.caretAfter);
            if (c.caretAfter.empty()) {
                EXPECT_EQ(c.found, DetectAt(document, caret, isLeadByte)) << label;
            }
            LinkText link;
            bool extracted = ExtractAt(document, caret, &link, isLeadByte);
            if (!c.found) {
                EXPECT_FALSE(extracted) << label;
                continue;
            }
            ASSERT_TRUE(extracted) << label;
            EXPECT_EQ(utf8 ? InUtf8(c.path) : c.path, link.path) << label;
            EXPECT_EQ(utf8 ? InUtf8(c.target) : c.target, link.target) << label;
        }
    }
}

// What a byte-by-byte scan makes of the same GBK texts.
TEST(LinkScanTest, AByteScanBreaksDoubleByteText) {
    LinkText link;
    EXPECT_FALSE(DetectAt("file://" EAST CAPITAL "/plan.txt", 20));
    ASSERT_TRUE(ExtractAt("file://plan/" EAST ".txt", 11, &link));
    EXPECT_EQ("plan/\x96", link.path);
    ASSERT_TRUE(ExtractAt("file://" GARDEN AREA "/a.txt", 17, &link));
    EXPECT_EQ("\x88", link.path);
    EXPECT_EQ(AREA "/a.txt", link.target);
    EXPECT_TRUE(DetectAt(HIDDEN_F "ile://a.txt", 13));
}

// The detection reads 200 bytes back, the extraction 500: a window that
// begins inside a character begins at the next one.
TEST(LinkScanTest, AWindowThatBeginsInsideACharacterBeginsAtTheNext) {
    // "x乫" then "ile://" and the path: the detection window begins at the
    // "f" of 乫.
    std::string document = "x" HIDDEN_F "ile://" + std::string(193, 'a');
    ASSERT_EQ(202u, document.size());
    EXPECT_FALSE(DetectAt(document, 202, Gbk));
    EXPECT_TRUE(DetectAt(document, 202, nullptr));
    // The extraction window begins at that "f" too.
    document = "x" HIDDEN_F "ile://" + std::string(493, 'a') + " tail";
    LinkText link;
    EXPECT_FALSE(ExtractAt(document, 502, &link, Gbk));
    ASSERT_TRUE(ExtractAt(document, 502, &link, nullptr));
    EXPECT_EQ(std::string(493, 'a') + " tail", link.path);
    // A window that begins between two characters keeps its first byte.
    document = "x" EAST "file://" + std::string(192, 'a');
    ASSERT_EQ(202u, document.size());
    EXPECT_TRUE(DetectAt(document, 202, Gbk));
    // Inside a run of characters whose bytes are all lead bytes, the pairing
    // counts from the byte before the run.
    std::string run;
    for (int i = 0; i < 300; ++i) run += "\xD6\xD0";   // 中
    document = "x\xD6" + run + "file://a.txt";          // the run is odd: 0xD6 0xD6 0xD0 ... 0xD0 "f"
    EXPECT_FALSE(DetectAt(document, static_cast<intptr_t>(document.size()), Gbk));
    document = "x" + run + "file://a.txt";
    EXPECT_TRUE(DetectAt(document, static_cast<intptr_t>(document.size()), Gbk));
}

// The look-back reaches 1024 bytes before a window. A longer run of lead
// bytes leaves the pairing unknown: only the first byte after the run is in
// doubt, and a doubtful byte that could be a second byte is not read as syntax.
TEST(LinkScanTest, BeyondTheLookBackADoubtfulByteIsNeverSyntax) {
    std::string run;
    for (int i = 0; i < 1000; ++i) run += "\xD6\xD0";   // 2000 bytes of 中
    LinkText link;
    // The "f" of the prefix follows the run: in doubt, so no link is seen.
    std::string document = run + "file://a.txt";
    intptr_t end = static_cast<intptr_t>(document.size());
    EXPECT_FALSE(DetectAt(document, end, Gbk));
    EXPECT_FALSE(ExtractAt(document, end, &link, Gbk));
    // A space after the run is a sure start, and so is every byte after it.
    document = run + " file://a.txt";
    end = static_cast<intptr_t>(document.size());
    EXPECT_TRUE(DetectAt(document, end, Gbk));
    ASSERT_TRUE(ExtractAt(document, end, &link, Gbk));
    EXPECT_EQ("a.txt", link.path);
    // A single-byte character within reach of the window places the run.
    document = run + "." + run.substr(0, 800) + "file://a.txt";
    end = static_cast<intptr_t>(document.size());
    EXPECT_TRUE(DetectAt(document, end, Gbk));
    ASSERT_TRUE(ExtractAt(document, end, &link, Gbk));
    EXPECT_EQ("a.txt", link.path);
    // So does the document's start.
    document = run.substr(0, 1000) + "file://a.txt";
    end = static_cast<intptr_t>(document.size());
    EXPECT_TRUE(DetectAt(document, end, Gbk));
    EXPECT_TRUE(ExtractAt(document, end, &link, Gbk));
}

TEST(LinkScanTest, TheLookBackIsFetchedOnlyForADoubleByteView) {
    ByteRange window = {2000, 2200};
    EXPECT_EQ(2000, WithLookBack(window, nullptr).start);
    EXPECT_EQ(976, WithLookBack(window, Gbk).start);
    EXPECT_EQ(2200, WithLookBack(window, Gbk).end);
    window = {300, 500};
    EXPECT_EQ(0, WithLookBack(window, Gbk).start);
    window = {0, 200};
    EXPECT_EQ(0, WithLookBack(window, Gbk).start);
}
