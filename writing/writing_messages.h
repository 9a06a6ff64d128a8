// The notices of the link-writing commands, shown as UTF-16 message boxes
// with the caption of the link notices ("提示").
#pragma once

extern const wchar_t kNotSavedForLinkText[];     // an untitled document has no place to link to
extern const wchar_t kNetworkDocumentText[];     // nor has a document on a network path
extern const wchar_t kNoFilePathText[];          // the clipboard holds no path
