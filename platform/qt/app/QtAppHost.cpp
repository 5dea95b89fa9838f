/*
 * Connects the application's host calls to Qt: loop control goes to the application object, window
 * calls go to the widget behind a CWnd, and file names travel as raw bytes in both directions.
 * PromptFileName builds its dialog through CreateFileDialog, runs it modally and writes the
 * caller's name only on success.
 */
#include "platform/qt/app/QtAppHost.h"

#include <QApplication>
#include <QFileDialog>
#include <QObject>
#include <QWidget>

#include "platform/core/CWnd.h"
#include "platform/qt/app/FileDialog.h"
#include "platform/qt/print/PrintCommands.h"
#include "platform/qt/print/PrintRequest.h"
#include "platform/qt/settings/QtProfileStore.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/ScreenPlacement.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {

namespace {

// The connection that reports the window's end.
class WidgetWatch : public CWindowWatch {
public:
  explicit WidgetWatch(QMetaObject::Connection connection) : m_connection(std::move(connection)) {}
  // Dropping the watch cuts the connection, so the callback cannot run afterwards. Copying is
  // barred because a copy's end would cut the original's connection too.
  ~WidgetWatch() override { QObject::disconnect(m_connection); }
  WidgetWatch(const WidgetWatch&) = delete;
  WidgetWatch& operator=(const WidgetWatch&) = delete;

private:
  QMetaObject::Connection m_connection;
};

QWidget* WidgetOrNull(CWnd* pWnd) { return pWnd != nullptr ? WidgetOf(*pWnd) : nullptr; }

}  // namespace

void QtAppHost::RunEventLoop() { QApplication::exec(); }

// Leaves nested loops as well, without asking any window.
void QtAppHost::EndEventLoops() { QCoreApplication::exit(0); }

// Under Qt 6, quit() first asks the windows to close, and one that refuses keeps the loop running.
void QtAppHost::QuitEventLoop() { QCoreApplication::quit(); }

std::unique_ptr<CWindowWatch> QtAppHost::WatchWindow(CWnd& wnd, std::function<void()> onGone) {
  // QObject emits destroyed from its own destructor, when the widget part is already gone, so
  // onGone must not use the window as a widget.
  return std::make_unique<WidgetWatch>(QObject::connect(WidgetOf(wnd), &QObject::destroyed, std::move(onGone)));
}

void QtAppHost::CloseWindow(CWnd& wnd) { WidgetOf(wnd)->close(); }

std::unique_ptr<CProfileStore> QtAppHost::CreateProfileStore(const CString& strRegistryKey, const CString& strAppName) {
  return std::make_unique<QtProfileStore>(strRegistryKey, strAppName);
}

std::unique_ptr<QFileDialog> CreateFileDialog(bool bOpen, const CString& fileName, QWidget* pParent) {
  auto pDialog = std::make_unique<ScreenKept<FileDialog>>(bOpen, pParent);
  pDialog->setWindowTitle(bOpen ? QStringLiteral("Open") : QStringLiteral("Save As"));
  pDialog->setNameFilter(QStringLiteral("All Files (*)"));
  pDialog->setDefaultSuffix(QString());
  pDialog->Propose(QByteArray(fileName.GetString(), fileName.GetLength()));
  return pDialog;
}

BOOL QtAppHost::PromptFileName(CString& fileName, BOOL bOpen, CWnd* pParent) {
  std::unique_ptr<QFileDialog> pDialog = CreateFileDialog(bOpen != FALSE, fileName, WidgetOrNull(pParent));
  // On cancel, or on an empty path below, fileName keeps what the caller passed in.
  if (pDialog->exec() != QDialog::Accepted) return FALSE;
  // The name's bytes as they are: a file name need not be UTF-8.
  const QByteArray path = static_cast<const FileDialog&>(*pDialog).ChosenPath();
  if (path.isEmpty()) return FALSE;
  fileName = CString(path.constData(), static_cast<int>(path.size()));
  return TRUE;
}

void QtAppHost::PrintSetup(CWnd* pParent) {
  if (PrintCommands* pCommands = PrintCommandsOrSayWhy()) pCommands->FilePrintSetup(WidgetOrNull(pParent));
}

BOOL QtAppHost::PrintDirect(CWnd& mainWnd, LPCTSTR lpszPrinterName) {
  // The request is not passed with the command, so it must exist before the message is sent and
  // outlive it; its outcome is read afterwards.
  PrintRequest request(lpszPrinterName != nullptr ? ToQString(lpszPrinterName) : QString());
  mainWnd.SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  return request.Outcome() == PrintOutcome::Printed;
}

}  // namespace orlix::qt
