// Small helpers for tests: text conversion and files.
#include "tests/double/editor_double.h"

namespace dbl {

std::wstring Utf8ToWide(const std::string& s) {
    // MultiByteToWideChar treats a length of zero as an error, so an empty text is answered here.
    if (s.empty()) return std::wstring();
    // The first call measures and the second converts. Passing the length instead of -1 keeps
    // embedded nulls and leaves the terminator out of the count.
    int units = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &wide[0], units);
    return wide;
}

std::string WideToUtf8(const std::wstring& s) {
    if (s.empty()) return std::string();
    // For CP_UTF8 the last two arguments have to be null, or the call fails.
    int bytes = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &narrow[0], bytes, nullptr, nullptr);
    return narrow;
}

std::string WideToAnsi(const std::wstring& s) {
    int bytes = WideCharToMultiByte(CP_ACP, 0, s.c_str(), -1, nullptr, 0, nullptr, nullptr);
    // With a length of -1 the count includes the terminator: "abc" measures 4 and the string gets
    // 3. A count of 1 (empty text) or 0 (failure) gives an empty string. The text ends at its
    // first embedded null.
    std::string ansi(bytes > 0 ? static_cast<size_t>(bytes - 1) : 0, '\0');
    if (bytes > 1) WideCharToMultiByte(CP_ACP, 0, s.c_str(), -1, &ansi[0], bytes, nullptr, nullptr);
    return ansi;
}

std::wstring AnsiToWide(const std::string& s) {
    int units = MultiByteToWideChar(CP_ACP, 0, s.c_str(), -1, nullptr, 0);
    std::wstring wide(units > 0 ? static_cast<size_t>(units - 1) : 0, L'\0');
    if (units > 1) MultiByteToWideChar(CP_ACP, 0, s.c_str(), -1, &wide[0], units);
    return wide;
}

namespace {

std::wstring TempRoot() {
    wchar_t buffer[MAX_PATH + 1] = {};
    DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    // GetTempPathW ends the path with a backslash. It is stripped below because TempDir adds its
    // own.
    std::wstring root(buffer, length);
    while (!root.empty() && root.back() == L'\\') root.pop_back();
    return root;
}

void RemoveTree(const std::wstring& dir) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((dir + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            // Without this the walk would descend into the folder itself and its parent.
            // `continue` jumps to the loop's condition, so the search still moves on.
            if (name == L"." || name == L"..") continue;
            std::wstring path = dir + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else {
                // DeleteFileW refuses a read-only file, so the attribute is cleared first.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        // The search holds the folder open and must be closed before the folder can be removed.
        // RemoveDirectoryW also needs it empty, which is why the contents go first.
        FindClose(search);
    }
    RemoveDirectoryW(dir.c_str());
}

}  // namespace

// A folder of its own for each call: "<temp>\qs-<name>-<process>-<n>", made empty.
std::wstring TempDir(const std::wstring& name) {
    static unsigned serial = 0;
    std::wstring dir = TempRoot() + L"\\qs-" + name + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                       std::to_wstring(++serial);
    // Process ids are reused, so a folder of the same name may remain from an earlier run.
    RemoveTree(dir);
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that cannot be created is passed over silently; the caller gets no sign of it.
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    if (!bytes.empty()) WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::string ReadFileBytes(const std::wstring& path) {
    // Sharing for writing lets this read a file that another handle still has open for writing.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that cannot be opened gives the same answer as an empty one; FileExists can tell a
    // missing file apart.
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes;
    char chunk[65536];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
    CloseHandle(file);
    return bytes;
}

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

HWND MessageOnlyWindow(HINSTANCE owner, const wchar_t* className) {
    // Message-only windows are found under HWND_MESSAGE, and passing the last window found
    // continues the search after it.
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, className, nullptr); window;
         window = FindWindowExW(HWND_MESSAGE, window, className, nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        // Another process, or another module in this one, may use the same class name, so both
        // must match.
        if (process == GetCurrentProcessId() &&
            reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)) == owner)
            return window;
    }
    return nullptr;
}

std::wstring WinePathOf(const std::wstring& path) {
    // Wine maps drive Z: to the Unix root by default: "/tmp/a" becomes "Z:\tmp\a", while "a/b"
    // becomes "a\b".
    std::wstring windows = !path.empty() && path[0] == L'/' ? L"Z:" + path : path;
    for (wchar_t& c : windows)
        if (c == L'/') c = L'\\';
    return windows;
}

std::wstring InstallPlugin(const std::wstring& dll, const std::wstring& root, const std::string& ini) {
    std::wstring folder = root + L"\\plugins";
    // CreateDirectoryW makes one level at a time. Its result is ignored because the folder may
    // exist already; if it could not be made, the copy below fails and the answer is empty.
    CreateDirectoryW(folder.c_str(), nullptr);
    folder += L"\\Quillstone";
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring copy = folder + L"\\Quillstone.dll";
    if (!CopyFileW(dll.c_str(), copy.c_str(), FALSE)) return std::wstring();
    if (!ini.empty()) WriteFileBytes(IniBeside(copy), ini);
    return copy;
}

// "C:\p\x.dll" gives "C:\p\x.ini".
std::wstring IniBeside(const std::wstring& dll) { return dll.substr(0, dll.rfind(L'.')) + L".ini"; }

}  // namespace dbl
