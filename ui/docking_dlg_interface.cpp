#include "ui/docking_dlg_interface.h"

#include "text/files.h"

#include <string.h>
#include <wchar.h>

#include <vector>

namespace {

const DWORD kLongestPath = 32768;

}  // namespace

void DockingDlgInterface::Init(HINSTANCE instance, HWND parent) {
    StaticDialog::Init(instance, parent);
    // A deep folder does not shorten the file name: the whole path is read,
    // and only its file name part has to fit.
    std::vector<wchar_t> path(kLongestPath, L'\0');
    DWORD length = ::GetModuleFileNameW(instance, path.data(), kLongestPath);
    // A path cut at the buffer's end has no reliable file name.
    if (length == 0 || length >= kLongestPath) path[0] = L'\0';
    memset(moduleFileName_, 0, sizeof moduleFileName_);
    wcsncpy(moduleFileName_, FileNamePart(path.data()), kNameSize - 1);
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
