#include "tests/e2e/PrivateCups.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace e2e {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr const char* kBackendConfigDir = "/etc/cups";

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// A PDF is complete once it ends with its end-of-file marker.
bool isCompletePdf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.rfind("%PDF", 0) == 0 && text.find("%%EOF", text.size() > 64 ? text.size() - 64 : 0) != std::string::npos;
}

}  // namespace

std::string PrivateCups::missingPrerequisite() {
  if (::geteuid() != 0) return "the CUPS-PDF printer runs only for root, and these tests do not run as root";
  if (::access(kCupsd, X_OK) != 0) return std::string("CUPS is not installed (no ") + kCupsd + "; Debian package cups)";
  if (::access(kBackend, F_OK) != 0 || ::access(kPpd, R_OK) != 0)
    return "the CUPS-PDF printer is not installed (Debian package printer-driver-cups-pdf)";
  if (findProgram("lpadmin").empty() || findProgram("lpstat").empty())
    return "the CUPS client programs lpadmin and lpstat are missing (Debian package cups-client)";
  if (::access(kBackendConfigDir, W_OK) != 0) return std::string(kBackendConfigDir) + " is not writable";
  return "";
}

std::unique_ptr<PrivateCups> PrivateCups::start(std::string& error, bool bMakeDefault) {
  std::unique_ptr<PrivateCups> cups(new PrivateCups());
  if (!cups->configure(error, bMakeDefault)) return nullptr;
  return cups;
}

bool PrivateCups::configure(std::string& error, bool bMakeDefault) {
  const std::string root = m_dir.path();
  // The scheduler runs filters as an unprivileged user: they must reach the spool.
  ::chmod(root.c_str(), 0755);
  for (const char* sub : {"etc", "etc/ppd", "spool", "cache", "run", "log", "out"}) fs::create_directories(root + "/" + sub);
  fs::create_directories(root + "/tmp");
  ::chmod((root + "/tmp").c_str(), 01777);
  m_socket = root + "/cups.sock";

  const std::string filesConf = "ServerRoot " + root + "/etc\nRequestRoot " + root + "/spool\nTempDir " + root +
                                "/tmp\nCacheDir " + root + "/cache\nStateDir " + root + "/run\nErrorLog " + root +
                                "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root +
                                "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice No\n";
  const std::string cupsdConf = "Listen " + m_socket +
                                "\nLogLevel info\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
  if (!writeFile(root + "/etc/cups-files.conf", filesConf) || !writeFile(root + "/etc/cupsd.conf", cupsdConf)) {
    error = "cannot write the scheduler's configuration under " + root;
    return false;
  }
  // CUPS-PDF reads the settings of a printer whose address names them from
  // its own configuration folder; a name unique to this run keeps others' apart.
  const std::string backendName = "orlix-e2e-" + std::to_string(::getpid());
  m_backendConfig = std::string(kBackendConfigDir) + "/cups-pdf-" + backendName + ".conf";
  if (!writeFile(m_backendConfig, "Out " + outputDir() + "\nLog " + root + "/log\nGrp root\n")) {
    error = "cannot write " + m_backendConfig;
    m_backendConfig.clear();
    return false;
  }

  m_cupsd = Process::start({kCupsd, "-f", "-c", root + "/etc/cupsd.conf", "-s", root + "/etc/cups-files.conf"},
                           Environment::inherited(), root + "/log/cupsd.out");
  if (!m_cupsd) {
    error = "cannot start cupsd";
    return false;
  }
  Environment env = Environment::inherited();
  env.set("CUPS_SERVER", m_socket);
  const auto deadline = Clock::now() + Millis(15000);
  while (runCommand({"lpstat", "-r"}, env, Millis(5000)).status != 0) {
    if (Clock::now() > deadline || !m_cupsd->running()) {
      error = "the private scheduler did not come up: " + log();
      return false;
    }
    std::this_thread::sleep_for(Millis(100));
  }
  // A scheduler that has just come up may still refuse a new printer.
  bool bAdded = false;
  for (int attempt = 0; attempt < 5 && !bAdded; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(Millis(500));
    bAdded = runCommand({"lpadmin", "-p", kQueue, "-E", "-v", "cups-pdf:/" + backendName, "-P", kPpd}, env,
                        Millis(20000)).status == 0 &&
             (!bMakeDefault || runCommand({"lpadmin", "-d", kQueue}, env, Millis(20000)).status == 0);
  }
  if (!bAdded) {
    error = "lpadmin could not add the PDF printer: " + log();
    return false;
  }
  return true;
}

PrivateCups::~PrivateCups() {
  if (m_cupsd) m_cupsd->stop();
  if (!m_backendConfig.empty()) ::unlink(m_backendConfig.c_str());
}

std::string PrivateCups::waitForOutput(Millis timeout) const {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(outputDir(), ec)) {
      if (entry.path().extension() == ".pdf" && isCompletePdf(entry.path())) {
        // The backend may still be closing the file: give it a moment.
        std::this_thread::sleep_for(Millis(300));
        return entry.path().string();
      }
    }
    std::this_thread::sleep_for(Millis(200));
  }
  return "";
}

std::string PrivateCups::log() const {
  std::string text = TempDir::read(m_dir.file("log/error_log"));
  return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
}

}  // namespace e2e
