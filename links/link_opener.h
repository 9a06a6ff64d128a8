// The one routine that opens a file for a link or a history step.
#pragma once

#include "links/link_path.h"
#include "navigation/pending_jump.h"

#include <string>

// What decides between opening a file inside the editor and handing it to
// the shell.
enum class OpenRule {
    // File links: the extensions listed in open_with_npp open inside the
    // editor, and so does every file a link names a line or a target of.
    ByExtensionList,
    // History steps: every recorded file was a document of the editor, so it
    // opens there again, whatever its extension. A step only returns to a
    // place in a document: a file that is gone opens nothing, whatever
    // shortcut twin or folder stands in its place, and is never offered for
    // creation.
    InsideEditor,
};

enum class OpenResult {
    Nothing,    // nothing opened (and, where it was worth saying, said why)
    InEditor,   // opened in the editor, the place parked for the pending jump
    ByShell,    // handed to the shell, which takes no place
};

// `path` is UTF-8. The path is put in the editor's own form before it is
// tested, offered for creation, opened or parked.
OpenResult OpenLinkTarget(const char* path, const JumpPlace& place = JumpPlace(),
                          OpenRule rule = OpenRule::ByExtensionList);

// The path (UTF-8) as OpenLinkTarget resolves it, in the editor's own form.
// False when it names nothing to open: a relative path in a document never
// saved, or a path too long. Shows nothing.
bool ResolveLinkPathQuietly(const char* path, std::wstring* resolved);
// The current document's folder as the editor reports it (UTF-8, empty for
// a document never saved): where relative links start.
std::string CurrentDocumentFolder();
// Whether the path, resolved as OpenLinkTarget resolves it from `directory`
// (the current document's folder), lies on a share or a remote drive:
// nothing there is tested on the editor's thread, and OpenLinkTarget takes
// such a path as a file that exists.
bool LinkPathIsRemote(const char* path, const std::string& directory);
// Whether the path, resolved the same way, names a file or a folder, or has
// a shortcut twin. Shows nothing. It tests the disk: the caller leaves out a
// remote path first.
bool LinkPathNamesSomething(const char* path, const std::string& directory);

// The UTF-8 `path` of a link as OpenLinkTarget resolves it against the
// current document's folder, here `directory` (UTF-8, empty for a document
// never saved): joined, put in the editor's own form (the one it reports once
// the file is open) and kept within the file functions' limit. False, with
// `resolution` saying why, when there is nothing to open. Shows nothing.
bool ResolveLinkTarget(const char* path, const std::string& directory, std::wstring* resolved,
                       Resolution* resolution);

// Told of every file OpenLinkTarget creates at the user's request, before
// the file is opened (null: no one is told).
typedef void (*FileCreatedHandler)(const std::wstring& path);
void UseFileCreatedHandler(FileCreatedHandler handler);
