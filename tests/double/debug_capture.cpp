// Debugger output of the whole process. OutputDebugStringA raises
// DBG_PRINTEXCEPTION_C with the text's length (terminator included) and its
// address; a vectored handler sees it before anything else and continues
// execution, which OutputDebugStringA takes as "a debugger got it". This holds
// on Windows and under Wine (checked with Wine 8.0, x86 and x64).
// OutputDebugStringW raises DBG_PRINTEXCEPTION_WIDE_C first on Windows; Wine
// turns it into OutputDebugStringA.
#include "tests/double/double_state.h"

#include <algorithm>

namespace dbl {

namespace {

const DWORD kPrintException = 0x40010006;      // DBG_PRINTEXCEPTION_C
const DWORD kPrintExceptionWide = 0x4001000A;  // DBG_PRINTEXCEPTION_WIDE_C

SRWLOCK guard = SRWLOCK_INIT;

struct Locked {
    Locked() { AcquireSRWLockExclusive(&guard); }
    ~Locked() { ReleaseSRWLockExclusive(&guard); }
};
std::vector<EditorDouble::State*> collectors;   // the newest collects
PVOID handler = nullptr;

std::string TextOf(const EXCEPTION_RECORD& record) {
    size_t length = static_cast<size_t>(record.ExceptionInformation[0]);
    if (record.ExceptionCode == kPrintExceptionWide) {
        const wchar_t* text = reinterpret_cast<const wchar_t*>(record.ExceptionInformation[1]);
        if (!text) return std::string();
        std::wstring wide(text, length > 0 ? length - 1 : 0);
        return WideToUtf8(wide);
    }
    const char* text = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
    if (!text) return std::string();
    if (length > 0 && text[length - 1] == '\0') --length;
    return std::string(text, length);
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    if ((record.ExceptionCode != kPrintException && record.ExceptionCode != kPrintExceptionWide) ||
        record.NumberParameters < 2)
        return EXCEPTION_CONTINUE_SEARCH;
    Locked lock;
    if (collectors.empty()) return EXCEPTION_CONTINUE_SEARCH;
    collectors.back()->debugLines.push_back(TextOf(record));
    return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

void RegisterForDebugOutput(EditorDouble::State* state) {
    Locked lock;
    if (!handler) handler = AddVectoredExceptionHandler(1, OnException);
    collectors.push_back(state);
}

void UnregisterForDebugOutput(EditorDouble::State* state) {
    Locked lock;
    collectors.erase(std::remove(collectors.begin(), collectors.end(), state), collectors.end());
    if (collectors.empty() && handler) {
        RemoveVectoredExceptionHandler(handler);
        handler = nullptr;
    }
}

}  // namespace dbl
