#include "services/link_markers.h"

#include "config/config.h"
#include "host/host.h"
#include "links/file_link.h"
#include "links/link_opener.h"
#include "links/link_scan.h"
#include "services/screen_lines.h"
#include "text/encoding.h"
#include "text/files.h"
#include "text/line_reader.h"
#include "text/remote_path.h"
#include "text/view_code_page.h"


#include <map>
#include <string>
#include <unordered_map>
#include <vector>

LinkMarkerAllocation linkMarkerAllocation = {false, kNoLinkMarkers};
ExistenceCache linkTargets;
ExistenceCache driveRoots(26);

namespace {

const WPARAM kSymbolMargin = 1;
// A broken link's marker: a red background with a darker outline (BGR).
const LPARAM kBrokenLinkBack = 0x0000FF;
const LPARAM kBrokenLinkFore = 0x000080;

// What each view showed at its last marking, and whether it has the plugin's
// marker definitions; index 0 the main view, 1 the second.
struct ViewMarking {
    bool marked = false;
    ScreenSignature screen;
    bool defined = false;
};
ViewMarking viewMarkings[2];

// The folder of each document a view showed (SCI_GETDOCPOINTER), UTF-8,
// empty for one never saved; forgotten at the editor's notifications, since a
// save, a rename or a close may change it (a switch does not).
std::map<intptr_t, std::string> documentFolders;

LinkMarkPlan ConfiguredPlan() {
    return PlanLinkMarks(pluginConfig.doclinkMarkStyle, pluginConfig.urlMarkStyle, pluginConfig.brokenLinkMarkStyle,
                         kNoLinkMarkers);
}

// A marking that is off never adds its marker in this run (the styles are
// read at start-up only), so that number is left alone: it may be someone
// else's.
void DefineMarker(HWND view, bool on, int marker, int32_t symbol) {
    if (on) SendToView(view, SCI_MARKERDEFINE, static_cast<WPARAM>(marker), symbol);
}

void DefineMarkers(HWND view, const LinkMarkPlan& plan) {
    DefineMarker(view, plan.markFileLinks, plan.markers.doclink, pluginConfig.doclinkMarkStyle);
    DefineMarker(view, plan.markWebAddresses, plan.markers.url, pluginConfig.urlMarkStyle);
    if (!PlanMarksBrokenLinks(plan)) return;
    const WPARAM broken = static_cast<WPARAM>(plan.markers.broken);
    SendToView(view, SCI_MARKERDEFINE, broken, pluginConfig.brokenLinkMarkStyle);
    SendToView(view, SCI_MARKERSETBACK, broken, kBrokenLinkBack);
    SendToView(view, SCI_MARKERSETFORE, broken, kBrokenLinkFore);
}

bool SymbolIs(HWND view, bool on, int marker, int32_t symbol) {
    return !on || SendToView(view, SCI_MARKERSYMBOLDEFINED, static_cast<WPARAM>(marker)) == symbol;
}

bool HoldsDefinitions(HWND view, const LinkMarkPlan& plan) {
    return SymbolIs(view, plan.markFileLinks, plan.markers.doclink, pluginConfig.doclinkMarkStyle) &&
           SymbolIs(view, plan.markWebAddresses, plan.markers.url, pluginConfig.urlMarkStyle) &&
           SymbolIs(view, PlanMarksBrokenLinks(plan), plan.markers.broken, pluginConfig.brokenLinkMarkStyle);
}

// Marker definitions belong to the view, so both views get them: the other
// view may show a marked document later. The command defines them each time;
// a screen's marking, which runs at every scroll, only where a view lacks
// them (every redefinition redraws the view's margin).
void DefineMarkersInBothViews(const LinkMarkPlan& plan, bool always) {
    for (HWND view : {hostHandles.mainView, hostHandles.secondView}) {
        int which = ViewIndexOf(view);
        if (which < 0) continue;
        ViewMarking& marking = viewMarkings[which];
        if (!always && marking.defined && HoldsDefinitions(view, plan)) continue;
        DefineMarkers(view, plan);
        marking.defined = true;
    }
}

// The symbol margin draws only the markers in its mask; the editor's own
// bits stay.
void ShowInSymbolMargins(unsigned bits) {
    if (bits == 0) return;
    for (HWND view : {hostHandles.mainView, hostHandles.secondView}) {
        if (!view) continue;
        unsigned mask = static_cast<unsigned>(SendToView(view, SCI_GETMARGINMASKN, kSymbolMargin));
        if ((mask & bits) == bits) continue;
        SendToView(view, SCI_SETMARGINMASKN, kSymbolMargin, static_cast<LPARAM>(static_cast<int>(mask | bits)));
    }
}

// The plan with the plugin's markers, defined and shown; false when there is
// nothing to mark or no marker to mark with.
bool ReadyPlan(LinkMarkPlan* plan, bool defineAlways) {
    *plan = ConfiguredPlan();
    if (!PlanMarksAnything(*plan)) return false;
    LinkMarkerAllocation allocation = PluginLinkMarkers();
    if (!HasLinkMarkers(allocation.markers)) return false;
    plan->markers = allocation.markers;
    DefineMarkersInBothViews(*plan, defineAlways);
    ShowInSymbolMargins(DefinedMarkerBits(*plan));
    return true;
}

std::string FolderPartOf(const std::wstring& path) {
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::string() : Utf16ToUtf8(path.substr(0, slash));
}

// The folder the relative links of the document `view` shows start from:
// the current document's, as the opener takes it, or, for the other view,
// that of the document it shows. An untitled document has none.
std::string AskFolderOfShownDocument(HWND view) {
    if (view == CurrentView()) return CurrentDocumentFolder();
    return FolderPartOf(DocumentPathShownIn(ViewIndexOf(view)));
}

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// Whether the path may block. A drive's type is asked of the system (which
// takes 0.7 ms under Wine) at most once in a while for all its paths; shares
// and devices are told by their form alone.
bool MayBlock(const std::wstring& path) {
    if (path.size() < 2 || path[1] != L':' || !IsDriveLetter(path[0])) return IsRemotePath(path);
    const wchar_t letter = path[0] >= L'a' ? static_cast<wchar_t>(path[0] - L'a' + L'A') : path[0];
    const std::wstring root = {letter, L':', L'\\'};
    auto ask = [](const std::wstring& drive) { return IsRemotePath(drive) ? PathState::Unreachable : PathState::Exists; };
    return driveRoots.StateOf(root, GetTickCount64(), ask) == PathState::Unreachable;
}

// The file system's answer for a resolved path. A share or a remote drive may
// block for seconds when it is disconnected: it is never asked.
PathState TestPath(const std::wstring& path) {
    if (MayBlock(path)) return PathState::Unreachable;
    return PathOrShortcutExists(path) ? PathState::Exists : PathState::Missing;
}

// One marking of a view's lines: what stays the same for all of them, asked
// once and only when needed.
struct Marking {
    HWND view;
    LinkMarkPlan plan;
    unsigned managed;
    bool testsBroken;   // broken links get their own marker
    unsigned codePage;
    LeadByteTest isLeadByte;
    bool folderKnown = false;
    std::string folder;
    // Links with the same path name the same thing within one marking.
    std::unordered_map<std::string, bool> namesNothing;

