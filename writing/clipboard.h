// The clipboard's text, as CF_UNICODETEXT.
#pragma once

#include <windows.h>

#include <string>

// False when the clipboard cannot be opened or holds no text.
bool ReadClipboardText(HWND owner, std::wstring* text);
// Replaces the clipboard's contents by `text`; false when that failed.
bool WriteClipboardText(HWND owner, const std::wstring& text);
