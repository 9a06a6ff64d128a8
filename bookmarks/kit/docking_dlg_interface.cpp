#include "bookmarks/kit/docking_dlg_interface.h"

#include <string.h>
#include <wchar.h>

namespace {

const wchar_t* FileNamePart(const wchar_t* path) {
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p) {
        if (*p == L'\\' || *p == L'/') name = p + 1;
    }
    return name;
}

}  // namespace

void DockingDlgInterface::Init(HINSTANCE instance, HWND parent) {
    StaticDialog::Init(instance, parent);
    wchar_t path[kNameSize] = {};
    DWORD length = ::GetModuleFileNameW(instance, path, kNameSize);
    // A path cut at the buffer's end has no reliable file name.
    if (length == 0 || length >= static_cast<DWORD>(kNameSize)) path[0] = L'\0';
    memset(moduleFileName_, 0, sizeof moduleFileName_);
    wcsncpy(moduleFileName_, FileNamePart(path), kNameSize - 1);
}

void DockingDlgInterface::Create(tTbData* data) {
    CreateFromTemplate(templateId_);
    if (!data) return;
    memset(caption_, 0, sizeof caption_);
    if (IsCreated()) ::GetWindowTextW(self_, caption_, kNameSize);
    data->hClient = self_;
    data->pszName = caption_;
    data->uMask = 0;
    data->pszAddInfo = nullptr;
}

void DockingDlgInterface::Display() const {
    ::SendMessageW(parent_, NPPM_DMMSHOW, 0, reinterpret_cast<LPARAM>(self_));
}

INT_PTR DockingDlgInterface::HandleMessage(UINT, WPARAM, LPARAM) { return FALSE; }
