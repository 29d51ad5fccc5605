// companion/commands/leak_hooks.cpp - what the leak checker of a sanitizer build is told to ignore: the
// font caches that fontconfig keeps for the whole process once cairo has drawn text. femtool
// holds no reference to them; without a sanitizer this function is never called.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
