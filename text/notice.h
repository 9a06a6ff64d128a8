// The plugin's boxes: UTF-16 message boxes in the plugin's language, with
// the caption of its notices.
#pragma once

#include "text/ui_text.h"

#include <windows.h>

int ShowNotice(HWND owner, TextId text, UINT buttons = MB_OK);
// A text made from one of the table's (a path put into it).
int ShowNoticeText(HWND owner, const wchar_t* text, UINT buttons = MB_OK);
