#include "links/link_opener.h"

#include "navigation/pending_jump.h"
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

FileCreatedHandler fileCreatedHandler = nullptr;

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
// The editor refuses a path of one unit less, silently for the plugin.
bool WithinEditorLimit(const std::wstring& path) { return path.size() <= kLongestEditorPathUnits; }

// The current document's folder as the editor reports it, in UTF-8.
std::string CurrentDirectory() {
    wchar_t wide[kEditorPathUnits] = {};
    SendToEditor(NPPM_GETCURRENTDIRECTORY, kEditorPathUnits, reinterpret_cast<LPARAM>(wide));
    wide[kEditorPathUnits - 1] = L'\0';
    return Utf16ToUtf8(wide);
}

bool Resolve(const char* path, std::wstring* resolved, Resolution* resolution) {
    return ResolveLinkTarget(path, CurrentDirectory(), resolved, resolution);
}

// Fills `resolved` (UTF-16), or tells the user why there is nothing to open.
bool ResolveOrTell(const char* path, std::wstring* resolved) {
    Resolution resolution = Resolution::Resolved;
    if (Resolve(path, resolved, &resolution)) return true;
    ShowNotice(resolution == Resolution::NotSaved ? kNotSavedText : kPathTooLongText);
    return false;
}

bool IsFolder(const std::wstring& path) {
    return PathExists(path.c_str(), PathKind::FileOrFolder) && !PathExists(path.c_str(), PathKind::FileOnly);
}

enum class Found { Nothing, File, Folder, ShortcutTwin };

Found FoundAt(const std::wstring& path) { return IsFolder(path) ? Found::Folder : Found::File; }

// The one place where the rule is applied. A folder always goes to the
// shell: the editor would open every file inside it.
bool OpensInsideEditor(const std::wstring& resolved, Found found, OpenRule rule) {
    if (found == Found::Folder) return false;
    if (rule == OpenRule::InsideEditor && found == Found::File) return true;
    return OpensInEditor(Utf16ToUtf8(resolved).c_str(), pluginConfig.openInEditorExtensions);
}

// Ends with `resolved` naming an existing file or folder, falling back to its
// shortcut or, for a link, creating it on request. A history step never
// creates a file: one that went missing just now ends the step silently.
Found FindOrCreate(std::wstring* resolved, OpenRule rule) {
    if (PathExists(resolved->c_str(), PathKind::FileOrFolder)) return FoundAt(*resolved);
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
    // A file the editor would refuse to open is not made first.
    if (OpensInsideEditor(*resolved, Found::File, rule) && !WithinEditorLimit(*resolved)) {
        ShowNotice(kPathTooLongText);
        return Found::Nothing;
    }
    if (ShowPathNotice(kAskCreateText, *resolved, 0, MB_YESNO) == IDYES) {
        if (!CreateNewFile(resolved->c_str())) {
            ShowNotice(kCreateFailedText);
            return Found::Nothing;
        }
        if (fileCreatedHandler) fileCreatedHandler(*resolved);
        // Now that it exists, its long form can be had.
        *resolved = EditorFormOfPath(*resolved);
    }
    return PathExists(resolved->c_str(), PathKind::FileOrFolder) ? FoundAt(*resolved) : Found::Nothing;
}

bool OpenInEditor(const std::wstring& path) {
    return SendToEditor(NPPM_DOOPEN, 0, reinterpret_cast<LPARAM>(path.c_str())) != 0;
}

// When the editor answers 0 it has shown its own box: nothing more is said.
OpenResult OpenInEditorAndPark(const std::wstring& path, const JumpPlace& place) {
    if (!WithinEditorLimit(path)) {
        ShowNotice(kPathTooLongText);
        return OpenResult::Nothing;
    }
    if (!OpenInEditor(path)) return OpenResult::Nothing;
    ParkPendingJump(Utf16ToUtf8(path).c_str(), place);
    return OpenResult::InEditor;
}

// The shell takes no line: a file it refuses and the editor opens instead
// keeps only the target text.
OpenResult HandToShell(const std::wstring& path, const JumpPlace& place) {
    INT_PTR value =
        reinterpret_cast<INT_PTR>(ShellExecuteW(hostHandles.main, L"open", path.c_str(), nullptr, nullptr, SW_SHOW));
    if (value > 32) return OpenResult::ByShell;
    JumpPlace target;
    target.target = place.target;
    if (value == kShellAccessDenied && WithinEditorLimit(path) &&
        OpenInEditorAndPark(path, target) == OpenResult::InEditor)
        return OpenResult::InEditor;
    ShowPathNotice(kOpenFailedText, path, static_cast<long>(value));
    return OpenResult::ByShell;
}

}  // namespace

bool ResolveLinkTarget(const char* path, const std::string& directory, std::wstring* resolved,
                       Resolution* resolution) {
    char joined[kResolvedPathSize];
    // UTF-8 holds no 0x5C inside a character: every one is a backslash.
    *resolution = ResolveLinkPath(path, directory.c_str(), joined, sizeof joined);
    if (*resolution != Resolution::Resolved) return false;
    *resolved = EditorFormOfPath(Utf8ToUtf16(joined));
    if (WithinPathLimit(*resolved)) return true;
    *resolution = Resolution::TooLong;
    return false;
}

void UseFileCreatedHandler(FileCreatedHandler handler) { fileCreatedHandler = handler; }

bool LinkPathNamesSomething(const char* path) {
    std::wstring resolved;
    Resolution resolution = Resolution::Resolved;
    return Resolve(path, &resolved, &resolution) && PathOrShortcutExists(resolved);
}

OpenResult OpenLinkTarget(const char* path, const JumpPlace& place, OpenRule rule) {
    std::wstring resolved;
    if (!ResolveOrTell(path, &resolved)) return OpenResult::Nothing;
    Found found = FindOrCreate(&resolved, rule);
    if (found == Found::Nothing) return OpenResult::Nothing;
    if (OpensInsideEditor(resolved, found, rule)) return OpenInEditorAndPark(resolved, place);
    return HandToShell(resolved, place);
}
