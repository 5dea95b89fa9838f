// Parts of the program that need a library most runs never use (printing,
// the Wayland keyboard) are built as modules of their own, so that a run
// loads such a library only once it needs it. They stand in the package's
// library folder (ORLIX_MODULE_DIR, relative to the program's own folder).
#pragma once

// The entry pszEntry of the module named pszModule ("print" for
// print.so), loaded on first use and kept for the rest of the run; null,
// with one line on standard error, when the module cannot be loaded or has
// no such entry.
void* AfxFindModuleEntry(const char* pszModule, const char* pszEntry);
