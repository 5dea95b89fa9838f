// A private print system for one test: a CUPS scheduler of its own, run as
// whoever runs the test, on a socket in a throw-away folder, with one PDF
// printer whose backend (tests/e2e/cups/orlix-pdf) writes each job as a PDF
// file into that folder. Nothing of the machine's own print system is used
// or changed. tests/e2e/cups/README.md tells how it is put together.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tests/e2e/harness/Process.h"
#include "tests/support/TempDir.h"

namespace e2e {

class PrivateCups {
public:
  static constexpr const char* kQueue = "OrlixPDF";

  // Why a private print system cannot run here, or an empty string.
  static std::string missingPrerequisite();

  // Starts the scheduler and adds the printer, made the default one unless
  // bMakeDefault is false. On failure returns null and fills error.
  static std::unique_ptr<PrivateCups> start(std::string& error, bool bMakeDefault = true);
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // The value of CUPS_SERVER that points programs at this scheduler.
  const std::string& server() const { return m_socket; }
  std::string outputDir() const { return m_dir.file("out"); }
  // The first PDF the printer wrote, once it is complete; empty after the
  // timeout.
  std::string waitForOutput(Millis timeout) const;
  // The jobs the scheduler has ever taken, one a line as lpstat lists them
  // (pending, held or completed): empty when nothing was sent to it.
  std::string jobs() const;
  // The scheduler's log, for a failed test to show.
  std::string log() const;

private:
  PrivateCups() = default;
  bool configure(std::string& error, bool bMakeDefault);

  TempDir m_dir;
  std::string m_socket;
  std::optional<Process> m_cupsd;
};

}  // namespace e2e
