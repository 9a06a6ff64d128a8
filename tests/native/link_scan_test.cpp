#include "links/link_scan.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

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

// As far back as the longest path can reach: "file://", the "/" of the
// file:/// form, and 259 UTF-16 units of three bytes each. Measured before:
// 200 bytes, so a name of 194 characters or 65 Chinese ones was no link.
TEST(LinkScanTest, DetectionLooksBackAsFarAsTheLongestPathReaches) {
    EXPECT_EQ(785, kDetectionReach);
    EXPECT_EQ(215, DetectionRange(1000).start);
    EXPECT_EQ(1000, DetectionRange(1000).end);
    EXPECT_EQ(0, DetectionRange(700).start);
    // A prefix that starts exactly 785 bytes before the caret is seen...
    std::string document = "file://" + std::string(778, 'a');
    EXPECT_TRUE(DetectAt(document, 785));
    // ...one that starts a byte earlier is not, though the caret is on its path.
    document = "file://" + std::string(779, 'a');
    EXPECT_FALSE(DetectAt(document, 786));
    // 259 Chinese characters in UTF-8 behind the prefix and a "/".
    std::string chinese = "file:///";
    for (int i = 0; i < 259; ++i) chinese += "\xE4\xB8\xAD";
    EXPECT_TRUE(DetectAt(chinese, static_cast<intptr_t>(chinese.size())));
    // Fewer than 7 bytes before the caret hold no prefix.
    EXPECT_FALSE(DetectAt("file://a.txt", 6));
    EXPECT_TRUE(DetectAt("file://a.txt", 7));
}

