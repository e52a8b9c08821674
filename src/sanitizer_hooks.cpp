// Read by the address sanitizer as the program starts. They are here and not in a library, whose archive would leave
// them out, as nothing calls them.

#ifdef __SANITIZE_ADDRESS__
// The graphics driver does not free all it takes. The leak checker can tell that from our own leaks only while the
// driver is still loaded. Fontconfig keeps its pointers as offsets, which the checker cannot follow.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libfontconfig\n";
}

// GCC 12's checker sometimes misjudges a loaded library's thread-local storage, and crashes on it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
