// The application's host on Qt: QApplication's event loop, the file dialog,
// the print commands and the settings on QSettings. The entry point gives
// the application one for the run.
#pragma once

#include <memory>

#include "platform/core/AppHost.h"

class QFileDialog;
class QWidget;

namespace orlix::qt {

class QtAppHost : public CAppHost {
public:
  void RunEventLoop() override;
  void EndEventLoops() override;
  void QuitEventLoop() override;
  std::unique_ptr<CWindowWatch> WatchWindow(CWnd& wnd, std::function<void()> onGone) override;
  void CloseWindow(CWnd& wnd) override;

  std::unique_ptr<CProfileStore> CreateProfileStore(const CString& strRegistryKey, const CString& strAppName) override;

  BOOL PromptFileName(CString& fileName, BOOL bOpen, CWnd* pParent) override;
  void PrintSetup(CWnd* pParent) override;
  BOOL PrintDirect(CWnd& mainWnd, LPCTSTR lpszPrinterName) override;
};

// The file-name dialog behind Open and Save As: all files only, no default
// extension, fileName proposed.
std::unique_ptr<QFileDialog> CreateFileDialog(bool bOpen, const CString& fileName, QWidget* pParent);

}  // namespace orlix::qt
