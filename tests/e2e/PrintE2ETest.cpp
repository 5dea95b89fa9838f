// The command-line print switches through a real print system: a private
// CUPS scheduler, run by the test's own user, with a PDF printer. Skipped,
// with the reason, where CUPS, its PDF filter, Xvfb or the program are
// missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/e2e/PrivateCups.h"
#include "tests/e2e/harness/AppUnderTest.h"
#include "tests/e2e/harness/Process.h"
#include "tests/e2e/harness/XServer.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Millis;

class PrintSwitchE2ETest : public testing::Test {
protected:
  void SetUp() override {
    std::string missing = e2e::AppUnderTest::missingPrerequisite(ORLIX_E2E_PROGRAM);
    if (missing.empty()) missing = e2e::PrivateCups::missingPrerequisite();
    ASSERT_TRUE(missing.empty()) << "no private print service can start here: " << missing;
    std::string error;
    m_cups = e2e::PrivateCups::start(error, m_bDefaultPrinter);
    ASSERT_NE(m_cups, nullptr) << error;
    m_server = e2e::XServer::start(m_dir.file("xvfb.log"), 800, 600, error);
    ASSERT_TRUE(m_server.has_value()) << error;
    m_env = e2e::AppUnderTest::isolatedEnvironment(m_server->display(), m_dir.path());
    m_env.set("CUPS_SERVER", m_cups->server());
    m_document = m_dir.write("scene.orx", "");
  }

  // Runs the program to its end, answering its message boxes as a user
  // would; its exit status, or nothing after the deadline.
  std::optional<int> Run(const std::vector<std::string>& args) {
    std::vector<std::string> argv{ORLIX_E2E_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    m_boxes.clear();
    std::optional<e2e::Process> app = e2e::Process::start(argv, m_env, m_dir.file("program.log"));
    if (!app) return std::nullopt;
    const auto deadline = e2e::Clock::now() + Millis(60000);
    while (e2e::Clock::now() < deadline) {
      if (auto status = app->waitFor(Millis(500))) return status;
      // The main window's title ends with the program's name after a dash.
      if (!Xdotool({"search", "--onlyvisible", "--name", " - Orlix$"}).output.empty()) m_bMainWindowShown = true;
      // A message box bears the program's name alone.
      const std::string box = Xdotool({"search", "--onlyvisible", "--name", "^Orlix$"}).output;
      const std::string window = box.substr(0, box.find('\n'));
      if (!window.empty() && Xdotool({"windowfocus", "--sync", window}).status == 0 &&
          Xdotool({"key", "Return"}).status == 0)
        m_boxes.insert(window);
    }
    app->stop();
    return std::nullopt;
  }

  e2e::CommandResult Xdotool(std::vector<std::string> args) const {
    args.insert(args.begin(), "xdotool");
    return e2e::runCommand(args, m_env, Millis(5000));
  }

  static int PageCount(const std::string& pdf) {
    const e2e::CommandResult info = e2e::runCommand({"pdfinfo", pdf}, e2e::Environment::inherited(), Millis(20000));
    const size_t at = info.output.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.output.substr(at + 6));
  }

  std::string ProgramLog() const { return TempDir::read(m_dir.file("program.log")); }

  // The program has ended: a job it sent would be in the scheduler's list.
  void ExpectNothingPrinted() const {
    EXPECT_EQ(m_cups->jobs(), "");
    EXPECT_TRUE(std::filesystem::is_empty(m_cups->outputDir()));
  }

  bool m_bDefaultPrinter = true;  // whether the private queue is the system's default
  TempDir m_dir;
  std::unique_ptr<e2e::PrivateCups> m_cups;
  std::optional<e2e::XServer> m_server;
  e2e::Environment m_env;
  std::string m_document;
  bool m_bMainWindowShown = false;
  std::set<std::string> m_boxes;  // the message boxes answered in the last run
};

TEST_F(PrintSwitchE2ETest, SlashPPrintsOnePageOnTheDefaultPrinterAndEnds) {
  const std::optional<int> status = Run({"/p", m_document});
  ASSERT_TRUE(status.has_value()) << "the program did not end; its output:\n" << ProgramLog();
  EXPECT_EQ(*status, 0) << ProgramLog();
  EXPECT_FALSE(m_bMainWindowShown);
  EXPECT_TRUE(m_boxes.empty());
  const std::string pdf = m_cups->waitForOutput(Millis(60000));
  ASSERT_FALSE(pdf.empty()) << "the printer wrote nothing; scheduler log:\n" << m_cups->log();
  EXPECT_EQ(PageCount(pdf), 1);
}

