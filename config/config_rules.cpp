/*
 * Derives settings from raw configuration values, places the INI file next to a module path, and
 * builds the bytes of a new configuration file. That file starts as one table of keys and comment
 * ids: DefaultConfigurationLines turns the rows into text in the chosen language, and
 * DefaultConfigurationText encodes those lines. Nothing here touches a file or keeps state, so
 * each result depends on the arguments and the text table alone.
 */
#include "config/config_rules.h"

#include "text/ui_text.h"

#include <limits.h>
#include <string.h>

bool MakeIniPath(const char* modulePath, char* out, size_t size) {
    if (!out || size == 0) return false;
    memset(out, 0, size);
    if (!modulePath || !*modulePath) return false;
    size_t length = strlen(modulePath);
    // Only a dot in the file name ends the name: a dot in a folder name does not.
    size_t cut = length;
    // Searches backwards for the last dot and gives up at a separator: "C:\a.b\tool" keeps its
    // full length and becomes "C:\a.b\tool.ini".
    for (size_t i = length; i > 0; --i) {
        char c = modulePath[i - 1];
        if (c == '\\' || c == '/') break;
        if (c == '.') {
            cut = i - 1;
            break;
        }
    }
    static const char kExtension[] = ".ini";
    // sizeof counts the terminator, so ".ini" takes 5 bytes: "x.dll" is cut at 1 and needs a
    // buffer of 6.
    if (cut + sizeof(kExtension) > size) return false;
    memcpy(out, modulePath, cut);
    memcpy(out + cut, kExtension, sizeof(kExtension));
    return true;
}

int32_t AutosaveIntervalFromSeconds(int32_t seconds) {
    if (seconds <= 0) return 0;
    // 2147483 seconds, which gives 2147483000 ms; clamping before the multiplication keeps it from
    // overflowing.
    const int32_t kLargestSeconds = INT32_MAX / 1000;
    if (seconds > kLargestSeconds) seconds = kLargestSeconds;
    return seconds * 1000;
}

int32_t LanguageDelayFromValue(int32_t value) { return value < 100 ? 100 : value; }

namespace {

// A line of a new file: a key with its default value, or (with no key) a
// comment in the plugin's language.
struct DefaultLine {
    // Null marks a comment row; only then is the comment id used.
    const char16_t* keyLine;
    TextId comment;
};

// The row order is the file's order. The array size is the declared count, so a new row needs that
// constant raised as well.
const DefaultLine kDefaultLines[kDefaultConfigurationLineCount] = {
    {u"[cfg]", {}},
    {u"doclink_line_mark_style=0", {}},
    {u"url_line_mark_style=4", {}},
    {nullptr, TextId::CommentMarkStyle},
    {u"open_with_npp=\".txt.py.\"", {}},
    {nullptr, TextId::CommentOpenWithEditor},
    {u"hide_fold_line=1", {}},
    {nullptr, TextId::CommentHideFoldLines},
    {u"enable_autosave=0", {}},
    {nullptr, TextId::CommentEnableAutosave},
    {u"autosave_seconds=10", {}},
    {nullptr, TextId::CommentAutosaveSeconds},
    {u"auto_refresh_mark_view=1", {}},
    {nullptr, TextId::CommentAutoRefresh},
    {u"auto_sort_mark_view=1", {}},
    {nullptr, TextId::CommentAutoSort},
    {u"set_lang_delay=100", {}},
    {nullptr, TextId::CommentLanguageDelay},
    {u"default_language=", {}},
    {nullptr, TextId::CommentDefaultLanguage},
    {nullptr, TextId::CommentLanguages1},
    {nullptr, TextId::CommentLanguages2},
    {nullptr, TextId::CommentLanguages3},
    {nullptr, TextId::CommentLanguages4},
    // After default_language's comment block, so that each key keeps its comment below it.
    {u"remember_history=1", {}},
    {nullptr, TextId::CommentRememberHistory},
    {u"ui_language=auto", {}},
    {nullptr, TextId::CommentUiLanguage},
    {u"link_completion=1", {}},
    {nullptr, TextId::CommentLinkCompletion},
    {u"broken_link_mark_style=1", {}},
    {nullptr, TextId::CommentBrokenLinkMarkStyle},
};

// The table's texts are wchar_t: UTF-16 on Windows, UTF-32 elsewhere.
std::u16string Utf16Of(const wchar_t* text) {
    std::u16string units;
    for (const wchar_t* p = text; *p; ++p) {
        uint32_t c = static_cast<uint32_t>(*p);
        if (c > 0xFFFF) {
            // Splits into a surrogate pair: 0x1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
            c -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (c >> 10));
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    return units;
}

void AppendUtf16Le(std::string* bytes, const std::u16string& text) {
    for (char16_t c : text) {
        // Low byte first, so ";" becomes 3B 00.
        bytes->push_back(static_cast<char>(c & 0xFF));
        bytes->push_back(static_cast<char>(c >> 8));
    }
}

}  // namespace

std::vector<std::u16string> DefaultConfigurationLines(UiLanguage language) {
    std::vector<std::u16string> lines;
    for (const DefaultLine& line : kDefaultLines)
        lines.push_back(line.keyLine ? std::u16string(line.keyLine) : u";" + Utf16Of(TextIn(line.comment, language)));
    return lines;
}

std::string DefaultConfigurationText(UiLanguage language) {
    std::string text = "\xFF\xFE";
    for (const std::u16string& line : DefaultConfigurationLines(language)) AppendUtf16Le(&text, line + u"\r\n");
    return text;
}
