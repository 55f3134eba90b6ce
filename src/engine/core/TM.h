/*
 * Prints a label to stderr with the monotonic clock's reading in milliseconds.
 */
#pragma once
#include <cstdio>
#include <ctime>
inline void TM(const char* what) {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    static double first = 0;
    std::fprintf(stderr, "TM %8.1f %s\n", t.tv_sec * 1e3 + t.tv_nsec / 1e6 - first, what);
}
