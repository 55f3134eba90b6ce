// Linked into every sanitized program, so that the leak check reports our leaks and not those of the system's
// libraries.

// The graphics driver stays loaded: once it is gone, whatever its globals held looks leaked, and by nobody.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
