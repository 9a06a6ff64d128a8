// Paths whose test could block the editor: a share or a drive that is
// disconnected makes the file functions wait for seconds. Such a path is
// never tested on the editor's thread.
#pragma once

#include <windows.h>

#include <string>

// Answers as GetDriveTypeW does, for a root such as "C:\".
typedef UINT (*DriveTypeQuery)(const wchar_t* root);

// Tests play a remote drive with a query of their own; null puts the
// system's back.
void UseDriveTypeQuery(DriveTypeQuery query);

// A UNC path (\\server\share, //server/share, \\?\UNC\server\share), a
// device path (\\.\), or a path on a drive the query calls DRIVE_REMOTE.
// Asks the query about drive letters only, and nothing for a relative path.
bool IsRemotePath(const std::wstring& path);
