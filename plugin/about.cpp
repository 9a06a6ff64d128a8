#include "plugin/about.h"

#include "text/ui_text.h"

#include <windows.h>

void ShowAbout() { MessageBoxW(nullptr, Text(TextId::AboutText), Text(TextId::AboutCaption), MB_OK); }
