// Names as a view's code page writes them, character by character.
#pragma once

#include "writing/link_forms.h"

#include <string>

// Each character of `name` with its UTF-8 bytes and its bytes in `codePage`
// (as ReadableCodePage gives it), empty where the code page lacks it.
NameText NameTextIn(const std::wstring& name, unsigned codePage);
