#include "links/link_opener.h"

#include "bookmarks/pending_jump.h"
#include "config/config.h"
#include "links/link_messages.h"
#include "links/link_path.h"
#include "host/host.h"
#include "text/encoding.h"
#include "text/files.h"
#include "text/path_text.h"

#include <shellapi.h>

#include <string>

namespace {

const INT_PTR kShellAccessDenied = 5;

int ShowNotice(const wchar_t* text, UINT buttons = MB_OK) {
    return MessageBoxW(hostHandles.main, text, kLinkNoticeCaption, buttons);
}

int ShowPathNotice(const wchar_t* pattern, const std::wstring& path, long value = 0, UINT buttons = MB_OK) {
    wchar_t text[kLinkNoticeUnits];
    // A resolved path always fits; should a text not, say so rather than cut it.
    if (!FormatLinkNotice(pattern, path.c_str(), value, text, kLinkNoticeUnits))
        return ShowNotice(kPathTooLongText);
    return ShowNotice(text, buttons);
}

// Beyond this the file functions of the system fail (or, under some
// systems, reach another file), so such a path is refused before any of them.
bool WithinPathLimit(const std::wstring& path) { return path.size() <= kLongestPathUnits; }

// The current document's folder as the editor reports it, in UTF-8.
std::string CurrentDirectory() {
    wchar_t wide[kEditorPathUnits] = {};
    SendToEditor(NPPM_GETCURRENTDIRECTORY, kEditorPathUnits, reinterpret_cast<LPARAM>(wide));
    wide[kEditorPathUnits - 1] = L'\0';
    return Utf16ToUtf8(wide);
}

// Fills `resolved` (UTF-16), or tells the user why there is nothing to open.
bool ResolveOrTell(const char* path, std::wstring* resolved) {
    char joined[kResolvedPathSize];
    // UTF-8 holds no 0x5C inside a character: every one is a backslash.
    switch (ResolveLinkPath(path, CurrentDirectory().c_str(), joined, sizeof joined)) {
    case Resolution::Resolved: break;
    case Resolution::NotSaved: ShowNotice(kNotSavedText); return false;
    case Resolution::TooLong: ShowNotice(kPathTooLongText); return false;
    }
    *resolved = Utf8ToUtf16(joined);
    if (WithinPathLimit(*resolved)) return true;
    ShowNotice(kPathTooLongText);
    return false;
}

enum class Found { Nothing, File, ShortcutTwin };

// Ends with `resolved` naming an existing file or folder, falling back to its
// shortcut or, for a link, creating it on request. A history step never
// creates a file: one that went missing just now ends the step silently.
Found FindOrCreate(std::wstring* resolved, OpenRule rule) {
    if (PathExists(resolved->c_str(), PathKind::FileOrFolder)) return Found::File;
    std::wstring shortcut = *resolved + L".lnk";
    if (PathExists(shortcut.c_str(), PathKind::FileOrFolder)) {
        if (WithinPathLimit(shortcut)) {
            *resolved = shortcut;
            return Found::ShortcutTwin;
        }
        ShowNotice(kPathTooLongText);
        return Found::Nothing;
    }
    if (rule == OpenRule::InsideEditor) return Found::Nothing;
    std::string folder = FolderOfPath(Utf16ToUtf8(*resolved).c_str());
    if (!PathExists(Utf8ToUtf16(folder.c_str()).c_str(), PathKind::FileOrFolder)) {
        ShowPathNotice(kFileMissingText, *resolved);
        return Found::Nothing;
    }
    if (ShowPathNotice(kAskCreateText, *resolved, 0, MB_YESNO) == IDYES && !CreateNewFile(resolved->c_str())) {
        ShowNotice(kCreateFailedText);
        return Found::Nothing;
    }
    return PathExists(resolved->c_str(), PathKind::FileOrFolder) ? Found::File : Found::Nothing;
}

// The one place where the rule is applied.
bool OpensInsideEditor(const std::wstring& resolved, Found found, OpenRule rule) {
    if (rule == OpenRule::InsideEditor && found == Found::File) return true;
    return OpensInEditor(Utf16ToUtf8(resolved).c_str(), pluginConfig.openInEditorExtensions);
}

bool OpenInEditor(const std::wstring& path) {
    return SendToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(path.c_str())) != 0;
}

int OpenInEditorAndPark(const std::wstring& path, const char* target) {
    if (!OpenInEditor(path)) return 0;
    ParkPendingJump(Utf16ToUtf8(path).c_str(), target);
    return 1;
}

int HandToShell(const std::wstring& path, const char* target) {
    INT_PTR value =
        reinterpret_cast<INT_PTR>(ShellExecuteW(hostHandles.main, L"open", path.c_str(), nullptr, nullptr, SW_SHOW));
    if (value > 32) return 2;
    if (value == kShellAccessDenied && OpenInEditorAndPark(path, target) == 1) return 1;
    ShowPathNotice(kOpenFailedText, path, static_cast<long>(value));
    return 2;
}

}  // namespace

int OpenLinkTarget(HWND, const char* path, const char* target, const char*, OpenRule rule) {
    if (!target) target = "";
    std::wstring resolved;
    if (!ResolveOrTell(path, &resolved)) return 0;
    Found found = FindOrCreate(&resolved, rule);
    if (found == Found::Nothing) return 0;
    if (OpensInsideEditor(resolved, found, rule)) return OpenInEditorAndPark(resolved, target);
    return HandToShell(resolved, target);
}