    Marking(HWND v, const LinkMarkPlan& p) : view(v), plan(p), managed(DefinedMarkerBits(p)), testsBroken(PlanMarksBrokenLinks(p)) {
        LRESULT viewCodePage = SendToView(view, SCI_GETCODEPAGE);
        codePage = ReadableCodePage(viewCodePage);
        isLeadByte = LeadByteTestForCodePage(viewCodePage);
    }

    const std::string& Folder() {
        if (folderKnown) return folder;
        folderKnown = true;
        intptr_t document = static_cast<intptr_t>(SendToView(view, SCI_GETDOCPOINTER));
        auto found = documentFolders.find(document);
        if (found != documentFolders.end()) {
            folder = found->second;
        } else {
            folder = AskFolderOfShownDocument(view);
            documentFolders[document] = folder;
        }
        return folder;
    }
};

// Whether the UTF-8 path of a link names nothing: a path the opener would
// say is missing. A relative path in a document never saved, or one on a
// share, cannot be told: it counts as naming something.
bool TargetMissing(Marking& marking, const std::string& path) {
    const std::string noFolder;
    const std::string& folder = IsAbsoluteLinkPath(path.c_str()) ? noFolder : marking.Folder();
    std::wstring resolved;
    Resolution resolution = Resolution::Resolved;
    if (!ResolveLinkTarget(path.c_str(), folder, &resolved, &resolution))
        return resolution == Resolution::TooLong;
    return linkTargets.StateOf(resolved, GetTickCount64(), TestPath) == PathState::Missing;
}

// A link names nothing when neither it nor any of its cuts in a sentence
// does, by the opener's own rules; its target and line do not count. In a
// code page the plugin does not read, nothing can be told.
bool LinkNamesNothing(Marking& marking, const LinkText& link) {
    std::string key = link.path;
    key += link.standardForm ? '\1' : '\0';
    auto known = marking.namesNothing.find(key);
    if (known != marking.namesNothing.end()) return known->second;
    bool nothing = false;
    if (marking.codePage != 0) {
        const MarkBytes marks = MarkBytesOfCodePage(marking.codePage);
        // A line ends every link on it; from the path's start, every cut counts.
        const LinkCut cut = ChooseLinkCut(link, link.pathStart, true, marks, marking.isLeadByte, [&](size_t length) {
            std::string path;
            return DecodeLinkPath(marking.codePage, link.standardForm, link.path.substr(0, length), &path) &&
                   !TargetMissing(marking, path);
        });
        nothing = !cut.named;
    }
    marking.namesNothing[key] = nothing;
    return nothing;
}

// What a line's text earns: its kind, and whether a file link of it names
// nothing (tested only when broken links get their own marker).
struct Earning {
    LinkLineKind kind;
    bool broken;
};

Earning EarningOf(Marking& marking, const char* text, size_t length) {
    Earning earning = {ClassifyLinkLineBytes(text, length), false};
    if (earning.kind == kFileLinkLine && marking.testsBroken) {
        for (const LinkText& link : FileLinksOfLine(text, length, marking.isLeadByte)) {
            if (LinkNamesNothing(marking, link)) {
                earning.broken = true;
                break;
            }
        }
    }
    return earning;
}

int WantedMarker(Marking& marking, const char* text, size_t length) {
    Earning earning = EarningOf(marking, text, length);
    return MarkerForKind(earning.kind, earning.broken, marking.plan);
}

// Makes the plugin's markers of one line `wanted` (-1: none); others' stay.
void MarkLine(Marking& marking, intptr_t line, int wanted) {
    unsigned onLine = static_cast<unsigned>(SendToView(marking.view, SCI_MARKERGET, static_cast<WPARAM>(line)));
    MarkerEdit edit = EditForLine(onLine, wanted, marking.managed);
    for (int marker = 0; marker < 32; ++marker) {
        if (edit.remove & (1u << marker))
            SendToView(marking.view, SCI_MARKERDELETE, static_cast<WPARAM>(line), marker);
    }
    if (edit.add >= 0) SendToView(marking.view, SCI_MARKERADD, static_cast<WPARAM>(line), edit.add);
}

// Markers on lines belong to the document: only the one marked is cleared,
// so a line that lost its link loses its mark too.
void ClearMarker(HWND view, bool on, int marker) {
    if (on) SendToView(view, SCI_MARKERDELETEALL, static_cast<WPARAM>(marker));
}

void MarkEveryLine(HWND view, const LinkMarkPlan& plan) {
    ClearMarker(view, plan.markFileLinks, plan.markers.doclink);
    ClearMarker(view, plan.markWebAddresses, plan.markers.url);
    ClearMarker(view, PlanMarksBrokenLinks(plan), plan.markers.broken);
    Marking marking(view, plan);
    LineReader reader(view, kMarkerLineClasses);
    intptr_t count = reader.LineCount();
    for (intptr_t line = reader.NextLineToRead(0); line < count; line = reader.NextLineToRead(line + 1)) {
        size_t length = 0;
        const char* text = reader.ReadInPlace(line, &length);
        int marker = WantedMarker(marking, text, length);
        if (marker >= 0) SendToView(view, SCI_MARKERADD, static_cast<WPARAM>(line), marker);
    }
}

// What the view shows, read the same way before every marking and after
// every paint.
ScreenSignature ScreenOf(HWND view) {
    ScreenSignature screen;
    screen.document = static_cast<intptr_t>(SendToView(view, SCI_GETDOCPOINTER));
    screen.firstVisible = static_cast<intptr_t>(SendToView(view, SCI_GETFIRSTVISIBLELINE));
    screen.linesOnScreen = static_cast<intptr_t>(SendToView(view, SCI_LINESONSCREEN));
    screen.lineCount = static_cast<intptr_t>(SendToView(view, SCI_GETLINECOUNT));
    const VisibleSpan span = ScreenSpan(screen.firstVisible, screen.linesOnScreen);
    screen.firstLine = static_cast<intptr_t>(SendToView(view, SCI_DOCLINEFROMVISIBLE, static_cast<WPARAM>(span.start)));
    screen.lastLine = static_cast<intptr_t>(SendToView(view, SCI_DOCLINEFROMVISIBLE, static_cast<WPARAM>(span.end - 1)));
    const intptr_t lastLine = screen.lineCount > 0 ? screen.lineCount - 1 : 0;
    screen.lastLineVisible =
        static_cast<intptr_t>(SendToView(view, SCI_VISIBLEFROMDOCLINE, static_cast<WPARAM>(lastLine)));
    return screen;
}

// The document lines of the screen `screen` describes, in order, each once
// (a wrapped line shows on several visible lines, a folded one on none).
std::vector<intptr_t> ScreenLines(HWND view, const ScreenSignature& screen) {
    const VisibleSpan span = ScreenSpan(screen.firstVisible, screen.linesOnScreen);
    std::vector<intptr_t> lines;
    for (intptr_t visible = span.start; visible < span.end; ++visible) {
        intptr_t line = static_cast<intptr_t>(SendToView(view, SCI_DOCLINEFROMVISIBLE, static_cast<WPARAM>(visible)));
        if (line < 0 || line >= screen.lineCount || (!lines.empty() && line < lines.back())) break;
        if (lines.empty() || line > lines.back()) lines.push_back(line);
        if (line == screen.lineCount - 1) break;
    }
    return lines;
}

// The plan as it would be once the editor gives every marker asked for.
LinkMarkPlan AsIfGiven(LinkMarkPlan plan) {
    plan.markers = {1, 2, IsMarkerStyleValid(pluginConfig.brokenLinkMarkStyle) ? 3 : -1};
    return plan;
}

// The markers are asked of the editor when a line first earns one: until
// then no line holds one of them, and the pool, shared by every plugin,
// keeps them.
void MarkScreen(HWND view) {
    const int which = ViewIndexOf(view);
    if (which < 0) return;
    LinkMarkPlan plan = ConfiguredPlan();
    if (!PlanMarksAnything(plan)) return;
    const bool asked = linkMarkerAllocation.asked;
    if (asked && !HasLinkMarkers(linkMarkerAllocation.markers)) return;
    if (asked) plan.markers = linkMarkerAllocation.markers;
    const ScreenSignature screen = ScreenOf(view);
    const std::vector<intptr_t> lines = ScreenLines(view, screen);
    Marking marking(view, asked ? plan : AsIfGiven(plan));
    LineReader reader(view, kMarkerLineClasses);
    std::vector<Earning> earnings;
    bool earnsAny = false;
    for (intptr_t line : lines) {
        size_t length = 0;
        const char* text = reader.ReadInPlace(line, &length);
        earnings.push_back(EarningOf(marking, text, length));
        earnsAny = earnsAny || MarkerForKind(earnings.back().kind, earnings.back().broken, marking.plan) >= 0;
    }
    if (asked || earnsAny) {
        if (!ReadyPlan(&plan, false)) return;
        marking.plan = plan;
        marking.managed = DefinedMarkerBits(plan);
        for (size_t i = 0; i < lines.size(); ++i)
            MarkLine(marking, lines[i], MarkerForKind(earnings[i].kind, earnings[i].broken, plan));
    }
    viewMarkings[which].marked = true;
    viewMarkings[which].screen = screen;
}

}  // namespace

