// Resolution, the folder of a missing file, the extension rule and the notice
// texts on arbitrary directories, paths and extension lists.
#include "fuzz/fuzz_parts.h"
#include "links/link_messages.h"
#include "links/link_path.h"
#include "text/ui_text.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input is cut into NUL-separated parts: directory, path, extension list.
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    std::string directory = NextPart(p, end);
    std::string path = NextPart(p, end);
    std::string list = NextPart(p, end);

    std::unique_ptr<char[]> resolved(new char[kResolvedPathSize]);
    Resolution result = ResolveLinkPath(path.c_str(), directory.c_str(), resolved.get(), kResolvedPathSize);
    if (result != Resolution::Resolved) {
        if (resolved[0] != '\0') abort();
        return 0;
    }
    size_t length = strlen(resolved.get());
    if (length >= kResolvedPathSize) abort();

    AppendToPath(resolved.get(), kResolvedPathSize, ".lnk");
    std::string folder = FolderOfPath(resolved.get());
    if (folder.size() > strlen(resolved.get())) abort();

    char extension[kExtensionSize];
    if (ExtractExtension(resolved.get(), extension)) {
        size_t extensionLength = strnlen(extension, kExtensionSize);
        if (extensionLength < 2 || extensionLength >= kExtensionSize) abort();
        if (extension[0] != '.' || extension[extensionLength - 1] != '.') abort();
    }
    OpensInEditor(resolved.get(), list.c_str());

    // Every path the opener names in a notice, one of at most 259 units, fits
    // every notice (one unit per byte at most).
    std::wstring wide(resolved.get(), resolved.get() + strlen(resolved.get()));
    if (wide.size() > kLongestPathUnits) return 0;
    std::unique_ptr<wchar_t[]> text(new wchar_t[kLinkNoticeUnits]);
    for (UiLanguage language : {UiLanguage::Chinese, UiLanguage::English}) {
        if (!FormatLinkNotice(TextIn(TextId::OpenFileFailed, language), wide.c_str(), -2147483647L - 1, text.get(),
                              kLinkNoticeUnits))
            abort();
        if (!FormatLinkNotice(TextIn(TextId::AskCreateFile, language), wide.c_str(), 0, text.get(), kLinkNoticeUnits))
            abort();
    }
    return 0;
}
