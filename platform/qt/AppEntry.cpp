// The program's entry point: finds the one application object, makes the Qt
// application, runs InitInstance, the event loop and ExitInstance. Without a
// display it says so in one line and ends with a failure status instead of
// letting Qt abort. --help and --version are answered before any of that:
// they need no display and touch no settings. SIGTERM, SIGINT and SIGHUP end
// the run through that same exit.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/CCommandLineInfo.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/EndSignals.h"
#include "platform/qt/QtMessageBox.h"

namespace {

std::string g_programName = "orlix";

// The value of Qt's own "-platform name" or "-display name" argument.
std::string QtArgument(int argc, char** argv, const char* pszName) {
  for (int i = 1; i + 1 < argc; ++i) {
    const char* pszArg = argv[i];
    if (pszArg[0] == '-' && pszArg[1] == '-') ++pszArg;
    if (std::strcmp(pszArg + 1, pszName) == 0 && pszArg[0] == '-') return argv[i + 1];
  }
  return {};
}

std::string Environment(const char* pszName) {
  const char* pszValue = std::getenv(pszName);
  return pszValue ? pszValue : "";
}

// The window-system plugins Qt will try, in order (";" separates fallbacks,
// ":" starts a plugin's options).
std::vector<std::string> PlatformNames(int argc, char** argv) {
  std::string names = QtArgument(argc, argv, "platform");
  if (names.empty()) names = Environment("QT_QPA_PLATFORM");
  if (names.empty()) names = Environment("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
  std::vector<std::string> result;
  size_t start = 0;
  while (start <= names.size()) {
    size_t end = names.find(';', start);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(start, end - start);
    name = name.substr(0, name.find(':'));
    if (!name.empty()) result.push_back(name);
    start = end + 1;
  }
  return result;
}

// FALSE when every plugin Qt would try needs a display that is not named.
// A display that is named but cannot be reached is caught as Qt fails.
BOOL DisplayNamed(int argc, char** argv) {
  for (const std::string& name : PlatformNames(argc, argv)) {
    if (name == "xcb") {
      if (!Environment("DISPLAY").empty() || !QtArgument(argc, argv, "display").empty()) return TRUE;
    } else if (name.rfind("wayland", 0) == 0) {
      if (!Environment("WAYLAND_DISPLAY").empty() || !Environment("WAYLAND_SOCKET").empty()) return TRUE;
    } else {
      return TRUE;  // offscreen, vnc, linuxfb, ...: no display server to name
    }
  }
  return FALSE;
}

// While QApplication is made, Qt's complaints are held back: if it cannot
// start, one line says why and the program ends with status 1 instead of
// aborting; if it starts, they are passed on as they were.
std::vector<std::pair<QtMsgType, QString>> g_heldMessages;
QtMessageHandler g_previousHandler = nullptr;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type != QtFatalMsg) {
    g_heldMessages.emplace_back(type, message);
    return;
  }
  QString reason;
  for (const auto& held : g_heldMessages)
    if (held.second.contains(QLatin1String("display"), Qt::CaseInsensitive)) reason = held.second;
  if (reason.isEmpty()) reason = message.section(QLatin1Char('\n'), 0, 0);
  std::fprintf(stderr, "%s: cannot open a display: %s\n", g_programName.c_str(), reason.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(1);
}

void ReleaseStartupMessages() {
  qInstallMessageHandler(g_previousHandler);
  for (const auto& held : g_heldMessages) {
    QByteArray text = held.second.toLocal8Bit();
    if (held.first == QtWarningMsg || held.first == QtCriticalMsg) qWarning("%s", text.constData());
  }
  g_heldMessages.clear();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0')
    g_programName = std::filesystem::path(argv[0]).filename().string();

  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) {
    std::fprintf(stderr, "%s: the program has no application object.\n", g_programName.c_str());
    return 1;
  }
  if (const auto request = CCommandLineInfo::FindInfoRequest(argc, argv); request != CCommandLineInfo::InfoNone) {
    pApp->SetCommandLine(argc, argv);
    pApp->InitApplicationName();
    const CString text = request == CCommandLineInfo::InfoUsage ? pApp->GetUsageText() : pApp->GetVersionText();
    // A failed write (a full disk, a closed pipe) is a failure, as with any tool.
    const bool bWritten = std::fputs(text.GetString(), stdout) >= 0;
    return std::fflush(stdout) == 0 && bWritten ? 0 : 1;
  }
  if (!DisplayNamed(argc, argv)) {
    std::fprintf(stderr,
                 "%s: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set "
                 "(start it in a desktop session).\n",
                 g_programName.c_str());
    return 1;
  }

  int nExitCode = 0;
  int nEndSignal = 0;
  {
    g_previousHandler = qInstallMessageHandler(HoldStartupMessage);
    QApplication application(argc, argv);
    ReleaseStartupMessages();
    orlix::qt::EndSignals endSignals([pApp](int) { pApp->EndRun(); });

    pApp->SetCommandLine(argc, argv);
    pApp->InitApplicationName();
    // The X window class and the Wayland app id tie the windows to the
    // desktop entry (its StartupWMClass and its name).
    QCoreApplication::setApplicationName(QString::fromUtf8(AfxGetAppName()));
    if (pApp->m_pszAppID != nullptr) QGuiApplication::setDesktopFileName(QString::fromUtf8(pApp->m_pszAppID));
    CQtMessageBoxPresenter presenter{CString(AfxGetAppName())};
    CMessageBoxPresenter* pPreviousPresenter = AfxSetMessageBoxPresenter(&presenter);

    if (pApp->InitInstance())
      nExitCode = pApp->Run();
    else
      nExitCode = pApp->ExitInstance();

    // Windows and documents go while Qt is still there.
    pApp->CloseAllDocuments(TRUE);
    AfxSetMessageBoxPresenter(pPreviousPresenter);
    nEndSignal = endSignals.received();
  }
  orlix::qt::EndSignals::EndByInterruptIfReceived(nEndSignal);
  return nExitCode;
}
