#include "tests/e2e/harness/AtSpiBus.h"

#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "tests/e2e/harness/AppUnderTest.h"

namespace e2e {

namespace {

const char* const kLauncher = "/usr/libexec/at-spi-bus-launcher";

// The name of the program that started this process.
std::string parentProgram() {
  std::string argv0 = TempDir::read("/proc/" + std::to_string(::getppid()) + "/cmdline");
  argv0 = argv0.substr(0, argv0.find('\0'));
  return argv0.substr(argv0.rfind('/') + 1);
}

}  // namespace

std::string AtSpiBus::missingPrerequisite() {
  // The user's own session bus is never used: the test must have one made
  // for it alone.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus == nullptr || *bus == '\0' || parentProgram() != "dbus-run-session")
    return "the test needs a session bus of its own: run it as dbus-run-session -- TEST (ctest does)";
  if (::access(kLauncher, X_OK) != 0) return std::string(kLauncher) + " is missing (package at-spi2-core)";
  if (findProgram("dbus-send").empty()) return "dbus-send is missing (package dbus-bin)";
  return "";
}

std::unique_ptr<AtSpiBus> AtSpiBus::start(std::string& error) {
  error = missingPrerequisite();
  if (!error.empty()) return nullptr;
  std::unique_ptr<AtSpiBus> bus(new AtSpiBus());
  bus->m_sessionBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");

  // The launcher puts its bus's socket in the runtime folder (or under the
  // home folder) and reads the desktop's settings: both are made fresh here,
  // and no X server gets to hold the bus's address.
  Environment env = AppUnderTest::isolatedEnvironment("", bus->m_dir.path());
  env.unset("DISPLAY");
  env.set("DBUS_SESSION_BUS_ADDRESS", bus->m_sessionBus);
  bus->m_launcher = Process::start({kLauncher, "--launch-immediately"}, env, bus->m_dir.file("launcher.log"));
  if (!bus->m_launcher) {
    error = std::string("cannot start ") + kLauncher;
    return nullptr;
  }

  const std::vector<std::string> ask{"dbus-send",
                                     "--session",
                                     "--print-reply",
                                     "--dest=org.freedesktop.DBus",
                                     "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus.NameHasOwner",
                                     "string:org.a11y.Bus"};
  const auto deadline = Clock::now() + Millis(15000);
  for (;;) {
    CommandResult r = runCommand(ask, env, Millis(5000));
    if (r.finished && r.status == 0 && r.output.find("boolean true") != std::string::npos) return bus;
    if (!bus->m_launcher->running() || Clock::now() >= deadline) {
      error = std::string(kLauncher) + " did not take the name org.a11y.Bus within 15 s; its output:\n" +
              TempDir::read(bus->m_dir.file("launcher.log"));
      return nullptr;
    }
    std::this_thread::sleep_for(Millis(50));
  }
}

AtSpiBus::~AtSpiBus() {
  if (m_launcher) m_launcher->stop();
}

}  // namespace e2e
