/*
 * Shows message boxes with their caption in the current language, looking up texts by id where
 * needed.
 */
#include "text/notice.h"

int ShowNotice(HWND owner, TextId text, UINT buttons) { return ShowNoticeText(owner, Text(text), buttons); }

int ShowNoticeText(HWND owner, const wchar_t* text, UINT buttons) {
    return MessageBoxW(owner, text, Text(TextId::NoticeCaption), buttons);
}
