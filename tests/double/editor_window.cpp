// The editor's main window: the answers to the NPPM_ messages the plugin
// sends, and the records kept of them.
#include "tests/double/double_state.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace dbl {

namespace {

// Writes `text` and its terminator into a caller's buffer of `units` units.
// A text that does not fit is refused, as current editors do.
LRESULT CopyOut(const std::wstring& text, WPARAM units, LPARAM buffer) {
    wchar_t* out = reinterpret_cast<wchar_t*>(buffer);
    // The terminator counts towards the size: "a.txt" has 5 units and needs `units` of at least 6.
    // With 5 the answer is FALSE and the buffer is left as it was.
    if (!out || units == 0 || text.size() + 1 > units) return FALSE;
    wmemcpy(out, text.c_str(), text.size() + 1);
    return TRUE;
}

std::wstring FileNameOf(const std::wstring& path) {
    size_t slash = path.find_last_of(L"\\/");
    // A path without a separator is a bare name already and comes back whole.
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring DirectoryOf(const Document& doc) {
    if (doc.untitled) return std::wstring();
    size_t slash = doc.path.find_last_of(L"\\/");
    // The last separator is cut off with the name: "C:\src\a.txt" gives "C:\src". An untitled
    // document or a bare name gives an empty text, which CopyOut still delivers as a success.
    return slash == std::wstring::npos ? std::wstring() : doc.path.substr(0, slash);
}

std::wstring ExtensionOf(const Document& doc) {
    if (doc.untitled) return std::wstring();
    std::wstring name = FileNameOf(doc.path);
    // The dot is looked for in the name, not in the path, so a dot in a folder is no extension:
    // "C:\v1.2\readme" gives an empty text. The dot itself is part of the answer, as in ".txt".
    size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}

// Constructing a std::wstring from a null pointer is undefined, so null becomes the empty text
// here.
std::wstring StringOrEmpty(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(); }

void MeasureBitmap(ToolbarIconRequest& request) {
    BITMAP info = {};
    // The size is read while the message is handled, so the record keeps it even if the bitmap is
    // deleted later. When there is no bitmap, or GetObjectW fails, the three fields keep the
    // values the request came with.
    if (request.bitmap && GetObjectW(request.bitmap, sizeof info, &info)) {
        request.bitmapWidth = info.bmWidth;
        request.bitmapHeight = info.bmHeight;
        request.bitmapBitsPixel = info.bmBitsPixel;
    }
}

LRESULT AddToolbarIcon(EditorDouble::State& s, UINT message, WPARAM wParam, LPARAM lParam) {
    ToolbarIconRequest request;
    request.message = message;
    request.commandId = static_cast<int>(wParam);
    // The message decides which structure lParam points to; reading it as the other one would
    // misplace or overrun the fields. A null lParam is still recorded, with no handles filled in,
    // and still answered TRUE.
    if (message == NPPM_ADDTOOLBARICON) {
        if (const toolbarIcons* icons = reinterpret_cast<const toolbarIcons*>(lParam)) {
            request.bitmap = icons->hToolbarBmp;
            request.icon = icons->hToolbarIcon;
        }
    } else if (const toolbarIconsWithDarkMode* icons = reinterpret_cast<const toolbarIconsWithDarkMode*>(lParam)) {
        request.bitmap = icons->hToolbarBmp;
        request.icon = icons->hToolbarIcon;
        request.iconDarkMode = icons->hToolbarIconDarkMode;
    }
    MeasureBitmap(request);
    s.toolbar.push_back(request);
    return TRUE;
}

LRESULT RegisterDocking(EditorDouble::State& s, LPARAM lParam) {
    const tTbData* data = reinterpret_cast<const tTbData*>(lParam);
    if (!data) return FALSE;
    DockingRegistration registration;
    // This copies the structure but not the strings it points to. The three texts are therefore
    // copied separately below, and tests should read those once the caller's strings may be gone.
    registration.data = *data;
    registration.name = StringOrEmpty(data->pszName);
    registration.moduleName = StringOrEmpty(data->pszModuleName);
    registration.addInfo = StringOrEmpty(data->pszAddInfo);
    s.docking.push_back(registration);
    return TRUE;
}

LRESULT TrackModeless(EditorDouble::State& s, WPARAM wParam, LPARAM lParam) {
    HWND dialog = reinterpret_cast<HWND>(lParam);
    // The list holds a dialog at most once: adding one already there and removing one that is
    // absent both change nothing. The answer is the handle itself in every case.
    auto found = std::find(s.modeless.begin(), s.modeless.end(), dialog);
    if (wParam == MODELESSDIALOGADD && found == s.modeless.end()) s.modeless.push_back(dialog);
    if (wParam == MODELESSDIALOGREMOVE && found != s.modeless.end()) s.modeless.erase(found);
    return lParam;
}

LRESULT AllocateMarkers(EditorDouble::State& s, WPARAM wParam, LPARAM lParam) {
    int* first = reinterpret_cast<int*>(lParam);
    if (!first) return FALSE;
    // A refusal writes 0 through the pointer as well as answering FALSE, so a caller that looks at
    // the marker alone sees no usable value.
    if (!s.allocateAccept || wParam == 0) {
        *first = 0;
        return FALSE;
    }
    // Measured in Notepad++ 8.9.7: plugins share markers 1 to 14, handed out
    // in order; 10, 3, 2, 1, 1 asked in turn got 1, 11, refused, 14, refused.
    const int kLastPluginMarker = 14;
    // The last marker of the block is allocateNext + count - 1. With allocateNext at 11, a request
    // for 3 ends at 13 and is granted; from 14, a request for 2 would end at 15 and is refused. A
    // refusal leaves allocateNext alone, so a smaller request can still succeed afterwards.
    if (s.allocateNext + static_cast<int>(wParam) - 1 > kLastPluginMarker) {
        *first = 0;
        return FALSE;
    }
    *first = s.allocateNext;
    s.allocateNext += static_cast<int>(wParam);
    return TRUE;
}

// A view's tabs in order: its own open documents, and a clone it shows.
std::vector<int> TabsOf(const EditorDouble::State& s, int view) {
    // The entries are indices into `docs`, in that order. Closed documents keep their place in
    // `docs` and are skipped here.
    std::vector<int> tabs;
    for (size_t i = 0; i < s.docs.size(); ++i)
        if (!s.docs[i].closed && s.docs[i].view == view) tabs.push_back(static_cast<int>(i));
    const int shown = s.viewDoc[view];
    // The shown document is a clone when its own view is the other one, and it goes last. The
    // search keeps a document of this view from being listed twice.
    if (shown >= 0 && std::find(tabs.begin(), tabs.end(), shown) == tabs.end()) tabs.push_back(shown);
    return tabs;
}

LRESULT CurrentDocIndex(const EditorDouble::State& s, LPARAM view) {
    // The view is checked first because it indexes the two-view arrays.
    if (view != 0 && view != 1) return -1;
    std::vector<int> tabs = TabsOf(s, static_cast<int>(view));
    // The answer is a place among the tabs, not an index into `docs`. With documents 0 and 2 in
    // view 0, document 1 in view 1 and document 2 shown in view 0, the tabs are {0, 2} and the
    // answer is 1. An empty view holds a negative index, which is not among the tabs, and gives
    // -1.
    auto found = std::find(tabs.begin(), tabs.end(), s.viewDoc[view]);
    return found == tabs.end() ? -1 : static_cast<LRESULT>(found - tabs.begin());
}

LRESULT BufferIdFromPos(const EditorDouble::State& s, WPARAM index, LPARAM view) {
    if (view != 0 && view != 1) return 0;
    std::vector<int> tabs = TabsOf(s, static_cast<int>(view));
    // The index is unsigned, so a negative one sent by the caller turns into a huge value and
    // fails this same test.
    return index < tabs.size() ? static_cast<LRESULT>(s.docs[static_cast<size_t>(tabs[index])].id) : 0;
}

// The length of the path, and the path with its terminator when a buffer is
// given (which the editor takes to be large enough); -1 for no such buffer.
LRESULT FullPathFromBufferId(const EditorDouble::State& s, WPARAM id, LPARAM buffer) {
    for (const Document& d : s.docs) {
        if (d.closed || static_cast<WPARAM>(d.id) != id) continue;
        if (wchar_t* out = reinterpret_cast<wchar_t*>(buffer)) wmemcpy(out, d.path.c_str(), d.path.size() + 1);
        return static_cast<LRESULT>(d.path.size());
    }
    return -1;
}

LRESULT DoOpen(EditorDouble::State& s, LPARAM lParam) {
    const wchar_t* path = reinterpret_cast<const wchar_t*>(lParam);
    // The request is recorded before anything can fail, so `doOpens` lists refused and null
    // requests too, null as an empty text.
    s.doOpens.push_back(StringOrEmpty(path));
    if (!path || s.doOpenFails) return 0;
    return s.openPath(path, s.activeView(), true) >= 0 ? 1 : 0;
}

}  // namespace

LRESULT HandleEditorMessage(EditorDouble::State& s, UINT message, WPARAM wParam, LPARAM lParam) {
    // The view may show no document, so `doc` can be null and each use below has to allow for it.
    // It points into `docs` and must not be used after a call that may open a document.
    int current = s.viewDoc[s.activeView()];
    const Document* doc = current >= 0 ? &s.docs[static_cast<size_t>(current)] : nullptr;
    switch (message) {
    case NPPM_GETCURRENTSCINTILLA:
        if (int* out = reinterpret_cast<int*>(lParam)) *out = s.currentView;
        return TRUE;
    case NPPM_GETFULLCURRENTPATH:
        // Without a document this is an empty text and still TRUE, as long as the buffer has room
        // for the terminator.
        return CopyOut(doc ? doc->path : std::wstring(), wParam, lParam);
    case NPPM_GETCURRENTDIRECTORY:
        return CopyOut(doc ? DirectoryOf(*doc) : std::wstring(), wParam, lParam);
    case NPPM_GETEXTPART:
        return CopyOut(doc ? ExtensionOf(*doc) : std::wstring(), wParam, lParam);
    case NPPM_GETPLUGINSCONFIGDIR:
        return s.haveConfigDir ? CopyOut(s.configDir, wParam, lParam) : FALSE;
    case NPPM_GETNPPVERSION:
        return s.versionAnswer(wParam != FALSE);
    case NPPM_GETNATIVELANGFILENAME:
        return s.localizationAnswer(wParam, lParam);
    case NPPM_GETMENUHANDLE:
        return wParam == NPPPLUGINMENU ? reinterpret_cast<LRESULT>(s.pluginsMenu) : 0;
    case NPPM_GETCURRENTBUFFERID:
        return doc ? static_cast<LRESULT>(doc->id) : 0;
    case NPPM_GETCURRENTDOCINDEX:
        return CurrentDocIndex(s, lParam);
    case NPPM_GETBUFFERIDFROMPOS:
        return BufferIdFromPos(s, wParam, lParam);
    case NPPM_GETFULLPATHFROMBUFFERID:
        return FullPathFromBufferId(s, wParam, lParam);
    case NPPM_ALLOCATEMARKER:
        return AllocateMarkers(s, wParam, lParam);
    case NPPM_DOOPEN:
        return DoOpen(s, lParam);
    case NPPM_SAVECURRENTFILE:
        return s.saveRequested();
    case NPPM_MENUCOMMAND:
        // The command is recorded but not run; its id comes in lParam.
        s.menuCommands.push_back(static_cast<int>(lParam));
        return TRUE;
    case NPPM_SETMENUITEMCHECK:
        // The state is recorded even when there is no menu to show it, so tests can read it either
        // way.
        s.menuChecks[static_cast<int>(wParam)] = lParam != 0;
        if (s.pluginsMenu)
            CheckMenuItem(s.pluginsMenu, static_cast<UINT>(wParam), MF_BYCOMMAND | (lParam ? MF_CHECKED : MF_UNCHECKED));
        return TRUE;
    case NPPM_ADDTOOLBARICON:
    case NPPM_ADDTOOLBARICON_FORDARKMODE:
        return AddToolbarIcon(s, message, wParam, lParam);
    case NPPM_DMMREGASDCKDLG:
        return RegisterDocking(s, lParam);
    case NPPM_MODELESSDIALOG:
        return TrackModeless(s, wParam, lParam);
    case NPPM_ISDARKMODEENABLED:
        return s.answersDarkMode() && s.dark ? TRUE : FALSE;
    case NPPM_GETDARKMODECOLORS:
        // The caller's size must match exactly, since the copy below writes that many bytes into
        // its structure.
        if (!s.answersDarkMode() || wParam != sizeof(DarkModeColors) || !lParam) return FALSE;
        memcpy(reinterpret_cast<void*>(lParam), &s.darkColours, sizeof(DarkModeColors));
        return TRUE;
    case NPPM_DMMSHOW:
        // The request is recorded before ShowWindow, which can call the dialog's window procedure
        // before it returns. A null handle is recorded but not shown.
        s.shown.push_back(reinterpret_cast<HWND>(lParam));
        if (lParam) ShowWindow(reinterpret_cast<HWND>(lParam), SW_SHOW);
        return TRUE;
    default:
        return 0;
    }
}

}  // namespace dbl
