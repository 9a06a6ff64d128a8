/*
 * Prints the demonstration's lines as UTF-8 and installs a separate plugin copy for each named
 * step.
 */
#include "demo/demo_kit.h"

#include <stdio.h>

#include <string>

void Say(const std::string& utf8) {
    fwrite(utf8.data(), 1, utf8.size(), stdout);
    fputc('\n', stdout);
    // Flushed per line, so what was said is already out if a later step crashes.
    fflush(stdout);
}

void Say(const std::wstring& text) { Say(dbl::WideToUtf8(text)); }

std::wstring LoadDemoPlugin(const DemoContext& context, dbl::EditorDouble& editor, const std::wstring& name,
                            const std::string& ini) {
    std::wstring folder = context.root + L"\\" + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring dll = dbl::InstallPlugin(context.dllPath, folder, ini);
    // Loading is tried only when the installation returned a path.
    if (!dll.empty() && editor.loadDll(dll)) return dll;
    Say(L"could not load " + dll);
    return std::wstring();
}
