#include "links/link_opener.h"

#include "navigation/pending_jump.h"
#include "config/config.h"
#include "links/link_messages.h"
#include "links/link_path.h"
#include "host/host.h"
#include "text/encoding.h"
#include "text/files.h"
#include "text/notice.h"
#include "text/path_text.h"
#include "text/remote_path.h"

#include <shellapi.h>

#include <string>

namespace {

const INT_PTR kShellAccessDenied = 5;

FileCreatedHandler fileCreatedHandler = nullptr;

int ShowNotice(TextId text, UINT buttons = MB_OK) { return ::ShowNotice(hostHandles.main, text, buttons); }

int ShowPathNotice(TextId pattern, const std::wstring& path, long value = 0, UINT buttons = MB_OK) {
    wchar_t text[kLinkNoticeUnits];
    // A resolved path always fits; should a text not, say so rather than cut it.
    if (!FormatLinkNotice(Text(pattern), path.c_str(), value, text, kLinkNoticeUnits))
        return ShowNotice(TextId::PathTooLong);
    return ShowNoticeText(hostHandles.main, text, buttons);
}

// Beyond this the file functions of the system fail (or, under some
// systems, reach another file), so such a path is refused before any of them.
bool WithinPathLimit(const std::wstring& path) { return path.size() <= kLongestPathUnits; }
// The editor refuses a path of one unit less, silently for the plugin.
bool WithinEditorLimit(const std::wstring& path) { return path.size() <= kLongestEditorPathUnits; }

bool Resolve(const char* path, std::wstring* resolved, Resolution* resolution) {
    return ResolveLinkTarget(path, CurrentDocumentFolder(), resolved, resolution);
}

// Fills `resolved` (UTF-16), or tells the user why there is nothing to open.
bool ResolveOrTell(const char* path, std::wstring* resolved) {
    Resolution resolution = Resolution::Resolved;
    if (Resolve(path, resolved, &resolution)) return true;
    ShowNotice(resolution == Resolution::NotSaved ? TextId::NotSaved : TextId::PathTooLong);
    return false;
}

bool IsFolder(const std::wstring& path) {
    return PathExists(path.c_str(), PathKind::FileOrFolder) && !PathExists(path.c_str(), PathKind::FileOnly);
}

enum class Found { Nothing, File, Folder, ShortcutTwin };

Found FoundAt(const std::wstring& path) { return IsFolder(path) ? Found::Folder : Found::File; }

// A line, a column or a target means something only in the editor: the
// shell's program would drop it.
bool NamesAPlace(const JumpPlace& place) {
    return (place.target && place.target[0] != '\0') || place.line.line > 0 || place.position >= 0;
}

// The one place where the rule is applied. A folder always goes to the
// shell: the editor would open every file inside it. A shortcut twin goes by
// the list, so to the shell, which follows it.
bool OpensInsideEditor(const std::wstring& resolved, Found found, OpenRule rule, const JumpPlace& place) {
    if (found == Found::Folder) return false;
    if (found == Found::File && (rule == OpenRule::InsideEditor || NamesAPlace(place))) return true;
    return OpensInEditor(Utf16ToUtf8(resolved).c_str(), pluginConfig.openInEditorExtensions);
}

// Ends with `resolved` naming an existing file or folder, falling back to its
// shortcut or, for a link, creating it on request. A history step takes a
// file only: one that went missing just now ends the step silently.
Found FindOrCreate(std::wstring* resolved, OpenRule rule, const JumpPlace& place) {
    // A share or a remote drive may be disconnected, and a test would hold
    // the editor for seconds: such a path is taken as a file that is there,
    // and the editor or the shell finds out.
    if (IsRemotePath(*resolved)) return Found::File;
    if (rule == OpenRule::InsideEditor)
        return PathExists(resolved->c_str(), PathKind::FileOnly) ? Found::File : Found::Nothing;
    if (PathExists(resolved->c_str(), PathKind::FileOrFolder)) return FoundAt(*resolved);
    std::wstring shortcut = *resolved + L".lnk";
    if (PathExists(shortcut.c_str(), PathKind::FileOrFolder)) {
        if (WithinPathLimit(shortcut)) {
            *resolved = shortcut;
            return Found::ShortcutTwin;
        }
        ShowNotice(TextId::PathTooLong);
        return Found::Nothing;
    }
    std::string folder = FolderOfPath(Utf16ToUtf8(*resolved).c_str());
    if (!PathExists(Utf8ToUtf16(folder.c_str()).c_str(), PathKind::FileOrFolder)) {
        ShowPathNotice(TextId::FileMissing, *resolved);
        return Found::Nothing;
    }
    // A file the editor would refuse to open is not made first.
    if (OpensInsideEditor(*resolved, Found::File, rule, place) && !WithinEditorLimit(*resolved)) {
        ShowNotice(TextId::PathTooLong);
        return Found::Nothing;
    }
    if (ShowPathNotice(TextId::AskCreateFile, *resolved, 0, MB_YESNO) == IDYES) {
        if (!CreateNewFile(resolved->c_str())) {
            ShowNotice(TextId::CreateFileFailed);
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
        ShowNotice(TextId::PathTooLong);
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
    ShowPathNotice(TextId::OpenFileFailed, path, static_cast<long>(value));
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

std::string CurrentDocumentFolder() {
    wchar_t wide[kEditorPathUnits] = {};
    SendToEditor(NPPM_GETCURRENTDIRECTORY, kEditorPathUnits, reinterpret_cast<LPARAM>(wide));
    wide[kEditorPathUnits - 1] = L'\0';
    return Utf16ToUtf8(wide);
}

bool ResolveLinkPathQuietly(const char* path, std::wstring* resolved) {
    Resolution resolution = Resolution::Resolved;
    return Resolve(path, resolved, &resolution);
}

bool LinkPathIsRemote(const char* path, const std::string& directory) {
    std::wstring resolved;
    Resolution resolution = Resolution::Resolved;
    return ResolveLinkTarget(path, directory, &resolved, &resolution) && IsRemotePath(resolved);
}

bool LinkPathNamesSomething(const char* path, const std::string& directory) {
    std::wstring resolved;
    Resolution resolution = Resolution::Resolved;
    return ResolveLinkTarget(path, directory, &resolved, &resolution) && PathOrShortcutExists(resolved);
}

OpenResult OpenLinkTarget(const char* path, const JumpPlace& place, OpenRule rule) {
    std::wstring resolved;
    if (!ResolveOrTell(path, &resolved)) return OpenResult::Nothing;
    Found found = FindOrCreate(&resolved, rule, place);
    if (found == Found::Nothing) return OpenResult::Nothing;
    if (OpensInsideEditor(resolved, found, rule, place)) return OpenInEditorAndPark(resolved, place);
    return HandToShell(resolved, place);
}