TEST_F(PrintSwitchE2ETest, SlashPtPrintsOnThePrinterNamed) {
  const std::optional<int> status = Run({"/pt", m_document, e2e::PrivateCups::kQueue, "driver", "port"});
  ASSERT_TRUE(status.has_value()) << ProgramLog();
  EXPECT_EQ(*status, 0) << ProgramLog();
  const std::string pdf = m_cups->waitForOutput(Millis(60000));
  ASSERT_FALSE(pdf.empty()) << m_cups->log();
  EXPECT_EQ(PageCount(pdf), 1);
  EXPECT_NE(m_cups->jobs().find(e2e::PrivateCups::kQueue), std::string::npos) << m_cups->jobs();
}

// The reason is in a message box and on standard error; the program ends
// with a failure once the box is answered. /pt without a printer's name
// does not fall back on the default one.
TEST_F(PrintSwitchE2ETest, AnUnknownOrMissingPrinterOrFileEndsWithAFailureAndPrintsNothing) {
  const struct {
    std::vector<std::string> args;
    std::string reason;
  } cases[] = {
      {{"/pt", m_document, "NoSuchOrlixPrinter"}, "orlix: The printer \"NoSuchOrlixPrinter\" was not found."},
      {{"/pt", m_document}, "orlix: No printer named to print on"},
      {{"/p", m_dir.file("missing.orx")}, "missing.orx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const std::optional<int> status = Run(c.args);
    ASSERT_TRUE(status.has_value()) << ProgramLog();
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(ProgramLog().find(c.reason), std::string::npos) << ProgramLog();
  }
  EXPECT_FALSE(m_bMainWindowShown);
  ExpectNothingPrinted();
}

// A printer that refuses the job: nothing is printed, and the program must
// not report success.
TEST_F(PrintSwitchE2ETest, APrinterThatRefusesTheJobEndsWithAFailure) {
  ASSERT_EQ(e2e::runCommand({"cupsreject", e2e::PrivateCups::kQueue}, m_env, Millis(20000)).status, 0);
  const std::optional<int> status = Run({"/pt", m_document, e2e::PrivateCups::kQueue});
  ASSERT_TRUE(status.has_value()) << ProgramLog();
  EXPECT_EQ(*status, 1) << ProgramLog();
  EXPECT_EQ(m_boxes.size(), 1u);
  EXPECT_NE(ProgramLog().find(e2e::PrivateCups::kQueue), std::string::npos) << ProgramLog();
  ExpectNothingPrinted();
}

// A queue that is not the default: Qt's fresh printer names it all the
// same, but /p means the system's default printer, and there is none.
class PrintSwitchWithoutDefaultE2ETest : public PrintSwitchE2ETest {
protected:
  PrintSwitchWithoutDefaultE2ETest() { m_bDefaultPrinter = false; }
};

TEST_F(PrintSwitchWithoutDefaultE2ETest, SlashPSaysThereIsNoDefaultPrinterAndPrintsNothing) {
  const e2e::CommandResult lpstat = e2e::runCommand({"lpstat", "-d"}, m_env, Millis(20000));
  ASSERT_EQ(lpstat.output.find(e2e::PrivateCups::kQueue), std::string::npos) << lpstat.output;
  ASSERT_EQ(e2e::runCommand({"lpstat", "-p", e2e::PrivateCups::kQueue}, m_env, Millis(20000)).status, 0);
  const std::optional<int> status = Run({"/p", m_document});
  ASSERT_TRUE(status.has_value()) << ProgramLog();
  EXPECT_EQ(*status, 1) << ProgramLog();
  EXPECT_EQ(m_boxes.size(), 1u);
  EXPECT_NE(ProgramLog().find("orlix: No default printer"), std::string::npos) << ProgramLog();
  EXPECT_FALSE(m_bMainWindowShown);
  ExpectNothingPrinted();
}

}  // namespace
