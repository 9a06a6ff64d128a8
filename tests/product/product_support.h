// What the product tests know about the built plugin: where it is, how to
// install a fresh copy of it, and what its PE file says.
#pragma once

#include "tests/double/editor_double.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The built Quillstone.dll, from --dll=<path> (a Unix path is turned into a
// Wine "Z:\..." path).
const std::wstring& BuiltDllPath();
void SetBuiltDllPath(const std::wstring& path);

// Copies the built DLL to root\plugins\Quillstone\Quillstone.dll and returns
// that path. A fresh root per test gives each test its own plugin instance
// and its own INI beside it.
// With `ini` written beside it as its configuration file unless empty.
std::wstring InstallPluginCopy(const std::wstring& root, const std::string& ini = std::string());

// The names a PE file exports by name, in the order of its name table, and the
// DLLs it imports (the import table, then the delay-load table), as written
// in the file. Empty when the file cannot be read or is no PE image.
std::vector<std::string> PeExportNames(const std::wstring& path);
std::vector<std::string> PeImportedDlls(const std::wstring& path);

// The message-only window on which the loaded copy sets its timers; null
// when it has none.
HWND PluginTimerWindow(const dbl::EditorDouble& editor);
// Stops timer `id` of the loaded copy and tells whether it was running. A
// copy without its timer window fails the test.
bool StopPluginTimer(const dbl::EditorDouble& editor, UINT_PTR id);


// A double with a fresh copy of the plugin whose configuration opens .txt and
// .py files in the editor (written out, as a new configuration file has it),
// and an empty work folder for the test's documents.
class TextFilesProductTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Exactly one box so far: a notice of the link opener, owned by the
    // editor's main window.
    void ExpectOneBox(const std::wstring& text, UINT buttons);
    dbl::EditorDouble editor_;
    std::wstring root_, work_;
};
