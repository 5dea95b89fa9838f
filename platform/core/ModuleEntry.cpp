/*
 * Works out a module's path from the running program's own location, loads it and looks up one
 * symbol; the failure branches set a reason that goes out as one error line.
 */
#include "platform/core/ModuleEntry.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/ErrorLine.h"

#ifndef ORLIX_MODULE_DIR
// With this default a program in /usr/bin finds "print" at /usr/lib/orlix/print.so.
#define ORLIX_MODULE_DIR "../lib/orlix"
#endif

void* AfxFindModuleEntry(const char* pszModule, const char* pszEntry) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string path =
      (program.parent_path() / ORLIX_MODULE_DIR / (std::string(pszModule) + ".so")).lexically_normal().string();
  std::string reason;
  void* pEntry = nullptr;
  if (error) {
    reason = "the program's own folder is unknown: " + error.message();
  } else if (void* pModule = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    // Local: the module's libraries stay out of the symbols that every
    // later lookup searches.
    pEntry = dlsym(pModule, pszEntry);
    if (pEntry == nullptr) reason = std::string(path) + " has no entry " + pszEntry;
  } else {
    reason = dlerror();
  }
  if (pEntry == nullptr) AfxErrorLine("cannot load the module %s: %s", pszModule, reason.c_str());
  // The module is not closed here, which keeps the returned address valid.
  return pEntry;
}
