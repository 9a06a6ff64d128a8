#pragma once

extern const wchar_t kAboutText[];

// Command 7: the About box.
void ShowAbout();
