// The plugin's message boxes: a CBT hook on the test thread sees each box as
// it is activated, records it and clicks the queued answer. The box runs its
// own modal loop meanwhile, so timers keep firing. The editor's own boxes,
// which the double shows itself, are told apart by order: the double asks for
// one just before it shows it.
#include "tests/double/double_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dbl {

namespace {

const int kMessageBoxTextId = 0xFFFF;

// The doubles alive on this thread; the newest one answers.
thread_local std::vector<EditorDouble::State*> doubles;
thread_local HHOOK hook = nullptr;
thread_local UINT_PTR sweepTimer = 0;

// Checked often enough that a box is answered within a blink.
const UINT kSweepPeriodMs = 50;

std::wstring WindowText(HWND window) {
    int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    int copied = GetWindowTextW(window, &text[0], length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

bool IsDialog(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return wcscmp(name, L"#32770") == 0;
}

// A message box is the system's own dialog, with the text in the static
// control 0xFFFF and no module of ours behind it (Wine gives it none, Windows
// user32). The plugin's own dialogs belong to the plugin's module.
bool IsMessageBox(HWND window) {
    if (!IsDialog(window) || !GetDlgItem(window, kMessageBoxTextId)) return false;
    HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    return module == nullptr || module == GetModuleHandleW(L"user32.dll");
}

// A box may keep unused buttons of its template hidden.
bool HasButton(HWND box, int id) {
    HWND button = GetDlgItem(box, id);
    return button && (GetWindowLongW(button, GWL_STYLE) & WS_VISIBLE);
}

UINT ButtonsOf(HWND box) {
    bool ok = HasButton(box, IDOK), cancel = HasButton(box, IDCANCEL);
    bool yes = HasButton(box, IDYES), no = HasButton(box, IDNO);
    if (yes && no) return cancel ? MB_YESNOCANCEL : MB_YESNO;
    if (ok && cancel) return MB_OKCANCEL;
    return MB_OK;
}

// The button that closes a box nobody expected, without saying yes to it.
int SafeAnswer(UINT buttons) {
    switch (buttons) {
    case MB_YESNO: return IDNO;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    default: return IDOK;
    }
}

bool Offers(UINT buttons, int answer) {
    switch (buttons) {
    case MB_YESNO: return answer == IDYES || answer == IDNO;
    case MB_YESNOCANCEL: return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    case MB_OKCANCEL: return answer == IDOK || answer == IDCANCEL;
    default: return answer == IDOK;
    }
}

void Click(HWND box, int answer) {
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
}

// The action runs from the box's loop, not from inside the hook: what it does
// (another box, a command, a timer) then meets the box as the editor would.
void PostAction(EditorDouble::State& s, HWND box, const std::function<void()>& action, int answer) {
    BoxAction& posted = s.boxActions[box];
    posted.run = action;
    posted.answer = answer;
    PostMessageW(s.main, kBoxActionMessage, 0, reinterpret_cast<LPARAM>(box));
}

void Answer(EditorDouble::State& s, HWND box) {
    MessageBoxSeen seen;
    seen.caption = WindowText(box);
    seen.text = WindowText(GetDlgItem(box, kMessageBoxTextId));
    seen.buttons = ButtonsOf(box);
    seen.owner = GetWindow(box, GW_OWNER);
    std::function<void()> whileOpen;
    if (s.answers.empty()) {
        ADD_FAILURE() << "unexpected message box \"" << WideToUtf8(seen.caption) << "\": " << WideToUtf8(seen.text);
        seen.answer = SafeAnswer(seen.buttons);
    } else {
        seen.answer = s.answers.front().id;
        whileOpen = s.answers.front().whileOpen;
        s.answers.pop_front();
        if (!Offers(seen.buttons, seen.answer)) {
            ADD_FAILURE() << "queued answer " << seen.answer << " is not a button of the message box: "
                          << WideToUtf8(seen.text);
            seen.answer = SafeAnswer(seen.buttons);
        }
    }
    s.boxes.push_back(seen);
    if (whileOpen)
        PostAction(s, box, whileOpen, seen.answer);
    else
        Click(box, seen.answer);
}

const UINT_PTR kEditorBoxCloseTimer = 0x5AFE;

void CALLBACK CloseEditorBox(HWND box, UINT, UINT_PTR timerId, DWORD) {
    KillTimer(box, timerId);
    Click(box, IDOK);
}

// The editor's own box closes itself after its time; nobody answers it.
void TakeAsEditorBox(EditorDouble::State& s, HWND box) {
    EditorBoxRequest request = s.editorBoxRequests.front();
    s.editorBoxRequests.pop_front();
    SetTimer(box, kEditorBoxCloseTimer, static_cast<UINT>(request.openMs > 0 ? request.openMs : 1), CloseEditorBox);
    if (request.whileOpen) PostAction(s, box, request.whileOpen, 0);
}

void AnswerOnce(HWND window) {
    if (doubles.empty()) return;
    EditorDouble::State& s = *doubles.back();
    if (!s.boxesHandled.count(window) && IsMessageBox(window)) {
        s.boxesHandled.insert(window);
        if (!s.editorBoxRequests.empty())
            TakeAsEditorBox(s, window);
        else
            Answer(s, window);
    }
}

BOOL CALLBACK SweepWindow(HWND window, LPARAM) {
    AnswerOnce(window);
    return TRUE;
}

// A box is not always activated: when another program holds the foreground,
// the CBT hook may never hear of it. The box's own modal loop runs this
// thread timer, which finds such a box among the thread's windows.
void CALLBACK SweepForBoxes(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), SweepWindow, 0);
}

LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        AnswerOnce(reinterpret_cast<HWND>(wParam));
    } else if (code == HCBT_DESTROYWND) {
        for (EditorDouble::State* s : doubles) {
            s->boxesHandled.erase(reinterpret_cast<HWND>(wParam));
            s->boxActions.erase(reinterpret_cast<HWND>(wParam));
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

void RegisterForMessageBoxes(EditorDouble::State* state) {
    if (!hook) hook = SetWindowsHookExW(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
    if (!sweepTimer) sweepTimer = SetTimer(nullptr, 0, kSweepPeriodMs, SweepForBoxes);
    doubles.push_back(state);
}

void ShowEditorBox(EditorDouble::State& s, const wchar_t* text, const wchar_t* caption,
                   const EditorBoxRequest& request) {
    s.editorBoxRequests.push_back(request);
    MessageBoxW(s.main, text, caption, MB_OK);
}

void RunBoxAction(EditorDouble::State& s, HWND box) {
    auto found = s.boxActions.find(box);
    if (found == s.boxActions.end()) return;
    BoxAction action = found->second;
    s.boxActions.erase(found);
    if (action.run) action.run();
    if (action.answer) Click(box, action.answer);
}

void UnregisterForMessageBoxes(EditorDouble::State* state) {
    doubles.erase(std::remove(doubles.begin(), doubles.end(), state), doubles.end());
    if (doubles.empty() && hook) {
        UnhookWindowsHookEx(hook);
        hook = nullptr;
    }
    if (doubles.empty() && sweepTimer) {
        KillTimer(nullptr, sweepTimer);
        sweepTimer = 0;
    }
}

}  // namespace dbl
