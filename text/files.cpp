#include "text/files.h"

#include <windows.h>

bool PathExists(const wchar_t* path, PathKind kind) {
    if (!path || !*path) return false;
    DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return kind == PathKind::FileOrFolder || !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateNewFile(const wchar_t* path, const void* bytes, size_t size) {
    if (!path || !*path) return false;
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool written = true;
    const char* next = static_cast<const char*>(bytes);
    while (written && next && size > 0) {
        DWORD chunk = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
        DWORD done = 0;
        written = WriteFile(file, next, chunk, &done, nullptr) && done == chunk;
        next += chunk;
        size -= chunk;
    }
    return CloseHandle(file) && written;
}

const wchar_t* FileNamePart(const wchar_t* path) {
    if (!path) return L"";
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p) {
        if (*p == L'\\' || *p == L'/') name = p + 1;
    }
    return name;
}
