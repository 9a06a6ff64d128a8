#include "links/link_opener.h"

#include "bookmarks/pending_jump.h"
#include "config/config.h"
#include "links/link_messages.h"
#include "links/link_path.h"
#include "plugin/host.h"
#include "text/encoding.h"
#include "text/files.h"

#include <shellapi.h>

#include <string>

namespace {

const size_t kDirectoryUnits = 512;
const INT_PTR kShellAccessDenied = 5;

int ShowNotice(const wchar_t* text, UINT buttons = MB_OK) {
    return MessageBoxW(hostHandles.main, text, kLinkNoticeCaption, buttons);
}

int ShowPathNotice(const wchar_t* pattern, const char* path, long value = 0, UINT buttons = MB_OK) {
    wchar_t text[kLinkNoticeUnits];
    // A resolved path always fits; should a text not, say so rather than cut it.
    if (!FormatLinkNotice(pattern, AnsiToUtf16(path).c_str(), value, text, kLinkNoticeUnits))
        return ShowNotice(kPathTooLongText);
    return ShowNotice(text, buttons);
}

bool PathExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// The current document's folder in the ANSI code page; false when its ANSI
// form does not fit the field.
bool CurrentDirectory(char (&directory)[kResolvedPathSize]) {
    wchar_t wide[kDirectoryUnits] = {};
    SendToEditor(NPPM_GETCURRENTDIRECTORY, kDirectoryUnits, reinterpret_cast<LPARAM>(wide));
    wide[kDirectoryUnits - 1] = L'\0';
    return Utf16ToAnsiBounded(wide, directory, sizeof directory);
}

// Fills `resolved`, or tells the user why there is nothing to open.
bool ResolveOrTell(const char* path, char (&resolved)[kResolvedPathSize]) {
    char directory[kResolvedPathSize];
    if (!CurrentDirectory(directory) && !IsAbsoluteLinkPath(path)) {
        ShowNotice(kPathTooLongText);
        return false;
    }
    switch (ResolveLinkPath(path, directory, IsAnsiLeadByte, resolved, sizeof resolved)) {
    case Resolution::Resolved: return true;
    case Resolution::NotSaved: ShowNotice(kNotSavedText); return false;
    case Resolution::TooLong: ShowNotice(kPathTooLongText); return false;
    }
    return false;
}

enum class Found { Nothing, File, ShortcutTwin };

// Ends with `resolved` naming an existing file or folder, falling back to its
// shortcut or creating it on request.
Found FindOrCreate(char (&resolved)[kResolvedPathSize]) {
    if (PathExists(resolved)) return Found::File;
    std::string shortcut = std::string(resolved) + ".lnk";
    if (PathExists(shortcut.c_str())) {
        if (AppendToPath(resolved, sizeof resolved, ".lnk")) return Found::ShortcutTwin;
        ShowNotice(kPathTooLongText);
        return Found::Nothing;
    }
    if (!PathExists(FolderOfPath(resolved, IsAnsiLeadByte).c_str())) {
        ShowPathNotice(kFileMissingText, resolved);
        return Found::Nothing;
    }
    if (ShowPathNotice(kAskCreateText, resolved, 0, MB_YESNO) == IDYES && !CreateNewFile(resolved)) {
        ShowNotice(kCreateFailedText);
        return Found::Nothing;
    }
    return PathExists(resolved) ? Found::File : Found::Nothing;
}

// The one place where the rule is applied.
bool OpensInsideEditor(const char* resolved, Found found, OpenRule rule) {
    if (rule == OpenRule::InsideEditor && found == Found::File) return true;
    return OpensInEditor(resolved, pluginConfig.openInEditorExtensions);
}

bool OpenInEditor(const char* path) {
    std::wstring wide = AnsiToUtf16(path);
    return SendToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(wide.c_str())) != 0;
}

int OpenInEditorAndPark(const char* path, const char* target) {
    if (!OpenInEditor(path)) return 0;
    ParkPendingJump(path, target);
    return 1;
}

int HandToShell(const char* path, const char* target) {
    INT_PTR value = reinterpret_cast<INT_PTR>(ShellExecuteA(hostHandles.main, "open", path, nullptr, nullptr, SW_SHOW));
    if (value > 32) return 2;
    if (value == kShellAccessDenied && OpenInEditorAndPark(path, target) == 1) return 1;
    ShowPathNotice(kOpenFailedText, path, static_cast<long>(value));
    return 2;
}

}  // namespace

int OpenLinkTarget(HWND, const char* path, const char* target, const char*, OpenRule rule) {
    if (!target) target = "";
    char resolved[kResolvedPathSize];
    if (!ResolveOrTell(path, resolved)) return 0;
    Found found = FindOrCreate(resolved);
    if (found == Found::Nothing) return 0;
    if (OpensInsideEditor(resolved, found, rule)) return OpenInEditorAndPark(resolved, target);
    return HandToShell(resolved, target);
}
