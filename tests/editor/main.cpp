// The real-editor suite: Notepad++ itself, started once per scenario with the
// built plugin and the probe. scripts/editor-run.sh unpacks the tree and
// hands its folders over:
//   editor_tests.exe --pristine=DIR --work=DIR --dll=FILE --probe=FILE --recorder=FILE
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/editor/editor_session.h"

namespace {

// The shell's programs for .txt files and for the file protocol are the
// stand-in, which logs what it was handed: a link the shell opened shows up
// in editor::ShellLog(). Wine's shell reads the classes root itself.
class ShellStandIn : public testing::Environment {
public:
    void SetUp() override {
        std::wstring command = L"\"" + editor::Paths().recorder + L"\" \"" + editor::ShellLog() + L"\" \"%1\"";
        Set(L".txt", L"", L"Quillstone.EditorTest.txt");
        Set(L"Quillstone.EditorTest.txt\\shell\\open\\command", L"", command);
        Set(L"file", L"", L"URL:File Protocol");
        Set(L"file", L"URL Protocol", L"");
        Set(L"file\\shell\\open\\command", L"", command);
    }

private:
    static void Set(const std::wstring& key, const std::wstring& name, const std::wstring& value) {
        HKEY handle = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                                 nullptr, &handle, nullptr));
        RegSetValueExW(handle, name.empty() ? nullptr : name.c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(handle);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!editor::ParseRunPaths(argc, argv)) return 2;
    testing::AddGlobalTestEnvironment(new ShellStandIn);
    return RUN_ALL_TESTS();
}
