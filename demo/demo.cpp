// The demonstration of `make`: the built DLL in the editor double, step by step.
#include "demo/demo_kit.h"
#include "demo/history_demo.h"
#include "demo/navigation_demo.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// A configuration file's text: UTF-16LE after its byte-order mark, as the
// plugin writes a new one, else the ANSI code page.
std::wstring TextOfFile(const std::string& bytes) {
    if (bytes.size() < 2 || bytes.compare(0, 2, "\xFF\xFE") != 0) return dbl::AnsiToWide(bytes);
    // The division drops an odd last byte: 7 bytes give 2 characters after the mark.
    std::wstring text((bytes.size() - 2) / 2, L'\0');
    memcpy(&text[0], bytes.data() + 2, text.size() * sizeof(wchar_t));
    return text;
}

// Loads the plugin with no INI beside it, so that command 5 finds no file and has to ask before
// creating one.
void ShowLoading(const DemoContext& context) {
    Say("== Loading the plugin");
    dbl::EditorDouble editor;
    std::wstring dll = LoadDemoPlugin(context, editor, L"spine", "");
    if (dll.empty()) return;
    Say(L"name: " + editor.pluginName());
    Say("menu:");
    for (int i = 0; i < editor.funcCount(); ++i) {
        FuncItem& item = editor.funcItems()[i];
        Say("  " + std::to_string(i) + ". " + dbl::WideToUtf8(item._itemName) + "  (command id " +
            std::to_string(item._cmdID) + (item._init2Check ? ", checked" : "") + ")");
    }
    for (const dbl::ToolbarIconRequest& icon : editor.toolbarIcons())
        Say("toolbar button for command " + std::to_string(icon.commandId) + ": " + std::to_string(icon.bitmapWidth) +
            "x" + std::to_string(icon.bitmapHeight) + " bitmap");

    Say("== About (command 7)");
    // Queued before the command runs, because the box needs its answer while the command is still
    // running.
    editor.queueAnswer(IDOK);
    editor.runCommand(7);
    for (const dbl::MessageBoxSeen& box : editor.messageBoxes()) {
        Say(L"[" + box.caption + L"]");
        Say(box.text);
    }
    // Drops the About box, so the loop after command 5 prints only that command's question.
    editor.messageBoxes().clear();

    Say("== Edit the configuration file (command 5), answering Yes");
    editor.queueAnswer(IDYES);
    editor.runCommand(5);
    for (const dbl::MessageBoxSeen& box : editor.messageBoxes()) Say(L"question: " + box.text);
    for (const std::wstring& path : editor.doOpenRequests()) Say(L"opened in the editor: " + path);
    std::wstring ini = TextOfFile(dbl::ReadFileBytes(dbl::IniBeside(dll)));
    // Each line ends in CR LF, so counting LF counts lines, and the text before the first CR is
    // the first line. A file that could not be read as text yields 0 lines and an empty first
    // line.
    Say("the new file has " + std::to_string(std::count(ini.begin(), ini.end(), L'\n')) + " lines, first: " +
        dbl::WideToUtf8(ini.substr(0, ini.find(L'\r'))));
}

}  // namespace

int main(int argc, char** argv) {
    DemoContext context;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // rfind at position 0 is a prefix test, and 6 is the length of "--dll=". Other arguments
        // are ignored, and a repeated option replaces the earlier one.
        if (arg.rfind("--dll=", 0) == 0) context.dllPath = dbl::WinePathOf(dbl::Utf8ToWide(arg.substr(6)));
    }
    if (context.dllPath.empty()) {
        Say("usage: demo --dll=<path of Quillstone.dll>");
        return 2;
    }
    // Set before the steps run, since LoadDemoPlugin creates each step's folder under it.
    context.root = dbl::TempDir(L"quillstone-demo");
    ShowLoading(context);
    ShowNavigation(context);
    ShowHistoryWalk(context);
    Say("== Done");
    return 0;
}
