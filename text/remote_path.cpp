/*
 * Judges whether a path is remote by its spelling, asking for the drive type only when it begins
 * with a drive letter and colon. The path itself is never opened. The query set by
 * UseDriveTypeQuery is shared by all later calls.
 */
#include "text/remote_path.h"

namespace {

DriveTypeQuery driveTypeQuery = nullptr;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// Only `text` is upper-cased, so `prefix` must be written in capitals.
bool StartsWithNoCase(const std::wstring& text, const wchar_t* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        wchar_t a = text[i], b = prefix[i];
        if (a >= L'a' && a <= L'z') a = static_cast<wchar_t>(a - L'a' + L'A');
        if (IsSeparator(a) && IsSeparator(b)) continue;
        if (a != b) return false;
    }
    return true;
}

UINT DriveType(wchar_t letter) {
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    return driveTypeQuery ? driveTypeQuery(root) : GetDriveTypeW(root);
}

}  // namespace

void UseDriveTypeQuery(DriveTypeQuery query) { driveTypeQuery = query; }

bool IsRemotePath(const std::wstring& path) {
    // The long form of a drive path names its drive after the prefix.
    if (StartsWithNoCase(path, L"\\\\?\\") && !StartsWithNoCase(path, L"\\\\?\\UNC\\"))
        return IsRemotePath(path.substr(4));
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return true;
    if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == L':') return DriveType(path[0]) == DRIVE_REMOTE;
    return false;
}
