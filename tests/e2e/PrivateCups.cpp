/*
 * Builds a throw-away CUPS installation in a temporary folder and runs cupsd from it until the
 * object is destroyed. Starting goes in a fixed order: folders, programs folder and configuration
 * first, then the scheduler, then a wait until it answers, and last the queue, since lpadmin needs
 * a live scheduler. Client commands find this scheduler through CUPS_SERVER, set to its socket. A
 * job passes from the queue to the backend, whose PDF is picked up by polling the output folder.
 */
#include "tests/e2e/PrivateCups.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#ifndef ORLIX_E2E_CUPS_DIR
// A relative path, so this fallback works only when the working directory is the top of the source
// tree.
#define ORLIX_E2E_CUPS_DIR "tests/e2e/cups"
#endif

namespace e2e {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kCupsBin = "/usr/lib/cups";
constexpr const char* kBackend = "orlix-pdf";
constexpr const char* kPpd = "OrlixPDF.ppd";

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// The scheduler's programs folder: the system's filters and helpers, and
// our backend in place of the system's. The backend is the owner's alone
// (mode 0700): a scheduler run by root then runs it as root too, one run by
// anyone else runs everything as that user.
bool makeServerBin(const std::string& bin, std::string& error) {
  std::error_code ec;
  fs::create_directories(bin + "/backend", ec);
  for (const char* sub : {"filter", "daemon", "cgi-bin", "notifier", "monitor", "driver"})
    fs::create_directory_symlink(std::string(kCupsBin) + "/" + sub, bin + "/" + sub, ec);
  const std::string backend = bin + "/backend/" + kBackend;
  fs::copy_file(std::string(ORLIX_E2E_CUPS_DIR) + "/" + kBackend, backend, fs::copy_options::overwrite_existing, ec);
  if (ec || ::chmod(backend.c_str(), 0700) != 0) {
    error = "cannot install the test backend in " + bin + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

// Returns the first reason found, except that absent client programs are gathered into one
// message: without lpadmin and cupsreject it names "lpadmin, cupsreject".
std::string PrivateCups::missingPrerequisite() {
  if (::access(kCupsd, X_OK) != 0) return std::string("CUPS is not installed (no ") + kCupsd + "; Debian package cups)";
  if (::access((std::string(kCupsBin) + "/filter/pdftopdf").c_str(), X_OK) != 0)
    return "the PDF filter pdftopdf is missing (Debian package cups-filters)";
  std::string missing;
  for (const char* program : {"lpadmin", "lpstat", "cupsreject"})
    if (findProgram(program).empty()) missing += std::string(missing.empty() ? "" : ", ") + program;
  if (!missing.empty())
    return "the CUPS client programs " + missing + " are in none of PATH, /usr/local/sbin, /usr/sbin and /sbin " +
           "(Debian package cups-client)";
  if (findProgram("pdfinfo").empty()) return "pdfinfo is missing (Debian package poppler-utils)";
  return "";
}

// The constructor is private, so make_unique cannot be used. When configure fails, returning null
// destroys the object, and its destructor stops a scheduler that was already running.
std::unique_ptr<PrivateCups> PrivateCups::start(std::string& error, bool bMakeDefault) {
  std::unique_ptr<PrivateCups> cups(new PrivateCups());
  if (!cups->configure(error, bMakeDefault)) return nullptr;
  return cups;
}

bool PrivateCups::configure(std::string& error, bool bMakeDefault) {
  const std::string root = m_dir.path();
  // A scheduler run by root runs filters as an unprivileged user: they must
  // reach the spool.
  ::chmod(root.c_str(), 0755);
  for (const char* sub : {"etc", "etc/ppd", "spool", "cache", "run", "log", "out"})
    fs::create_directories(root + "/" + sub);
  // The mode is set by a separate chmod because the umask would cut bits from a folder's mode at
  // creation. With 01777 any user can write here, but the sticky bit keeps users from deleting
  // each other's files.
  fs::create_directories(root + "/tmp");
  ::chmod((root + "/tmp").c_str(), 01777);
  if (!makeServerBin(root + "/bin", error)) return false;
  m_socket = root + "/cups.sock";

  const std::string filesConf = "ServerRoot " + root + "/etc\nRequestRoot " + root + "/spool\nTempDir " + root +
                                "/tmp\nCacheDir " + root + "/cache\nStateDir " + root + "/run\nErrorLog " + root +
                                "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root +
                                "/log/page_log\nServerBin " + root + "/bin\nDataDir /usr/share/cups\nFileDevice No\n";
  // The socket is the only address listened on. No authentication is asked for, so lpadmin and
  // cupsreject work without a password prompt that would stall a test.
  const std::string cupsdConf = "Listen " + m_socket +
                                "\nLogLevel info\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
  if (!writeFile(root + "/etc/cups-files.conf", filesConf) || !writeFile(root + "/etc/cupsd.conf", cupsdConf)) {
    error = "cannot write the scheduler's configuration under " + root;
    return false;
  }

  // The -f switch keeps cupsd in the foreground, so the process held in m_cupsd is the scheduler
  // itself and running() and stop() act on it.
  m_cupsd = Process::start({kCupsd, "-f", "-c", root + "/etc/cupsd.conf", "-s", root + "/etc/cups-files.conf"},
                           Environment::inherited(), root + "/log/cupsd.out");
  if (!m_cupsd) {
    error = "cannot start cupsd";
    return false;
  }
  Environment env = Environment::inherited();
  env.set("CUPS_SERVER", m_socket);
  // The deadline is checked only after a failed probe, and a probe may take 5 seconds: one begun
  // just before 15 seconds can stretch the wait to nearly 20. A scheduler that has exited ends the
  // wait at once.
  const auto deadline = Clock::now() + Millis(15000);
  while (runCommand({"lpstat", "-r"}, env, Millis(5000)).status != 0) {
    if (Clock::now() > deadline || !m_cupsd->running()) {
      error = "the private scheduler did not come up: " + log() + TempDir::read(root + "/log/cupsd.out");
      return false;
    }
    std::this_thread::sleep_for(Millis(100));
  }
  // A scheduler that has just come up may still refuse a new printer.
  const std::string ppd = std::string(ORLIX_E2E_CUPS_DIR) + "/" + kPpd;
  // CUPS takes the part before the colon as the name of the backend program, so it must match the
  // file installed in bin/backend.
  const std::string uri = std::string(kBackend) + ":" + outputDir();
  bool bAdded = false;
  // Up to five tries with four pauses, 2 seconds of sleep in all. Repeating is harmless: lpadmin
  // -p on an existing queue modifies it.
  for (int attempt = 0; attempt < 5 && !bAdded; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(Millis(500));
    bAdded = runCommand({"lpadmin", "-p", kQueue, "-E", "-v", uri, "-P", ppd}, env, Millis(20000)).status == 0 &&
             (!bMakeDefault || runCommand({"lpadmin", "-d", kQueue}, env, Millis(20000)).status == 0);
  }
  if (!bAdded) {
    error = "lpadmin could not add the PDF printer: " + log();
    return false;
  }
  return true;
}

// Runs before the members are destroyed, so the scheduler stops while its folder still exists.
// m_cupsd is empty if configure failed before the launch.
PrivateCups::~PrivateCups() {
  if (m_cupsd) m_cupsd->stop();
}

std::string PrivateCups::waitForOutput(Millis timeout) const {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    // With an error code, a folder that cannot be read counts as empty and is tried again, where
    // the other overload would throw.
    std::error_code ec;
    // The backend renames a job to .pdf only once it is written in full.
    for (const auto& entry : fs::directory_iterator(outputDir(), ec))
      if (entry.path().extension() == ".pdf") return entry.path().string();
    std::this_thread::sleep_for(Millis(100));
  }
  return "";
}

std::string PrivateCups::jobs() const {
  Environment env = Environment::inherited();
  env.set("CUPS_SERVER", m_socket);
  const CommandResult listed = runCommand({"lpstat", "-W", "all", "-o"}, env, Millis(20000));
  // A failed lpstat gives a non-empty text, so a caller that compares with "" cannot mistake it
  // for an empty job list.
  return listed.finished && listed.status == 0 ? listed.output : "lpstat failed: " + listed.output;
}

std::string PrivateCups::log() const {
  std::string text = TempDir::read(m_dir.file("log/error_log"));
  // Keeps the end of the log, where the latest events are: of 10000 bytes, those from offset 6000
  // on.
  return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
}

}  // namespace e2e
