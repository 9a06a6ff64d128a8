// What the benchmark programs share: the clock, their lists of sizes, and
// how they print a time and a ratio.
#pragma once

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

inline LARGE_INTEGER Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

inline double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    static LARGE_INTEGER frequency = {};
    if (frequency.QuadPart == 0) QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// "10000,100000" as numbers; what is no positive number is left out.
inline std::vector<long> ParseLineCounts(const std::string& list) {
    std::vector<long> counts;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        long n = strtol(item.c_str(), nullptr, 10);
        if (n > 0) counts.push_back(n);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return counts;
}

// Microseconds as milliseconds with `decimals` places; "failed" below 0.
inline std::string Ms(long long microseconds, int decimals = 0) {
    if (microseconds < 0) return "failed";
    char text[32];
    snprintf(text, sizeof text, "%.*f ms", decimals, microseconds / 1000.0);
    return text;
}

inline std::string Ratio(long long with, long long without) {
    if (with < 0 || without <= 0) return "-";
    char text[32];
    snprintf(text, sizeof text, "%.2fx", static_cast<double>(with) / static_cast<double>(without));
    return text;
}
