// The program's entry point: finds the one application object, makes the Qt
// application, installs the Qt half in the face, runs InitInstance, the event
// loop and ExitInstance. Where a Wayland compositor is named it starts on
// Qt's Wayland plugin, with X as the fallback. Without a display it says so
// in one line and ends with a failure status instead of letting Qt abort.
// --help, --version and /unregister are answered before any of that: they
// need no display and touch no settings.
// SIGTERM, SIGINT and SIGHUP end the run through that same exit.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CCommandLineInfo.h"
#include "platform/core/CWinApp.h"
#include "platform/core/ErrorLine.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/app/DisplayChoice.h"
#include "platform/qt/app/EndSignals.h"
#include "platform/qt/app/QtAppHost.h"
#include "platform/qt/app/QtArguments.h"
#include "platform/qt/app/QtHalf.h"
#include "platform/qt/app/WaylandNotices.h"
#include "platform/qt/input/Application.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/QtMessageBox.h"
#include "platform/qt/windows/ResourceIcons.h"

namespace {

using orlix::qt::QtArgument;
using orlix::qt::ToQString;

std::string Environment(const char* pszName) {
  const char* pszValue = std::getenv(pszName);
  return pszValue ? pszValue : "";
}

orlix::qt::DisplayRequest g_request;

// While QApplication is made, Qt's complaints are held back: if it cannot
// start, one line says why and the program ends with status 1 instead of
// aborting; if it starts, they are passed on as they were.
struct HeldMessage {
  QtMsgType type;
  QString message;
  bool bFromWayland;  // the Wayland plugin's own complaint
};
std::vector<HeldMessage> g_heldMessages;
QtMessageHandler g_previousHandler = nullptr;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    const bool bFromWayland =
        (context.category != nullptr && std::strncmp(context.category, "qt.qpa.wayland", 14) == 0) ||
        message.contains(QLatin1String("wl_display"));
    g_heldMessages.push_back({type, message, bFromWayland});
    return;
  }
  QString reason;
  const std::string tried = orlix::qt::DisplaysTried(g_request);
  if (!tried.empty()) reason = QStringLiteral("tried %1.").arg(QString::fromStdString(tried));
  for (const auto& held : g_heldMessages)
    if (reason.isEmpty() && held.message.contains(QLatin1String("display"), Qt::CaseInsensitive)) reason = held.message;
  if (reason.isEmpty()) reason = message.section(QLatin1Char('\n'), 0, 0);
  AfxErrorLine("cannot open a display: %s", reason.toLocal8Bit().constData());
  std::_Exit(1);
}

// Once started: everything goes on to Qt's handler but the Wayland plugin's
// notices that the compositor places and activates windows itself.
void PassOnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (orlix::qt::IsWaylandPlacementNotice(QGuiApplication::platformName(), message)) return;
  if (g_previousHandler != nullptr) g_previousHandler(type, context, message);
}

void ReleaseStartupMessages() {
  qInstallMessageHandler(PassOnMessage);
  // Where no compositor answered and X took over, that is the fallback
  // working, not something for the user to read.
  const bool bOnWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  for (const auto& held : g_heldMessages) {
    if (held.bFromWayland && !bOnWayland) continue;
    QByteArray text = held.message.toLocal8Bit();
    if (held.type == QtWarningMsg || held.type == QtCriticalMsg) qWarning("%s", text.constData());
  }
  g_heldMessages.clear();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0) AfxSetProgramName(argv[0]);

  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) {
    AfxErrorLine("the program has no application object.");
    return 1;
  }
  if (const std::optional<int> nAnswered = AfxAnswerWithoutWindows(*pApp, argc, argv)) return *nAnswered;
  g_request = {Environment, QtArgument(argc, argv, "platform"), QtArgument(argc, argv, "display")};
  if (!orlix::qt::DisplayNamed(g_request)) {
    AfxErrorLine("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set (start it in a desktop session).");
    return 1;
  }
  // Qt is handed the plugins chosen here, so that a Wayland session gets
  // the Wayland plugin and X is only the fallback. What follows "--" is
  // the program's alone: Qt never sees it.
  const int nEndOfOptions = CCommandLineInfo::FindEndOfOptions(argc, argv);
  std::vector<char*> arguments(argv, argv + nEndOfOptions);
  std::string platforms = orlix::qt::DefaultPlatforms(g_request);
  std::string platformSwitch = "-platform";
  if (!platforms.empty())
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), {platformSwitch.data(), platforms.data()});
  int nArguments = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);

  int nExitCode = 0;
  int nEndSignal = 0;
  {
    g_previousHandler = qInstallMessageHandler(HoldStartupMessage);
    orlix::qt::Application application(nArguments, arguments.data());
    ReleaseStartupMessages();
    orlix::qt::InstallQtHalf();
    orlix::qt::EndSignals endSignals([pApp](int) { pApp->EndRun(); });
    // Which plugin Qt settled on, for tests and bug reports.
    if (!Environment("ORLIX_REPORT_PLATFORM").empty()) {
      std::printf("%s: window system %s\n", AfxGetProgramName(), qPrintable(QGuiApplication::platformName()));
      std::fflush(stdout);
    }

    // What Qt left of its part, then "--" and the rest as given.
    std::vector<char*> commandLine(arguments.begin(), arguments.begin() + nArguments);
    commandLine.insert(commandLine.end(), argv + nEndOfOptions, argv + argc);
    const int nCommandLine = static_cast<int>(commandLine.size());
    commandLine.push_back(nullptr);
    pApp->SetCommandLine(nCommandLine, commandLine.data());
    pApp->InitApplicationName();
    // The X window class and the Wayland app id tie the windows to the
    // desktop entry (its StartupWMClass and its name).
    QCoreApplication::setApplicationName(ToQString(AfxGetAppName()));
    if (pApp->m_pszAppID != nullptr) QGuiApplication::setDesktopFileName(ToQString(pApp->m_pszAppID));
    // Every window without an icon of its own (the help, a message box before
    // the main window) shows the program's.
    QApplication::setWindowIcon(orlix::qt::ProgramIcon());
    orlix::qt::QtMessageBoxPresenter presenter{CString(AfxGetAppName())};
    CMessageBoxPresenter* pPreviousPresenter = AfxSetMessageBoxPresenter(&presenter);
    pApp->SetAppHost(std::make_unique<orlix::qt::QtAppHost>());

    nExitCode = AfxRunApp(*pApp);
    AfxSetMessageBoxPresenter(pPreviousPresenter);
    nEndSignal = endSignals.Received();
  }
  orlix::qt::EndSignals::EndByInterruptIfReceived(nEndSignal);
  return nExitCode;
}
