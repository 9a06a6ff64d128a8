#include "config/config_rules.h"

#include <limits.h>
#include <string.h>

bool MakeIniPath(const char* modulePath, char* out, size_t size) {
    if (!out || size == 0) return false;
    memset(out, 0, size);
    if (!modulePath || !*modulePath) return false;
    size_t length = strlen(modulePath);
    // Only a dot in the file name ends the name: a dot in a folder name does not.
    size_t cut = length;
    for (size_t i = length; i > 0; --i) {
        char c = modulePath[i - 1];
        if (c == '\\' || c == '/') break;
        if (c == '.') {
            cut = i - 1;
            break;
        }
    }
    static const char kExtension[] = ".ini";
    if (cut + sizeof(kExtension) > size) return false;
    memcpy(out, modulePath, cut);
    memcpy(out + cut, kExtension, sizeof(kExtension));
    return true;
}

int32_t AutosaveIntervalFromSeconds(int32_t seconds) {
    if (seconds <= 0) return 0;
    const int32_t kLargestSeconds = INT32_MAX / 1000;
    if (seconds > kLargestSeconds) seconds = kLargestSeconds;
    return seconds * 1000;
}

int32_t LanguageDelayFromValue(int32_t value) { return value < 100 ? 100 : value; }

const char16_t* const kDefaultConfigurationLines[kDefaultConfigurationLineCount] = {
    u"[cfg]",
    u"doclink_line_mark_style=0",
    u"url_line_mark_style=4",
    u";标记有超链接的行，mark_style的有效值为0~31，否则不标记，建议值 0,4,23,24,26,27",
    u"open_with_npp=\".txt.py.\"",
    u";指示什么样的后缀名用npp自身打开，注意字符串最终以 . 结束（否则用默认方式打开）",
    u"hide_fold_line=1",
    u";是否隐藏折叠线，0代表显示折叠线，非0代表隐藏折叠线，默认值为1",
    u"enable_autosave=0",
    u";0代表关闭保存，非0代表启用自动保存，只有已存在的文件才会自动保存",
    u"autosave_seconds=10",
    u";自动保存间隔秒数，小于等于0时，将不会自动保存",
    u"auto_refresh_mark_view=1",
    u";控制文档打开或标签切换时，自动更新书签列表窗口,非0代表允许，默认值为1",
    u"set_lang_delay=100",
    u";控制当txt文件打开多少毫秒后设置语言，该项用以提高文件格式识别的准确性",
    u"default_language=",
    u";用以设置后缀名为.txt文件的默认解释语言，为空时不设置，每次启动程序时生效，支持的语言有：",
    u";C、CPP、JAVA、HTML、XML、JS、PHP、ASP、CSS、PASCAL、PYTHON、PERL、OBJC、ASCII、TEXT",
    u";RC、MAKEFILE、INI、SQL、VB、BATCH、CS、LUA、TEX、FORTRAN、SH、FLASH、NSIS、TCL、LISP",
    u";SCHEME、ASM、DIFF、PROPS、PS、RUBY、SMALLTALK、VHDL、CAML、KIX、ADA、VERILOG、AU3",
    u";MATLAB、HASKELL、INNO、CMAKE、YAML、EXTERNAL、EXTERNAL_LIMIT、USER、USER_LIMIT",
    // After default_language's comment block, so that each key keeps its comment below it.
    u"remember_history=1",
    u";是否在重启后保留跳转历史，0代表不保留，非0代表保留，默认值为1",
    u"broken_link_mark_style=1",
    u";标记文件链接指向的文件不存在的行，有效值为0~31（默认值1为圆角矩形，红色背景），否则这样的行仍用文件链接的标记",
};

namespace {

void AppendUtf16Le(std::string* bytes, const char16_t* text) {
    for (const char16_t* p = text; *p; ++p) {
        bytes->push_back(static_cast<char>(*p & 0xFF));
        bytes->push_back(static_cast<char>(*p >> 8));
    }
}

}  // namespace

std::string DefaultConfigurationText() {
    std::string text = "\xFF\xFE";
    for (const char16_t* line : kDefaultConfigurationLines) {
        AppendUtf16Le(&text, line);
        AppendUtf16Le(&text, u"\r\n");
    }
    return text;
}
