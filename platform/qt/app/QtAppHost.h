// The application's host on Qt: QApplication's event loop, the file dialog,
// the print commands and the settings on QSettings. The entry point installs
// one for the run.
#pragma once

#include <memory>

#include "platform/core/AppHost.h"

class QFileDialog;
class QWidget;

namespace orlix::qt {

class QtAppHost : public CAppHost {
public:
  void RunEventLoop(CWnd* pMainWnd) override;
  void EndEventLoops() override;
  void QuitEventLoop() override;
  std::unique_ptr<CWindowWatch> WatchWindow(CWnd* pWnd, std::function<void()> onGone) override;
  BOOL CloseMainWnd(CWnd* pMainWnd) override;

  std::unique_ptr<CProfileStore> CreateProfileStore(const CString& strRegistryKey, const CString& strAppName) override;

  BOOL PromptFileName(CString& fileName, BOOL bOpen, CWnd* pParent) override;
  void PrintSetup(CWnd* pParent) override;
  BOOL PrintDirect(CWnd* pMainWnd, LPCTSTR lpszPrinterName) override;

  void DestroyWindow(CWnd* pWnd) override;
  BOOL HandlesCommand(CWnd* pWnd, UINT nID) override;
  void UpdateFrameTitles(CDocument* pDocument) override;
  int GetMenuItemCount(CMenu* pMenu) override;
  UINT GetMenuItemID(CMenu* pMenu, int nPos) override;
  CString GetMenuString(CMenu* pMenu, UINT nPos) override;
  void DeleteMenu(CMenu* pMenu, UINT nPos) override;
  void InsertMenu(CMenu* pMenu, UINT nPos, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) override;
  void LoadTemplate(CDocTemplate* pTemplate) override;
  CDocument* FindOpenDocument(CDocTemplate* pTemplate, LPCTSTR lpszPathName) override;
  CDocument* OpenDocumentFile(CDocTemplate* pTemplate, LPCTSTR lpszPathName) override;
  BOOL SaveAllModified(CDocTemplate* pTemplate) override;
  void CloseAllDocuments(CDocTemplate* pTemplate, BOOL bEndSession) override;
  void DeleteTemplate(CDocTemplate* pTemplate) override;
};

// The file-name dialog behind Open and Save As: all files only, no default
// extension, fileName proposed.
std::unique_ptr<QFileDialog> CreateFileDialog(bool bOpen, const CString& fileName, QWidget* pParent);

}  // namespace orlix::qt
