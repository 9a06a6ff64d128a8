// The built DLL as a file: what it exports, which libraries it needs and which
// processor it is for. The editor finds the entry points by their plain names
// and loads the library on machines that have only the system's own DLLs.
#include "tests/product/product_support.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// System libraries present on every supported Windows, Windows 7 included.
// The C++ runtime, libgcc and winpthread must be linked in, not imported; the
// C runtime is msvcrt.dll (the api-ms-win-crt-* set needs the Universal CRT,
// which a bare Windows 7 lacks).
bool IsSystemDll(const std::string& name) {
    static const char* const kSystem[] = {
        "kernel32.dll", "user32.dll", "gdi32.dll",    "shell32.dll",
        "comctl32.dll", "advapi32.dll", "msvcrt.dll", "ole32.dll",
    };
    std::string lower = Lower(name);
    for (const char* system : kSystem)
        if (lower == system) return true;
    return false;
}

std::vector<unsigned char> FileHead(const std::wstring& path, DWORD size) {
    std::vector<unsigned char> bytes(size);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD read = 0;
    if (file == INVALID_HANDLE_VALUE || !ReadFile(file, bytes.data(), size, &read, nullptr)) read = 0;
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

TEST(DllFileTest, ExportsExactlyTheSixEntryPointsByPlainName) {
    std::vector<std::string> names = PeExportNames(BuiltDllPath());
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected = {
        "beNotified", "getFuncsArray", "getName", "isUnicode", "messageProc", "setInfo",
    };
    EXPECT_EQ(names, expected);
}

TEST(DllFileTest, ImportsOnlySystemLibraries) {
    std::vector<std::string> dlls = PeImportedDlls(BuiltDllPath());
    ASSERT_FALSE(dlls.empty());
    for (const std::string& dll : dlls) EXPECT_TRUE(IsSystemDll(dll)) << dll;
}

TEST(DllFileTest, IsBuiltForTheTestProgramsProcessor) {
    std::vector<unsigned char> head = FileHead(BuiltDllPath(), 4096);
    ASSERT_GE(head.size(), 0x40u);
    ASSERT_EQ(head[0], 'M');
    ASSERT_EQ(head[1], 'Z');
    uint32_t pe = head[0x3C] | head[0x3D] << 8 | head[0x3E] << 16 | static_cast<uint32_t>(head[0x3F]) << 24;
    ASSERT_LE(pe + 6u, head.size());
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(&head[pe]), 4), std::string("PE\0\0", 4));
    unsigned machine = head[pe + 4] | head[pe + 5] << 8;
#ifdef _WIN64
    EXPECT_EQ(machine, 0x8664u);   // IMAGE_FILE_MACHINE_AMD64
#else
    EXPECT_EQ(machine, 0x014Cu);   // IMAGE_FILE_MACHINE_I386
#endif
}

}  // namespace
