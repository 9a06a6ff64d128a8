// The double's views answer through their direct function as through their
// window procedure, record each message's route, and play a window system
// whose messages cost time.
#include "tests/double/editor_double.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Asks the double's views the same questions by SendMessageW and by the Scintilla direct function,
// then compares the answers and what was recorded. A test gets a view's function and pointer from
// AskRoute and calls them through CallDirect, which needs a function that is not null. The log and
// the counters belong to the double and keep growing, so exact checks depend on what was sent
// before them. On 32-bit x86 one more test makes the call from assembly, to measure who removes
// the arguments from the stack.
struct DirectRoute {
    SciFnDirect function = nullptr;
    intptr_t pointer = 0;
};

DirectRoute AskRoute(HWND view) {
    DirectRoute route;
    route.function = reinterpret_cast<SciFnDirect>(SendMessageW(view, SCI_GETDIRECTFUNCTION, 0, 0));
    route.pointer = static_cast<intptr_t>(SendMessageW(view, SCI_GETDIRECTPOINTER, 0, 0));
    return route;
}

intptr_t CallDirect(const DirectRoute& route, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return route.function(route.pointer, message, static_cast<uintptr_t>(wParam), static_cast<intptr_t>(lParam));
}

// The ticks are scaled in floating point, so fractions of a millisecond survive: 60000 ticks at
// 10000000 per second give 6.0.
double MillisecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) * 1e3 / static_cast<double>(frequency.QuadPart);
}

#if defined(__i386__)
// The assembly below reads these members at byte offsets 0, 4, 8, 12 and 16, so their order and
// their 4-byte sizes must stay.
struct PushedCall {
    intptr_t pointer;
    uintptr_t message;
    uintptr_t wParam;
    intptr_t lParam;
    SciFnDirect function;
};

// Pushes the four arguments, calls, and answers how far the stack pointer
// stands below where it stood before the pushes: 16 when the callee left
// its arguments to the caller (the C convention), 0 when it removed them.
int ArgumentBytesLeftByCallee(const PushedCall& call, intptr_t* answer) {
    intptr_t result = 0;
    int moved = 0;
    // ESI keeps the original stack pointer and EDI the aligned one from just before the pushes; a
    // callee preserves both, and EBX with the address of `call`. Pushing lParam first leaves the
    // pointer on top, as the first argument. ESP comes back from ESI at the end, so either
    // convention leaves this function's own stack intact.
    __asm__ volatile(
        "movl %%esp, %%esi\n\t"
        "andl $-16, %%esp\n\t"
        "movl %%esp, %%edi\n\t"
        "pushl 12(%2)\n\t"
        "pushl 8(%2)\n\t"
        "pushl 4(%2)\n\t"
        "pushl (%2)\n\t"
        "call *16(%2)\n\t"
        "movl %%edi, %%ecx\n\t"
        "subl %%esp, %%ecx\n\t"
        "movl %%esi, %%esp\n\t"
        : "=a"(result), "=c"(moved)
        : "b"(&call)
        : "esi", "edi", "edx", "memory", "cc");
    *answer = result;
    return moved;
}
#endif

}  // namespace

