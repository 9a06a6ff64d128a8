#include "host/host.h"

#include "host/editor_limits.h"

HostHandles hostHandles = {nullptr, nullptr, nullptr};
HINSTANCE moduleInstance = nullptr;

int ViewIndexOf(HWND window) {
    if (!window) return -1;
    if (window == hostHandles.mainView) return 0;
    if (window == hostHandles.secondView) return 1;
    return -1;
}

namespace {

// What a view answered about its direct function. Asked once per view
// window; a view that answers 0 to either question, and any window that is
// not one of the two views, keeps SendMessageW.
struct ViewRoute {
    HWND view = nullptr;         // the window the answers belong to
    bool asked = false;
    SciFnDirect function = nullptr;
    intptr_t pointer = 0;
    DWORD thread = 0;            // the view's thread: the only one that may call the function
};

ViewRoute viewRoutes[2];

void AskDirectRoute(ViewRoute& route) {
    route.asked = true;
    route.thread = GetWindowThreadProcessId(route.view, nullptr);
    LRESULT function = SendMessageW(route.view, SCI_GETDIRECTFUNCTION, 0, 0);
    LRESULT pointer = SendMessageW(route.view, SCI_GETDIRECTPOINTER, 0, 0);
    if (function == 0 || pointer == 0) return;
    route.function = reinterpret_cast<SciFnDirect>(function);
    route.pointer = static_cast<intptr_t>(pointer);
}

// The route of one of the two views, asked on first use; null for any other window.
const ViewRoute* RouteOf(HWND view) {
    int which = ViewIndexOf(view);
    if (which < 0) return nullptr;
    ViewRoute& route = viewRoutes[which];
    if (route.view != view) {
        route = ViewRoute();
        route.view = view;
    }
    if (!route.asked) AskDirectRoute(route);
    return &route;
}

// The answers a CurrentAnswersKept holds.
struct KeptAnswers {
    int depth = 0;
    bool viewKnown = false, pathKnown = false;
    HWND view = nullptr;
    std::wstring path;
};

KeptAnswers kept;

HWND AskCurrentView() {
    int which = -1;
    SendToEditor(NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<LPARAM>(&which));
    if (which == -1) return nullptr;
    return which == 0 ? hostHandles.mainView : hostHandles.secondView;
}

std::wstring AskCurrentDocumentPath() {
    if (!CurrentView()) return std::wstring();
    wchar_t path[kEditorPathUnits] = {};
    SendToEditor(NPPM_GETFULLCURRENTPATH, kEditorPathUnits, reinterpret_cast<LPARAM>(path));
    path[kEditorPathUnits - 1] = L'\0';
    return path;
}

}  // namespace

CurrentAnswersKept::CurrentAnswersKept() { ++kept.depth; }

CurrentAnswersKept::~CurrentAnswersKept() {
    if (--kept.depth == 0) kept = KeptAnswers();
}

void ForgetViewRoutes() {
    for (ViewRoute& route : viewRoutes) route = ViewRoute();
}

HWND CurrentView() {
    if (kept.depth == 0) return AskCurrentView();
    if (!kept.viewKnown) {
        kept.view = AskCurrentView();
        kept.viewKnown = true;
    }
    return kept.view;
}

std::wstring CurrentDocumentPath() {
    if (kept.depth == 0) return AskCurrentDocumentPath();
    if (!kept.pathKnown) {
        kept.path = AskCurrentDocumentPath();
        kept.pathKnown = true;
    }
    return kept.path;
}

std::wstring DocumentPathOfBuffer(uintptr_t buffer) {
    // The length first: the editor writes the whole path, whatever the room.
    LRESULT length = SendToEditor(NPPM_GETFULLPATHFROMBUFFERID, static_cast<WPARAM>(buffer), 0);
    if (length <= 0 || static_cast<size_t>(length) >= kEditorPathUnits) return std::wstring();
    std::wstring path(static_cast<size_t>(length) + 1, L'\0');
    if (SendToEditor(NPPM_GETFULLPATHFROMBUFFERID, static_cast<WPARAM>(buffer), reinterpret_cast<LPARAM>(&path[0])) !=
        length)
        return std::wstring();
    path.resize(static_cast<size_t>(length));
    return path;
}

std::wstring DocumentPathShownIn(int which) {
    LRESULT tab = SendToEditor(NPPM_GETCURRENTDOCINDEX, 0, which);
    if (tab < 0) return std::wstring();
    LRESULT buffer = SendToEditor(NPPM_GETBUFFERIDFROMPOS, static_cast<WPARAM>(tab), which);
    if (!buffer) return std::wstring();
    return DocumentPathOfBuffer(static_cast<uintptr_t>(buffer));
}

LRESULT SendToEditor(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(hostHandles.main, message, wParam, lParam);
}

LRESULT SendToView(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    const ViewRoute* route = RouteOf(view);
    if (route && route->function && GetCurrentThreadId() == route->thread)
        return static_cast<LRESULT>(
            route->function(route->pointer, message, static_cast<uintptr_t>(wParam), static_cast<intptr_t>(lParam)));
    return SendMessageW(view, message, wParam, lParam);
}
