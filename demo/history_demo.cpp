/*
 * Builds a caret history across two files and then walks it with the plugin's back and forward
 * commands. The opening of files and the caret moves come first, since they give the plugin the
 * positions to step through. Step runs one command, waits for the caret to land and prints where
 * it is. At the end the plugin's debug lines are filtered and printed, so each landing can be
 * compared with what the plugin recorded.
 */
#include "demo/history_demo.h"

#include <windows.h>

#include <string>

namespace {

const int kStepBack = 0;
const int kStepForward = 1;
const int kLandingTimeoutMs = 5000;

std::string Text(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

// Without a backslash rfind gives npos, and npos + 1 is 0, so the whole text is the name.
std::wstring NameOf(const std::wstring& path) { return path.substr(path.rfind(L'\\') + 1); }

std::string Where(dbl::EditorDouble& editor) {
    int doc = editor.currentDocument();
    if (doc < 0) return "no document";
    const dbl::Document& d = editor.document(doc);
    return dbl::WideToUtf8(NameOf(d.path)) + " @" + std::to_string(d.caret);
}

void MoveCaret(dbl::EditorDouble& editor, intptr_t position) {
    editor.setCaret(position);
    Say("caret moved to " + Where(editor));
}

// A step opens the recorded file through the editor; the pending-jump timer
// then puts the caret down, which ends with one SCI_SETSELECTIONEND.
void Step(dbl::EditorDouble& editor, int command) {
    // Both counts are taken before the command, so that only openings and landings caused by this
    // step are seen.
    size_t landings = editor.countSent(SCI_SETSELECTIONEND);
    size_t openings = editor.doOpenRequests().size();
    editor.runCommand(command);
    bool opened = editor.doOpenRequests().size() > openings;
    // When nothing was opened, the && skips the wait, so a step without a jump does not cost the
    // five seconds.
    bool landed = opened && editor.pumpUntil([&] { return editor.countSent(SCI_SETSELECTIONEND) > landings; },
                                             kLandingTimeoutMs);
    std::string name = command == kStepBack ? "上一跳转位置" : "下一跳转位置";
    Say("  " + name + " -> " + (landed ? Where(editor) : "no jump (" + Where(editor) + " stays)"));
}

}  // namespace

void ShowHistoryWalk(const DemoContext& context) {
    Say("== Caret history: a walk back and forward through two files");
    dbl::EditorDouble editor;
    if (LoadDemoPlugin(context, editor, L"history", "[cfg]\r\nopen_with_npp=\".txt.py.\"\r\n").empty()) return;
    std::wstring folder = context.root + L"\\history\\work";
    CreateDirectoryW(folder.c_str(), nullptr);
    dbl::WriteFileBytes(folder + L"\\plan.txt", Text(20));
    dbl::WriteFileBytes(folder + L"\\notes.txt", Text(20));

    editor.openFile(folder + L"\\plan.txt");
    Say("opened plan.txt");
    MoveCaret(editor, 12);
    MoveCaret(editor, 40);
    editor.openFile(folder + L"\\notes.txt");
    Say("opened notes.txt");
    MoveCaret(editor, 25);

    Say("walking back:");
    for (int i = 0; i < 4; ++i) Step(editor, kStepBack);
    Say("walking forward:");
    for (int i = 0; i < 4; ++i) Step(editor, kStepForward);

    Say("diagnostic lines on the debugger channel:");
    std::string prefix = dbl::WideToUtf8(folder) + "\\";
    // Each line is a copy, so shortening it leaves the editor's own list unchanged.
    for (std::string line : editor.debugLines()) {
        if (line.rfind("RecordPosition:", 0) != 0 && line.rfind("Step", 0) != 0) continue;
        // The search starts over after each replacement. It ends because the replacement is
        // shorter than the prefix and cannot contain it.
        for (size_t at = line.find(prefix); at != std::string::npos; at = line.find(prefix))
            line.replace(at, prefix.size(), "...\\");
        if (!line.empty() && line.back() == '\n') line.pop_back();
        Say("  " + line);
    }
}
