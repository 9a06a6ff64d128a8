#include "links/file_link.h"

#include "host/host.h"
#include "links/link_opener.h"
#include "links/link_scan.h"
#include "links/standard_form.h"
#include "links/view_text.h"
#include "text/encoding.h"
#include "text/notice.h"
#include "text/view_code_page.h"

#include <string>
#include <vector>

namespace {

intptr_t CaretOf(HWND view) { return static_cast<intptr_t>(SendToView(view, SCI_GETCURRENTPOS)); }

}  // namespace

bool DetectFileLink() {
    HWND view = CurrentView();
    if (!view) return false;
    LeadByteTest isLeadByte = LeadByteTestOf(view);
    WindowText before = FetchWindow(view, DetectionRange(CaretOf(view)), isLeadByte);
    return HasLinkBeforeCaret(before.bytes.data(), before.bytes.size() - 1, isLeadByte);
}

namespace {

// The same, telling the user why when it cannot.
bool DecodeOrTell(unsigned codePage, bool standardForm, const std::string& bytes, std::string* path) {
    if (DecodeLinkPath(codePage, standardForm, bytes, path)) return true;
    std::wstring wide;
    bool isText = codePage != 0 && StrictCodePageToUtf16(codePage, bytes.c_str(), &wide);
    ShowNotice(hostHandles.main, isText ? TextId::PathDecodingFailed : TextId::UnsupportedCodePage);
    return false;
}

// A link in a sentence runs on over the words after it: the longest of its
// cuts that names something is what the user meant. A cut on a share or a
// remote drive is never tested, so such a link ends at its first end. Every
// cut lies where the shortest does, which resolves if any does: the question
// is asked once, of it (under Wine the drive's answer costs far more than
// the tests of all the cuts).
LinkCut CutInSentence(unsigned codePage, const LinkText& link, size_t clicked, bool textEndsDocument,
                      LeadByteTest isLeadByte) {
    const MarkBytes marks = MarkBytesOfCodePage(codePage);
    const std::vector<size_t> ends = PathEnds(link, marks, isLeadByte);
    const size_t shortestLength = ends.empty() ? link.path.size() : ends[0];
    const std::string folder = CurrentDocumentFolder();
    std::string shortest;
    const bool remote = DecodeLinkPath(codePage, link.standardForm, link.path.substr(0, shortestLength), &shortest) &&
                        LinkPathIsRemote(shortest.c_str(), folder);
    return ChooseLinkCut(link, clicked, textEndsDocument, marks, isLeadByte, [&](size_t length) {
        std::string path;
        return !remote && DecodeLinkPath(codePage, link.standardForm, link.path.substr(0, length), &path) &&
               LinkPathNamesSomething(path.c_str(), folder);
    });
}

}  // namespace

// Straight from the view's code page to UTF-16: no code page on the way can
// put another character in place of one it lacks.
bool DecodeLinkPath(unsigned codePage, bool standardForm, const std::string& bytes, std::string* path) {
    std::wstring wide;
    if (codePage == 0 || !StrictCodePageToUtf16(codePage, bytes.c_str(), &wide)) return false;
    std::string utf8 = Utf16ToUtf8(wide);
    std::string decoded = utf8;
    if (standardForm && !DecodeStandardFormPath(utf8, &decoded)) return false;
    if (path) *path = decoded;
    return true;
}

OpenResult OpenFileLinkAtCaret(bool* taken, intptr_t clicked) {
    if (taken) *taken = true;
    HWND view = CurrentView();
    if (!view) return OpenResult::Nothing;
    LRESULT viewCodePage = SendToView(view, SCI_GETCODEPAGE);
    intptr_t length = static_cast<intptr_t>(SendToView(view, SCI_GETLENGTH));
    intptr_t caret = CaretOf(view);
    LeadByteTest isLeadByte = LeadByteTestForCodePage(viewCodePage);
    ByteRange window = ExtractionRange(caret, length);
    WindowText text = FetchWindow(view, window, isLeadByte);
    if (caret < text.start) return OpenResult::Nothing;
    LinkText link;
    size_t caretAt = static_cast<size_t>(caret - text.start);
    if (!ExtractLinkAtCaret(text.bytes.data(), text.bytes.size() - 1, caretAt, isLeadByte, &link)) return OpenResult::Nothing;
    // A double-click leaves the caret at the end of the word it selects,
    // which in a GBK view runs over full-width marks into the next words:
    // where the click landed tells whether it was on the link.
    if (clicked < 0) clicked = static_cast<intptr_t>(SendToView(view, SCI_GETSELECTIONSTART));
    if (clicked > caret) clicked = caret;
    size_t clickedAt = clicked > text.start ? static_cast<size_t>(clicked - text.start) : 0;

    unsigned codePage = ReadableCodePage(viewCodePage);
    if (codePage == 0) {
        ShowNotice(hostHandles.main, TextId::UnsupportedCodePage);
        return OpenResult::Nothing;
    }
    LinkCut cut = CutInSentence(codePage, link, clickedAt, window.end >= length, isLeadByte);
    if (cut.verdict == CutVerdict::LaterWord) {
        if (taken) *taken = false;
        return OpenResult::Nothing;
    }
    // Cut by the window with no end before: a name the user never wrote.
    if (cut.verdict == CutVerdict::TooLong) {
        ShowNotice(hostHandles.main, TextId::PathTooLong);
        return OpenResult::Nothing;
    }
    std::string path;
    if (!DecodeOrTell(codePage, link.standardForm, link.path.substr(0, cut.length), &path)) return OpenResult::Nothing;
    JumpPlace place;
    if (cut.whole) {
        place.target = link.target.c_str();
        place.line = {link.line, link.column};
    }
    return OpenLinkTarget(path.c_str(), place);
}
