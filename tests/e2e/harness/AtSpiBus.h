// The accessibility bus of AT-SPI on the test's own session bus: the test
// runs under dbus-run-session, and this starts at-spi-bus-launcher there, so
// that programs started afterwards find the bus at once and a screen-reader
// client can read them. The launcher (and the bus it started) ends with the
// object.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tests/e2e/harness/Process.h"
#include "tests/support/TempDir.h"

namespace e2e {

class AtSpiBus {
public:
  // Why the bus cannot be had here (no private session bus, no at-spi2-core),
  // or an empty string.
  static std::string missingPrerequisite();

  // Starts the launcher and waits (bounded) until it owns its bus name.
  static std::unique_ptr<AtSpiBus> start(std::string& error);
  ~AtSpiBus();

  // The session bus address that programs and clients are given.
  const std::string& sessionBus() const { return m_sessionBus; }

private:
  AtSpiBus() = default;

  TempDir m_dir;
  std::string m_sessionBus;
  std::optional<Process> m_launcher;
};

}  // namespace e2e
