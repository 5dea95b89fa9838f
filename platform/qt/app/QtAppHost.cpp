#include "platform/qt/app/QtAppHost.h"

#include <QApplication>
#include <QFileDialog>
#include <QObject>
#include <QWidget>

#include "platform/core/CDocument.h"
#include "platform/qt/app/CDocTemplate.h"
#include "platform/qt/app/FileDialog.h"
#include "platform/qt/print/PrintCommands.h"
#include "platform/qt/print/PrintRequest.h"
#include "platform/qt/settings/QtProfileStore.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/CFrameWnd.h"
#include "platform/qt/windows/CMenu.h"
#include "platform/qt/windows/CView.h"
#include "platform/qt/windows/CWnd.h"
#include "platform/qt/windows/ScreenPlacement.h"

namespace orlix::qt {

namespace {

// The connection that reports the window's end.
class WidgetWatch : public CWindowWatch {
public:
  explicit WidgetWatch(QMetaObject::Connection connection) : m_connection(std::move(connection)) {}
  ~WidgetWatch() override { QObject::disconnect(m_connection); }
  WidgetWatch(const WidgetWatch&) = delete;
  WidgetWatch& operator=(const WidgetWatch&) = delete;

private:
  QMetaObject::Connection m_connection;
};

QWidget* WidgetOrNull(CWnd* pWnd) { return pWnd != nullptr ? pWnd->m_hWnd : nullptr; }

}  // namespace

void QtAppHost::RunEventLoop(CWnd* pMainWnd) {
  if (WidgetOrNull(pMainWnd) != nullptr) QApplication::exec();
}

void QtAppHost::EndEventLoops() { QCoreApplication::exit(0); }

void QtAppHost::QuitEventLoop() { QCoreApplication::quit(); }

std::unique_ptr<CWindowWatch> QtAppHost::WatchWindow(CWnd* pWnd, std::function<void()> onGone) {
  QWidget* pWidget = WidgetOrNull(pWnd);
  if (pWidget == nullptr) return nullptr;
  return std::make_unique<WidgetWatch>(QObject::connect(pWidget, &QObject::destroyed, std::move(onGone)));
}

BOOL QtAppHost::CloseMainWnd(CWnd* pMainWnd) {
  QWidget* pWidget = WidgetOrNull(pMainWnd);
  if (pWidget == nullptr) return FALSE;
  pWidget->close();
  return TRUE;
}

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

BOOL QtAppHost::PrintDirect(CWnd* pMainWnd, LPCTSTR lpszPrinterName) {
  PrintRequest request(lpszPrinterName != nullptr ? ToQString(lpszPrinterName) : QString());
  pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  return request.Outcome() == PrintOutcome::Printed;
}

void QtAppHost::DestroyWindow(CWnd* pWnd) { pWnd->DestroyWindow(); }

BOOL QtAppHost::HandlesCommand(CWnd* pWnd, UINT nID) {
  AFX_CMDHANDLERINFO info;
  return pWnd != nullptr && pWnd->OnCmdMsg(nID, CN_COMMAND, nullptr, &info);
}

void QtAppHost::UpdateFrameTitles(CDocument* pDocument) {
  for (CView* pView : pDocument->GetViews())
    if (CFrameWnd* pFrame = pView->GetParentFrame()) pFrame->OnUpdateFrameTitle(TRUE);
}

int QtAppHost::GetMenuItemCount(CMenu* pMenu) { return pMenu->GetMenuItemCount(); }

UINT QtAppHost::GetMenuItemID(CMenu* pMenu, int nPos) { return pMenu->GetMenuItemID(nPos); }

CString QtAppHost::GetMenuString(CMenu* pMenu, UINT nPos) {
  CString text;
  pMenu->GetMenuString(nPos, text, MF_BYPOSITION);
  return text;
}

void QtAppHost::DeleteMenu(CMenu* pMenu, UINT nPos) { pMenu->DeleteMenu(nPos, MF_BYPOSITION); }

void QtAppHost::InsertMenu(CMenu* pMenu, UINT nPos, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
  pMenu->InsertMenu(nPos, MF_BYPOSITION | nFlags, nIDNewItem, lpszNewItem);
}

void QtAppHost::LoadTemplate(CDocTemplate* pTemplate) { pTemplate->LoadTemplate(); }

CDocument* QtAppHost::FindOpenDocument(CDocTemplate* pTemplate, LPCTSTR lpszPathName) {
  return pTemplate->FindOpenDocument(lpszPathName);
}

CDocument* QtAppHost::OpenDocumentFile(CDocTemplate* pTemplate, LPCTSTR lpszPathName) {
  return pTemplate->OpenDocumentFile(lpszPathName);
}

BOOL QtAppHost::SaveAllModified(CDocTemplate* pTemplate) { return pTemplate->SaveAllModified(); }

void QtAppHost::CloseAllDocuments(CDocTemplate* pTemplate, BOOL bEndSession) {
  pTemplate->CloseAllDocuments(bEndSession);
}

void QtAppHost::DeleteTemplate(CDocTemplate* pTemplate) { delete pTemplate; }

}  // namespace orlix::qt
