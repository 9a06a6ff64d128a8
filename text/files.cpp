/*
 * Wraps the Windows file calls for testing, creating and reading files and for normalizing paths.
 * Creating and reading both loop, since one call may move fewer bytes than asked, and both close
 * their handle before returning. A failure leaves no partial result: the new file is deleted, or
 * the read buffer emptied.
 */
#include "text/files.h"

#include "text/remote_path.h"

#include <windows.h>

namespace {

bool WriteWhole(HANDLE file, const char* bytes, size_t size) {
    while (size > 0) {
        // WriteFile takes a 32-bit count, so large data goes in pieces: 300,000,000 bytes become
        // 268,435,456 and then 31,564,544.
        DWORD chunk = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        // A write that succeeds with 0 bytes would otherwise repeat forever.
        if (!WriteFile(file, bytes, chunk, &written, nullptr) || written == 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

}  // namespace

bool PathExists(const wchar_t* path, PathKind kind) {
    if (!path || !*path) return false;
    DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return kind == PathKind::FileOrFolder || !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool PathOrShortcutExists(const std::wstring& path) {
    return PathExists(path.c_str(), PathKind::FileOrFolder) ||
           PathExists((path + L".lnk").c_str(), PathKind::FileOrFolder);
}

bool CreateNewFile(const wchar_t* path, const char* bytes, size_t size, Durability durability) {
    if (!path || !*path) return false;
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // Null `bytes` makes an empty file, whatever `size` says.
    bool written = !bytes || WriteWhole(file, bytes, size);
    if (written && durability == Durability::Flushed) written = FlushFileBuffers(file) != FALSE;
    // Closing must come before the delete below, because the handle's share mode of 0 would refuse
    // it.
    bool closed = CloseHandle(file) != FALSE;
    if (written && closed) return true;
    // Reached only after CREATE_NEW succeeded; a file already at the path took the early return.
    DeleteFileW(path);
    return false;
}

bool ReadSmallFile(const wchar_t* path, size_t limit, std::string* bytes) {
    bytes->clear();
    if (!path || !*path) return false;
    // Full sharing lets the read work while another program has the file open for writing.
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size = {};
    // The limit is checked before the buffer grows, so an oversized file costs no memory.
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart >= 0 && static_cast<ULONGLONG>(size.QuadPart) <= limit;
    if (ok) {
        bytes->resize(static_cast<size_t>(size.QuadPart));
        size_t done = 0;
        while (ok && done < bytes->size()) {
            DWORD read = 0;
            // A read of 0 bytes means the file shrank after its size was taken; that fails instead
            // of looping. An empty file skips the loop and succeeds.
            ok = ReadFile(file, &(*bytes)[done], static_cast<DWORD>(bytes->size() - done), &read, nullptr) && read > 0;
            done += read;
        }
    }
    CloseHandle(file);
    if (!ok) bytes->clear();
    return ok;
}

std::wstring EditorFormOfPath(const std::wstring& path) {
    if (path.empty()) return path;
    DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return path;
    std::wstring full(needed, L'\0');
    DWORD written = GetFullPathNameW(path.c_str(), needed, &full[0], nullptr);
    // The sizing call counts the terminator and the second does not: "C:\a" gives 5, then 4. A
    // result of `needed` or more means the path grew in between.
    if (written == 0 || written >= needed) return path;
    full.resize(written);
    // The long form is asked of the disk: never of a share or a remote drive.
    if (full.find(L'~') == std::wstring::npos || IsRemotePath(full)) return full;
    DWORD longNeeded = GetLongPathNameW(full.c_str(), nullptr, 0);
    // The long form needs the path to exist on disk; without it the full path is the answer.
    if (longNeeded == 0) return full;
    std::wstring longForm(longNeeded, L'\0');
    DWORD longWritten = GetLongPathNameW(full.c_str(), &longForm[0], longNeeded);
    if (longWritten == 0 || longWritten >= longNeeded) return full;
    longForm.resize(longWritten);
    return longForm;
}

// The result points into `path` and lives only as long as it does; a path ending in a separator
// gives an empty name.
const wchar_t* FileNamePart(const wchar_t* path) {
    if (!path) return L"";
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p) {
        if (*p == L'\\' || *p == L'/') name = p + 1;
    }
    return name;
}