LinkMarkerAllocation PluginLinkMarkers() {
    if (!linkMarkerAllocation.asked) {
        linkMarkerAllocation.asked = true;
        // A third marker only for broken links, and only when their style
        // asks for one: the editor's pool is shared by every plugin.
        int count = IsMarkerStyleValid(pluginConfig.brokenLinkMarkStyle) ? 3 : 2;
        for (; count >= 2; --count) {
            int first = 0;
            LRESULT accepted =
                SendToEditor(NPPM_ALLOCATEMARKER, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&first));
            linkMarkerAllocation.markers = LinkMarkersFromAllocation(accepted != FALSE, first, count);
            if (HasLinkMarkers(linkMarkerAllocation.markers)) break;
        }
    }
    return linkMarkerAllocation;
}

void ForgetLinkMarkerScreens() {
    for (ViewMarking& marking : viewMarkings) marking = ViewMarking();
    documentFolders.clear();
    linkTargets.Clear();
    driveRoots.Clear();
}

void MarkLinkLines() {
    if (!PlanMarksAnything(ConfiguredPlan())) return;
    HWND view = CurrentView();
    if (!view) return;
    LinkMarkPlan plan;
    if (ReadyPlan(&plan, true)) MarkEveryLine(view, plan);
}

void MarkScreenIfChanged(void* sender) {
    HWND view = static_cast<HWND>(sender);
    int which = ViewIndexOf(view);
    if (which < 0) return;
    if (viewMarkings[which].marked && ScreenOf(view) == viewMarkings[which].screen) return;
    MarkScreen(view);
}

// A scroll that leaves the view showing what was marked last (a document
// shown, marked at its activation, reports its scroll afterwards) needs no
// reading; a change of the text always does.
void MarkScreenOnUpdate(void* sender, int updated) {
    HWND view = static_cast<HWND>(sender);
    if (updated & SC_UPDATE_CONTENT) {
        MarkScreen(view);
    } else if (updated & SC_UPDATE_V_SCROLL) {
        MarkScreenIfChanged(view);
    }
}

void ForgetDocumentFolders() { documentFolders.clear(); }

void NoteCreatedFile(const std::wstring& path) {
    linkTargets.Note(path, PathState::Exists, GetTickCount64());
    MarkShownScreen();
}

void MarkShownScreen() {
    HWND view = CurrentView();
    if (view) MarkScreen(view);
}

void HideFoldLines() {
    if (!pluginConfig.hideFoldLines) return;
    HWND view = CurrentView();
    if (!view) return;
    SendToView(view, SCI_SETFOLDFLAGS, 0);
}
