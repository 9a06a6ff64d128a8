// Where the list after "@" takes its names from: the document written in,
// or the file a link names, read from the view that shows it or else from
// disk. Names come in the code page of the view they are written into.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A file larger than this is not read for its bookmarks.
const size_t kLargestBookmarkFile = 8 * 1024 * 1024;

// The bookmarks `view`'s document defines, in the panel's order.
std::vector<std::string> DocumentBookmarkNames(HWND view);

// The bookmarks of the file at `path` (in the editor's form), for a link in
// `view`: from the view that shows that file when one does, else from the
// file on disk, decoded as the editor decodes a file it opens. Names the
// code page of `view` cannot hold are left out.
std::vector<std::string> FileBookmarkNames(const std::wstring& path, HWND view);
