#include "writing/bookmark_sources.h"

#include "host/host.h"
#include "links/view_text.h"
#include "text/encoding.h"
#include "text/file_encoding.h"
#include "text/files.h"
#include "text/line_reader.h"
#include "text/remote_path.h"
#include "text/same_path.h"
#include "text/view_code_page.h"
#include "writing/bookmark_names.h"

#include <utility>
#include <vector>

namespace {

// A text and the code page its bytes are in: a view's own bytes, which
// stay valid while the plugin handles the notification, or a copy.
struct SourceText {
    const char* bytes = nullptr;
    size_t length = 0;
    unsigned codePage = 0;
    std::string copy;
};

std::vector<std::string> NamesOf(const SourceText& source) {
    return BookmarkNamesInText(source.bytes, source.length, static_cast<size_t>(kBookmarkLineClasses.notReadFrom));
}

void Hold(SourceText* text, std::string bytes, unsigned codePage) {
    text->copy = std::move(bytes);
    text->bytes = text->copy.data();
    text->length = text->copy.size();
    text->codePage = codePage;
}

void ViewText(HWND view, SourceText* text) {
    unsigned codePage = ReadableCodePage(SendToView(view, SCI_GETCODEPAGE));
    intptr_t length = SendToView(view, SCI_GETLENGTH);
    if (length <= 0) return Hold(text, std::string(), codePage);
    if (const char* bytes = reinterpret_cast<const char*>(SendToView(view, SCI_GETCHARACTERPOINTER))) {
        text->bytes = bytes;
        text->length = static_cast<size_t>(length);
        text->codePage = codePage;
        return;
    }
    const std::vector<char> bytes = FetchText(view, ByteRange{0, length});
    Hold(text, std::string(bytes.data(), static_cast<size_t>(length)), codePage);
}

std::wstring Utf16Of(const std::string& bytes, size_t from, bool bigEndian) {
    std::wstring text;
    for (size_t at = from; at + 1 < bytes.size(); at += 2) {
        unsigned char first = static_cast<unsigned char>(bytes[at]), second = static_cast<unsigned char>(bytes[at + 1]);
        text += static_cast<wchar_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    }
    return text;
}

// The file's text as the editor would read it when it opens the file.
bool FileText(const std::wstring& path, SourceText* text) {
    std::string bytes;
    if (IsRemotePath(path) || !ReadSmallFile(path.c_str(), kLargestBookmarkFile, &bytes)) return false;
    FileEncoding encoding = DetectFileEncoding(bytes);
    switch (encoding.encoding) {
    case TextEncoding::Utf8: Hold(text, bytes.substr(encoding.markLength), CP_UTF8); break;
    case TextEncoding::Ansi: Hold(text, std::move(bytes), GetACP()); break;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: {
        bool bigEndian = encoding.encoding == TextEncoding::Utf16BigEndian;
        Hold(text, Utf16ToUtf8(Utf16Of(bytes, encoding.markLength, bigEndian)), CP_UTF8);
        break;
    }
    }
    return true;
}

HWND ViewShowing(const std::wstring& path) {
    std::string wanted = Utf16ToUtf8(path);
    if (IsSameDocumentPath(Utf16ToUtf8(CurrentDocumentPath()).c_str(), wanted.c_str())) return CurrentView();
    HWND current = CurrentView();
    for (int which = 0; which < 2; ++which) {
        HWND view = which == 0 ? hostHandles.mainView : hostHandles.secondView;
        if (view == current) continue;
        if (IsSameDocumentPath(Utf16ToUtf8(DocumentPathShownIn(which)).c_str(), wanted.c_str())) return view;
    }
    return nullptr;
}

// The names written in `codePage`, each read from `from`; those it cannot
// hold are left out. In the panel's order of the bytes written.
std::vector<std::string> WrittenIn(const std::vector<std::string>& names, unsigned from, unsigned codePage) {
    if (from == codePage) return names;
    std::vector<std::string> written;
    std::wstring wide;
    std::string bytes;
    for (const std::string& name : names) {
        if (StrictCodePageToUtf16(from, name.c_str(), &wide) && Utf16ToCodePageExactly(codePage, wide, &bytes))
            written.push_back(bytes);
    }
    SortAsThePanelDoes(&written);
    return written;
}

}  // namespace

std::vector<std::string> DocumentBookmarkNames(HWND view) {
    if (!view) return std::vector<std::string>();
    SourceText text;
    ViewText(view, &text);
    return NamesOf(text);
}

std::vector<std::string> FileBookmarkNames(const std::wstring& path, HWND view) {
    unsigned codePage = ReadableCodePage(SendToView(view, SCI_GETCODEPAGE));
    if (codePage == 0) return std::vector<std::string>();
    SourceText source;
    if (HWND showing = ViewShowing(path)) {
        ViewText(showing, &source);
    } else if (!FileText(path, &source)) {
        return std::vector<std::string>();
    }
    if (source.codePage == 0) return std::vector<std::string>();
    return WrittenIn(NamesOf(source), source.codePage, codePage);
}
