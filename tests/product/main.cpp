// The product tests' main: gtest's own flags, then
//   --dll=<path of the built Quillstone.dll>   (a Unix path is accepted)
#include "tests/double/editor_double.h"
#include "tests/product/product_support.h"

#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

bool TakeOption(const std::wstring& arg, const wchar_t* name, std::wstring& value) {
    std::wstring prefix = name;
    if (arg.compare(0, prefix.size(), prefix) != 0) return false;
    value = arg.substr(prefix.size());
    return true;
}

// The options as wide strings: a path outside the ANSI code page survives.
void ReadOptions() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args) return;
    for (int i = 1; i < count; ++i) {
        std::wstring value;
        if (TakeOption(args[i], L"--dll=", value)) SetBuiltDllPath(dbl::WinePathOf(value));
    }
    LocalFree(args);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ReadOptions();
    if (BuiltDllPath().empty()) {
        fprintf(stderr, "usage: product_tests --dll=<path of Quillstone.dll> [gtest flags]\n");
        return 2;
    }
    if (!dbl::FileExists(BuiltDllPath())) {
        fprintf(stderr, "product_tests: no file %s\n", dbl::WideToUtf8(BuiltDllPath()).c_str());
        return 2;
    }
    return RUN_ALL_TESTS();
}
