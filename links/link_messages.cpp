/*
 * Holds the notice texts and fills in their placeholders, composing the text in a string first so
 * that a too small buffer is left empty rather than given a cut notice.
 */
#include "links/link_messages.h"

#include <string>

const wchar_t kLinkNoticeCaption[] = L"提示";
const wchar_t kNotSavedText[] = L"当前文件未保存，请先执行保存操作";
const wchar_t kFileMissingText[] = L"文件 \"%s\" 不存在";
const wchar_t kAskCreateText[] = L"文件 \"%s\" 不存在，是否创建？";
const wchar_t kCreateFailedText[] = L"文件创建失败";
const wchar_t kOpenFailedText[] = L"打开文件 \"%s\" 失败，返回值=%d";
const wchar_t kPathTooLongText[] = L"文件路径过长，无法打开";
const wchar_t kUnsupportedCodePageText[] = L"文件路径解码错误，不支持的代码页";
const wchar_t kPathDecodingText[] = L"文件路径解码错误";

namespace {

std::wstring Decimal(long value) {
    std::string digits = std::to_string(value);
    return std::wstring(digits.begin(), digits.end());
}

}  // namespace

bool FormatLinkNotice(const wchar_t* pattern, const wchar_t* path, long value, wchar_t* out, size_t units) {
    if (!out || units == 0) return false;
    out[0] = L'\0';
    if (!pattern) return false;
    std::wstring text;
    // Only the pattern is scanned, so a "%d" inside the path stays as written; any other "%" is
    // copied unchanged.
    for (const wchar_t* p = pattern; *p; ++p) {
        if (p[0] == L'%' && p[1] == L's') {
            text += path ? path : L"";
            ++p;
        } else if (p[0] == L'%' && p[1] == L'd') {
            text += Decimal(value);
            ++p;
        } else {
            text += *p;
        }
    }
    // The terminator counts: 575 units fit in a buffer of 576, 576 do not.
    if (text.size() + 1 > units) return false;
    text.copy(out, text.size());
    out[text.size()] = L'\0';
    return true;
}
