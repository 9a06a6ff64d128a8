// The percent decoding of file:/// paths on arbitrary bytes, and the
// resolution of what it yields into the opener's fixed field.
#include "links/link_path.h"
#include "links/standard_form.h"
#include "text/wtf8.h"
#include "text/same_path.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path(reinterpret_cast<const char*>(data), size);
    std::string decoded = "unchanged";
    bool ok = DecodeStandardFormPath(path, &decoded);
    if (!ok) {
        if (!decoded.empty()) abort();
        return 0;
    }
    // Never longer than what it decodes; without escapes, unchanged.
    if (decoded.size() > path.size()) abort();
    if (path.find('%') == std::string::npos && decoded != path) abort();
    // Whole UTF-8 pieces make whole UTF-8.
    if (IsUtf8(path, Utf8Form::Strict) && !IsUtf8(decoded, Utf8Form::Strict)) abort();

    // Whatever the length, the field is never overrun: a path that does not
    // fit is refused, and the field left empty.
    std::unique_ptr<char[]> resolved(new char[kResolvedPathSize]);
    Resolution result = ResolveLinkPath(decoded.c_str(), "C:/dir", resolved.get(), kResolvedPathSize);
    size_t length = strnlen(resolved.get(), kResolvedPathSize);
    if (length >= kResolvedPathSize) abort();
    if (result == Resolution::TooLong && length != 0) abort();

    if (!IsSameDocumentPath(decoded.c_str(), decoded.c_str())) abort();
    if (IsSameDocumentPath(decoded.c_str(), path.c_str()) != IsSameDocumentPath(path.c_str(), decoded.c_str())) abort();
    return 0;
}
