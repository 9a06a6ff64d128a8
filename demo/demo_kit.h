// What every step of the demonstration uses: where it runs, how it speaks,
// and a fresh copy of the plugin in the editor double.
#pragma once

#include "tests/double/editor_double.h"

#include <string>

struct DemoContext {
    std::wstring dllPath;   // the built DLL
    std::wstring root;      // a fresh folder for this run
};

void Say(const std::string& utf8);
void Say(const std::wstring& text);
// A fresh copy of the DLL under root\<name>\plugins\Quillstone, with `ini`
// beside it (none when empty), loaded into `editor`; says so when it cannot.
// Returns the copy's path, empty on failure.
std::wstring LoadDemoPlugin(const DemoContext& context, dbl::EditorDouble& editor, const std::wstring& name,
                            const std::string& ini);
