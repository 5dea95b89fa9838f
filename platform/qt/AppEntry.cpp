// The program's entry point: finds the one application object, makes the Qt
// application, runs InitInstance, the event loop and ExitInstance. Without a
// display it says so in one line and ends with a failure status instead of
// letting Qt abort.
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

#include "platform/core/MessageBox.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/QtArguments.h"
#include "platform/qt/QtMessageBox.h"

namespace {

using orlix::qt::QtArgument;

std::string g_programName = "orlix";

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
  if (!DisplayNamed(argc, argv)) {
    std::fprintf(stderr,
                 "%s: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set "
                 "(start it in a desktop session).\n",
                 g_programName.c_str());
    return 1;
  }

  int nExitCode = 0;
  {
    g_previousHandler = qInstallMessageHandler(HoldStartupMessage);
    QApplication application(argc, argv);
    ReleaseStartupMessages();

    pApp->SetCommandLine(argc, argv);
    pApp->InitApplicationName();
    CQtMessageBoxPresenter presenter{CString(AfxGetAppName())};
    CMessageBoxPresenter* pPreviousPresenter = AfxSetMessageBoxPresenter(&presenter);

    if (pApp->InitInstance())
      nExitCode = pApp->Run();
    else
      nExitCode = pApp->ExitInstance();

    // Windows and documents go while Qt is still there.
    pApp->CloseAllDocuments(TRUE);
    AfxSetMessageBoxPresenter(pPreviousPresenter);
  }
  return nExitCode;
}