TEST(DoubleDirectTest, TheDirectFunctionAnswersAsTheWindowAndIsLoggedAsDirect) {
    dbl::EditorDouble editor;
    int doc = editor.newUntitled(0);
    editor.setText(doc, "zero\none line\nfile://x\n");
    HWND view = editor.view(0);
    DirectRoute route = AskRoute(view);
    ASSERT_NE(nullptr, route.function);
    ASSERT_NE(0, route.pointer);
    // Leaves only the loop's messages in the log, which is matched below by index.
    editor.clearRecords();

    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        intptr_t expected;
    } cases[] = {
        {SCI_GETLENGTH, 0, 0, 23},       {SCI_GETLINECOUNT, 0, 0, 4}, {SCI_LINELENGTH, 1, 0, 9},
        {SCI_GETCODEPAGE, 0, 0, 65001},  {SCI_POSITIONFROMLINE, 2, 0, 14}, {SCI_MARKERADD, 1, 22, 1},
        {SCI_MARKERGET, 1, 0, 1 << 22},  {SCI_INDICATORVALUEAT, 8, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(c.expected, CallDirect(route, c.message, c.wParam, c.lParam));
        EXPECT_EQ(c.expected, SendMessageW(view, c.message, c.wParam, c.lParam));
    }
    std::vector<dbl::SentMessage>& log = editor.sentToViews();
    ASSERT_EQ(2 * (sizeof cases / sizeof cases[0]), log.size());
    // The loop above calls directly first and sends second, so entries 10 and 11 both belong to
    // case 5, SCI_MARKERADD.
    for (size_t i = 0; i < log.size(); ++i) {
        const Case& c = cases[i / 2];
        EXPECT_EQ(view, log[i].window);
        EXPECT_EQ(c.message, log[i].message);
        EXPECT_EQ(c.wParam, log[i].wParam);
        EXPECT_EQ(c.lParam, log[i].lParam);
        EXPECT_EQ(i % 2 == 0 ? dbl::Route::Direct : dbl::Route::Sent, log[i].route);
        EXPECT_EQ(i % 2 == 0, log[i].argumentsAt != 0);
    }
    EXPECT_EQ(2u, editor.countSent(SCI_MARKERADD));   // both routes count
    EXPECT_EQ(8u, editor.viewMessageCount(dbl::Route::Direct));
    EXPECT_EQ(8u, editor.viewMessageCount(dbl::Route::Sent));
    EXPECT_EQ(16u, editor.viewMessageCount());
    EXPECT_EQ((1u << 22), editor.document(doc).markers[1]);
}

TEST(DoubleDirectTest, EachViewHandsOutItsOwnPointerAndTheKnobsMakeItAnswerZero) {
    dbl::EditorDouble editor;
    int first = editor.newUntitled(0);
    editor.setText(first, "abc");
    int second = editor.newUntitled(1);
    editor.setText(second, "abcdefgh");
    // Both views share one function, so only the pointer can tell it which text to measure, 3
    // bytes or 8.
    DirectRoute main = AskRoute(editor.view(0)), other = AskRoute(editor.view(1));
    EXPECT_EQ(main.function, other.function);
    EXPECT_NE(main.pointer, other.pointer);
    EXPECT_EQ(3, CallDirect(main, SCI_GETLENGTH));
    EXPECT_EQ(8, CallDirect(other, SCI_GETLENGTH));

    // The flags are the function's, then the pointer's. Each view loses a different one, which
    // shows that the other half still answers as before.
    editor.setDirectAnswers(0, false, true);
    editor.setDirectAnswers(1, true, false);
    DirectRoute noFunction = AskRoute(editor.view(0)), noPointer = AskRoute(editor.view(1));
    EXPECT_EQ(nullptr, noFunction.function);
    EXPECT_EQ(main.pointer, noFunction.pointer);
    EXPECT_EQ(other.function, noPointer.function);
    EXPECT_EQ(0, noPointer.pointer);
}

// Only a lower bound: the wait is spent before the answer.
TEST(DoubleDirectTest, ASentViewMessageCostsTheSetTimeAndTheEditorsNothing) {
    dbl::EditorDouble editor;
    editor.newUntitled(0);
    // The cost is in microseconds: two messages at 3000 each take at least 6 ms.
    editor.setSentViewMessageCost(3000);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    SendMessageW(editor.view(0), SCI_GETLENGTH, 0, 0);
    SendMessageW(editor.view(0), SCI_GETLENGTH, 0, 0);
    EXPECT_GE(MillisecondsSince(start), 6.0);
    EXPECT_EQ(2u, editor.viewMessageCount(dbl::Route::Sent));
}

#if defined(__i386__)
TEST(DoubleDirectTest, OnX86TheDirectFunctionLeavesItsArgumentsToTheCaller) {
    dbl::EditorDouble editor;
    int doc = editor.newUntitled(0);
    editor.setText(doc, "0123456789");
    DirectRoute route = AskRoute(editor.view(0));
    PushedCall call = {route.pointer, SCI_GETLENGTH, 0, 0, route.function};
    intptr_t answer = 0;
    EXPECT_EQ(16, ArgumentBytesLeftByCallee(call, &answer));
    EXPECT_EQ(10, answer);
}
#endif