// The same reach on each side of the caret.
TEST(LinkScanTest, ExtractionWindowIsClippedToTheDocument) {
    ByteRange range = ExtractionRange(1000, 3000);
    EXPECT_EQ(215, range.start);
    EXPECT_EQ(1785, range.end);
    range = ExtractionRange(100, 300);
    EXPECT_EQ(0, range.start);
    EXPECT_EQ(300, range.end);
    range = ExtractionRange(1000, 1200);
    EXPECT_EQ(215, range.start);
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

TEST(LinkScanTest, LinkIsCutTheReachAfterTheCaret) {
    LinkText link;
    std::string document = "file://" + std::string(2000, 'a');
    ASSERT_TRUE(ExtractAt(document, 300, &link));
    EXPECT_EQ(std::string(1078, 'a'), link.path);
    EXPECT_TRUE(link.pathReachesTextEnd);
    // The longest link the windows allow: the prefix at the window's start,
    // the path up to its end.
    document = std::string(100, ' ') + "file://" + std::string(2000, 'b');
    ASSERT_TRUE(ExtractAt(document, 885, &link));
    EXPECT_EQ(std::string(1563, 'b'), link.path);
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

namespace {

// A text in the two code pages whose full-width marks the cut knows.
struct Both {
    std::string gbk;
    std::string utf8;
};

// The ideographic space and the full-width marks, GBK then UTF-8.
const Both kMarks[] = {
    {"\xA1\xA1", "\xE3\x80\x80"},   // ideographic space
    {"\xA3\xAC", "\xEF\xBC\x8C"},   // ，
    {"\xA1\xA3", "\xE3\x80\x82"},   // 。
    {"\xA1\xA2", "\xE3\x80\x81"},   // 、
    {"\xA3\xBB", "\xEF\xBC\x9B"},   // ；
    {"\xA3\xBA", "\xEF\xBC\x9A"},   // ：
    {"\xA3\xA9", "\xEF\xBC\x89"},   // ）
    {"\xA1\xBF", "\xE3\x80\x91"},   // 】
    {"\xA1\xB9", "\xE3\x80\x8D"},   // 」
    {"\xA1\xBB", "\xE3\x80\x8F"},   // 』
    {"\xA1\xB7", "\xE3\x80\x8B"},   // 》
    {"\xA3\xA1", "\xEF\xBC\x81"},   // ！
    {"\xA3\xBF", "\xEF\xBC\x9F"},   // ？
};

const Both kSee = {"\xBC\xFB", "\xE8\xA7\x81"};   // 见

std::vector<size_t> EndsOf(const std::string& document, MarkBytes marks, LeadByteTest isLeadByte) {
    LinkText link;
    EXPECT_TRUE(ExtractAt(document, 9, &link, isLeadByte)) << document;
    return PathEnds(link, marks, isLeadByte);
}

}  // namespace

// Each mark ends a path in its own code page, read as characters: the same
// bytes in the other code page, or a mark's bytes inside a character, do not.
TEST(LinkScanTest, APathMayEndBeforeEachMarkOfItsCodePage) {
    for (const Both& mark : kMarks) {
        EXPECT_EQ(std::vector<size_t>{5}, EndsOf("file://a.txt" + mark.gbk + "b", MarkBytes::Gbk, Gbk));
        EXPECT_EQ(std::vector<size_t>{5}, EndsOf("file://a.txt" + mark.utf8 + "b", MarkBytes::Utf8, nullptr));
        EXPECT_TRUE(EndsOf("file://a.txt" + mark.utf8 + "b", MarkBytes::Gbk, Gbk).empty());
        EXPECT_TRUE(EndsOf("file://a.txt" + mark.gbk + "b", MarkBytes::Utf8, nullptr).empty());
        EXPECT_TRUE(EndsOf("file://a.txt" + mark.utf8 + "b", MarkBytes::AsciiOnly, nullptr).empty());
    }
    // 乫 is 81 66 and 亅 81 5D in GBK: a second byte is never "]" or "}".
    EXPECT_TRUE(EndsOf("file://a\x81\x5D\x81\x7D" "b", MarkBytes::Gbk, Gbk).empty());
    // A GBK character that ends in A1 followed by A1 A3 is no ideographic space at its second byte.
    EXPECT_EQ(std::vector<size_t>{3}, EndsOf("file://a\xB0\xA1\xA1\xA3" "b", MarkBytes::Gbk, Gbk));
}

TEST(LinkScanTest, APathMayEndBeforeBlanksAndClosingAsciiMarks) {
    const struct {
        const char* name;
        std::string document;
        std::vector<size_t> ends;
    } cases[] = {
        {"space", "file://a.txt b", {5}},
        {"tab", "file://a.txt\tb", {5}},
        {"comma", "file://a.txt,b", {5}},
        {"semicolon", "file://a.txt;b", {5}},
        {"parenthesis", "file://a.txt)b", {5}},
        {"bracket", "file://a.txt]b", {5}},
        {"brace", "file://a.txt}b", {5}},
        {"apostrophe", "file://a.txt'b", {5}},
        {"a dot before a space", "file://a.txt. b", {5, 6}},
        {"a dot at the path's end", "file://a.txt.", {5}},
        {"a dot inside", "file://a.b.txt", {}},
        {"an opening parenthesis", "file://a(b).txt", {3}},
        {"the first character always belongs", "file://,a b", {2}},
        {"every end", "file://docs/plan.txt, then call me", {13, 14, 19, 24}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.ends, EndsOf(c.document, MarkBytes::Utf8, nullptr)) << c.name;
        EXPECT_EQ(c.ends, EndsOf(c.document, MarkBytes::Gbk, Gbk)) << c.name;
        EXPECT_EQ(c.ends, EndsOf(c.document, MarkBytes::AsciiOnly, nullptr)) << c.name;
    }
}

// The rows of a link in prose, each in both code pages: which cut is asked
// for first, and which is opened when none names anything.
TEST(LinkScanTest, ALinkInProseIsCutAtItsNamedEndOrElseAtItsFirst) {
    std::string words;
    for (int i = 0; i < 60; ++i) words += "word word ";   // 600 bytes
    for (int cp = 0; cp < 2; ++cp) {
        const bool gbk = cp == 0;
        const MarkBytes marks = gbk ? MarkBytes::Gbk : MarkBytes::Utf8;
        const LeadByteTest lead = gbk ? LeadByteTest(Gbk) : nullptr;
        const std::string see = gbk ? kSee.gbk : kSee.utf8;
        const std::string comma = gbk ? kMarks[1].gbk : kMarks[1].utf8;
        std::string ninety;
        for (int i = 0; i < 90; ++i) ninety += see;
        const struct {
            const char* name;
            std::string line;
        } rows[] = {
            {"long paragraph", "see file://docs/plan.txt for details, " + words + "\r\n"},
            {"with a target", "see file://docs/plan.txt@budget for details, " + words + "\r\n"},
            {"Chinese", see + "file://docs/plan.txt" + comma + ninety + "\r\n"},
            {"comma", "read file://docs/plan.txt, then call me\r\n"},
            {"parenthesis", "(see file://docs/plan.txt) and more\r\n"},
            {"tab", "file://docs/plan.txt\tthe plan\r\n"},
            {"Chinese, short", see + "file://docs/plan.txt" + comma + see + see},
        };
        for (const auto& row : rows) {
            const std::string label = std::string(row.name) + (gbk ? " gbk" : " utf8");
            const size_t caret = row.line.find("plan") + 4;
            intptr_t start = 0;
            ByteRange range = ExtractionRange(static_cast<intptr_t>(caret), static_cast<intptr_t>(row.line.size()));
            std::string window = Window(row.line, range, lead, &start);
            LinkText link;
            ASSERT_TRUE(ExtractLinkAtCaret(window.c_str(), window.size(), caret - start, lead, &link)) << label;
            const bool withTarget = link.path == "docs/plan.txt";
            // Named: the link's own path.
            LinkCut cut = ChooseLinkCut(link, caret - start, range.end == static_cast<intptr_t>(row.line.size()), marks,
                                        lead, [&](size_t length) { return link.path.substr(0, length) == "docs/plan.txt"; });
            EXPECT_EQ(CutVerdict::Open, cut.verdict) << label;
            EXPECT_EQ(13u, cut.length) << label;
            EXPECT_TRUE(cut.named) << label;
            EXPECT_EQ(withTarget, cut.whole) << label;
            if (withTarget) {
                EXPECT_EQ("budget", link.target) << label;
            }
            // Nothing named: the first end, for the creation question.
            cut = ChooseLinkCut(link, caret - start, true, marks, lead, [](size_t) { return false; });
            EXPECT_EQ(CutVerdict::Open, cut.verdict) << label;
            EXPECT_EQ(13u, cut.length) << label;
            EXPECT_FALSE(cut.named) << label;
        }
    }
}

// A word after the link's end, its path, line or target, is no part of it;
// a word that starts inside the link is, wherever it ends.
TEST(LinkScanTest, ALaterWordIsNoPartOfTheLink) {
    const struct {
        std::string line;
        const char* word;   // double-clicked at its start: selected, the caret at its end
        CutVerdict verdict;
    } cases[] = {
        {"see file://log.txt:3x here", "3x", CutVerdict::Open},
        {"see file://log.txt:3x here", "here", CutVerdict::LaterWord},
        {"see file://log.txt:2 and read the rest", "rest", CutVerdict::LaterWord},
        {"see file://log.txt:2 and read the rest", "2", CutVerdict::Open},
        {"see file://log.txt@sec and read the rest", "rest", CutVerdict::LaterWord},
        {"see file://log.txt@sec and read the rest", "sec", CutVerdict::Open},
        {"see file://log.txt and read the rest", "rest", CutVerdict::LaterWord},
        {"see file://log.txt and read the rest", "log", CutVerdict::Open},
    };
    for (const auto& c : cases) {
        const std::string& line = c.line;
        const size_t wordStart = line.find(c.word);
        const size_t caret = wordStart + strlen(c.word);
        LinkText link;
        ASSERT_TRUE(ExtractLinkAtCaret(line.c_str(), line.size(), caret, nullptr, &link)) << line;
        // log.txt exists; the longer cuts do not.
        LinkCut cut = ChooseLinkCut(link, wordStart, true, MarkBytes::Utf8, nullptr,
                                    [&](size_t length) { return link.path.substr(0, length) == "log.txt"; });
        EXPECT_EQ(c.verdict, cut.verdict) << line << " " << c.word;
        if (c.verdict == CutVerdict::Open) {
            EXPECT_EQ(7u, cut.length) << line;
        }
    }
}

// The path runs on past the fetched bytes: its ends inside them count, the
// whole run does not, and without an end it is too long.
TEST(LinkScanTest, APathCutByTheWindowOpensOnlyAnEndInsideIt) {
    const std::string name(2000, 'p');
    for (const std::string& document : {"file://" + name, "file://a " + name}) {
        LinkText link;
        ASSERT_TRUE(ExtractAt(document, 8, &link));
        ASSERT_TRUE(link.pathReachesTextEnd);
        std::vector<size_t> asked;
        LinkCut cut = ChooseLinkCut(link, 8, false, MarkBytes::Utf8, nullptr, [&](size_t length) {
            asked.push_back(length);
            return false;
        });
        if (document[8] == ' ') {
            EXPECT_EQ(std::vector<size_t>{1}, asked);
            EXPECT_EQ(CutVerdict::Open, cut.verdict);
            EXPECT_EQ(1u, cut.length);
        } else {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(CutVerdict::TooLong, cut.verdict);
        }
    }
}
