#pragma once

#include <string>

extern const wchar_t kAboutText[];
// The line on writing links, which follows kAboutText.
extern const wchar_t kAboutWritingLinksLine[];

// The whole text the box shows.
std::wstring AboutText();

// Command 7: the About box.
void ShowAbout();
