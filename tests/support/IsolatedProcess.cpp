/*
 * Builds a private folder tree and points the process's environment into it. IsolateTestProcess
 * makes the root, has MakeIsolatedFolders create the subfolders and list the variables, then sets
 * or unsets each one. g_root keeps the root for the exit handler and for later calls, which return
 * it without doing the work again.
 */
#include "tests/support/IsolatedProcess.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

std::string g_root;

void RemoveRoot() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing during exit.
  if (!g_root.empty()) std::filesystem::remove_all(g_root, ec);
}

}  // namespace

std::vector<IsolatedVariable> MakeIsolatedFolders(const std::string& root) {
  std::vector<IsolatedVariable> variables;
  const struct {
    const char* pszVariable;
    const char* pszFolder;
  } folders[] = {{"HOME", "home"},
                 {"XDG_CONFIG_HOME", "home/.config"},
                 {"XDG_CACHE_HOME", "home/.cache"},
                 {"XDG_DATA_HOME", "home/.local/share"},
                 {"XDG_STATE_HOME", "home/.local/state"},
                 {"XDG_RUNTIME_DIR", "runtime"}};
  for (const auto& f : folders) {
    const std::string path = root + "/" + f.pszFolder;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    ::chmod(path.c_str(), 0700);  // the runtime folder must be the user's alone
    variables.push_back({f.pszVariable, path});
  }
  // A socket that does not exist: the print service answers nothing, so
  // there are no printers and no default one, whatever the machine has.
  variables.push_back({"CUPS_SERVER", root + "/no-print-service.sock"});
  variables.push_back({"DBUS_SESSION_BUS_ADDRESS", "disabled:"});
  for (const char* pszName : {"LPDEST", "PRINTER", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XAUTHORITY",
                              "SESSION_MANAGER", "XDG_SESSION_TYPE", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
    variables.push_back({pszName, std::nullopt});
  return variables;
}

std::string IsolateTestProcess() {
  if (!g_root.empty()) return g_root;
  std::error_code ec;
  std::string templ = (std::filesystem::temp_directory_path(ec) / "orlix-test-home-XXXXXX").string();
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  // mkdtemp replaces the X's in place, hence the writable, null-terminated copy. ec is tested
  // first, so when no temporary folder is found nothing is created under a relative path.
  if (ec || ::mkdtemp(buf.data()) == nullptr) {
    std::fprintf(stderr, "cannot make a private home folder under %s\n", templ.c_str());
    return {};
  }
  g_root = buf.data();
  // Registered after g_root was constructed, so it runs before g_root is destroyed and can still
  // read the path.
  std::atexit(RemoveRoot);

  for (const IsolatedVariable& v : MakeIsolatedFolders(g_root)) {
    if (v.value)
      ::setenv(v.name, v.value->c_str(), 1);
    else
      ::unsetenv(v.name);
  }
  return g_root;
}
