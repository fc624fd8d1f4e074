// What system libraries keep for the life of the process, which the
// sanitizer run is not to report as leaks: fontconfig its configuration
// (freed only by FcFini, which a program sharing fontconfig with GTK never
// calls), GLib and D-Bus what GTK sets up on a display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libdbus-1.so\n";
}
