// Every way into the plugin (exports, command handlers, timer and dialog
// procedures) runs its body through Guarded, so no exception reaches the editor.
#pragma once

template <typename Body>
void Guarded(Body body) noexcept {
    try {
        body();
    } catch (...) {
    }
}

template <typename Result, typename Body>
Result GuardedResult(Result fallback, Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}
