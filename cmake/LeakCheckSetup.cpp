// Linked into every sanitized program, so that the leak check reports our leaks and not those of the system's
// libraries.

// The graphics driver stays loaded: once it is gone, whatever its globals held looks leaked, and by nobody.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    // The display library's replies to a request that the display refused, which the app ends on.
    return "leak:libdbus-1\nleak:libxcb\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Where the dynamic thread-local storage of the graphics driver lands in memory decides whether the leak check's walk
// of it reads a stale record and dies; it changes with nothing more than the build folder. Untracked, those blocks are
// found as the ordinary allocations they are.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
