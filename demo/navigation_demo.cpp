/*
 * Plays two jumps in one editor double and prints what the plugin did. It writes two linked text
 * files, opens the first, docks the bookmark panel, then double-clicks a link into the second file
 * and a link within the first. The panel is docked before the first jump so that its list can be
 * read once the second file is current.
 */
#include "demo/navigation_demo.h"

#include <commctrl.h>

#include <string>

namespace {

// The order matters: the searches below take the first "budget" and the first "intro", which must
// be the ones inside the links, not a definition.
const char kNotes[] =
    "Plan for the week\r\n"
    "see file://docs/plan.txt@budget\r\n"
    "web page: https://example.org/notes\r\n"
    "@intro is the top of this file\r\n"
    "&<intro> notes start here\r\n";

// The names are out of alphabetical order, so the panel's sorting shows.
const char kPlan[] =
    "&<zeta> last chapter\r\n"
    "&<alpha> first chapter\r\n"
    "numbers follow\r\n"
    "&<budget> 1200 for paper\r\n";

std::string LineOf(const dbl::Document& doc, intptr_t position) {
    // Starts one byte before the position, so a position just after a line feed belongs to the new
    // line: in "ab\r\ncd", position 4 gives "cd". Position 0 has no byte before it and is handled
    // on the next line.
    size_t start = doc.bytes.rfind('\n', position > 0 ? static_cast<size_t>(position - 1) : 0);
    start = (start == std::string::npos || position == 0) ? 0 : start + 1;
    size_t end = doc.bytes.find('\r', start);
    return doc.bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::wstring ListLine(HWND list, int index) {
    wchar_t text[300] = {};
    LVITEMW item = {};
    item.pszText = text;
    item.cchTextMax = 300;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

void ShowMarkers(dbl::EditorDouble& editor, int doc) {
    const dbl::Document& d = editor.document(doc);
    for (const auto& line : d.markers) {
        std::string which;
        // Each line's value is a bit mask: 0x12 prints markers 1 and 4.
        for (int marker = 0; marker < 32; ++marker)
            if (line.second & (1u << marker)) which += " " + std::to_string(marker);
        Say("  line " + std::to_string(line.first) + " has marker" + which);
    }
}

}  // namespace

void ShowNavigation(const DemoContext& context) {
    Say("== A file link with a bookmark target");
    std::wstring folder = context.root + L"\\work";
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW((folder + L"\\docs").c_str(), nullptr);
    dbl::WriteFileBytes(folder + L"\\notes.txt", kNotes);
    dbl::WriteFileBytes(folder + L"\\docs\\plan.txt", kPlan);

    dbl::EditorDouble editor;
    if (LoadDemoPlugin(context, editor, L"navigation", "[cfg]\r\nopen_with_npp=\".txt.\"\r\n").empty()) return;
    int notes = editor.openFile(folder + L"\\notes.txt");
    Say("opened notes.txt; link line markers:");
    ShowMarkers(editor, notes);

    editor.runCommand(6);
    Say("\"显示书签窗口\" docks the bookmark panel (registered " +
        std::to_string(editor.dockingRegistrations().size()) + " time)");
    // Without a registered panel the list stays null, and the listing further down is skipped.
    HWND panel = editor.dockingRegistrations().empty() ? nullptr : editor.dockingRegistrations()[0].data.hClient;
    HWND list = panel ? GetDlgItem(panel, 1003) : nullptr;

    size_t link = editor.document(notes).bytes.find("budget");
    Say("double-click on \"budget\" in: " + LineOf(editor.document(notes), static_cast<intptr_t>(link)));
    editor.doubleClick(static_cast<intptr_t>(link));
    for (const std::wstring& path : editor.doOpenRequests()) Say(L"  NPPM_DOOPEN " + path);
    // The jump finishes on a timer, so messages are pumped until the caret leaves 0 or the limit
    // passes. The current document is looked up on each check, because opening the target changes
    // it.
    editor.pumpUntil([&] { return editor.document(editor.currentDocument()).caret != 0; }, 3000);
    const dbl::Document& plan = editor.document(editor.currentDocument());
    Say(L"  current document: " + plan.path);
    // The anchor is taken as the selection's start and the caret as its end.
    Say("  selected after timer 1200: \"" + plan.bytes.substr(static_cast<size_t>(plan.anchor),
                                                              static_cast<size_t>(plan.caret - plan.anchor)) + "\"");
    if (list) {
        int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        Say("  bookmark panel lists " + std::to_string(count) + " bookmarks, sorted:");
        for (int i = 0; i < count; ++i) Say(L"    " + ListLine(list, i));
    }

    Say("== A bookmark link in the same document");
    editor.activate(notes);
    size_t intro = editor.document(notes).bytes.find("intro");
    // No pumping follows here: the selection is read as soon as the double-click returns, unlike
    // the jump into another file.
    editor.doubleClick(static_cast<intptr_t>(intro));
    const dbl::Document& back = editor.document(notes);
    Say("double-click on \"@intro\" selects: \"" + back.bytes.substr(static_cast<size_t>(back.anchor),
                                                                   static_cast<size_t>(back.caret - back.anchor)) + "\"");
}
