// What the application needs of the windowing half it runs on: the event
// loop, the main window's end, the file and print dialogs, the settings
// store. The half's entry point gives the application its host before
// InitInstance; this one itself is the host without a window system: no
// loop runs, no dialog is answered and settings are neither read nor kept.
// Tests give their own.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/CString.h"
#include "platform/core/ProfileStore.h"
#include "platform/core/Types.h"

class CWnd;

// A watch on a window, ended when it goes.
class CWindowWatch {
public:
  virtual ~CWindowWatch() = default;
};

class CAppHost {
public:
  virtual ~CAppHost() = default;

  // Runs the event loop until it is ended.
  virtual void RunEventLoop();
  // Ends every event loop that runs, a modal box's too.
  virtual void EndEventLoops();
  // Asks the main event loop to end.
  virtual void QuitEventLoop();
  // Calls onGone when wnd's window goes (the object may be gone by then).
  virtual std::unique_ptr<CWindowWatch> WatchWindow(CWnd& wnd, std::function<void()> onGone);
  // Closes the window as its close box does.
  virtual void CloseWindow(CWnd& wnd);

  // The store of the organisation's (may be empty) application's settings.
  virtual std::unique_ptr<CProfileStore> CreateProfileStore(const CString& strRegistryKey, const CString& strAppName);

  // The file-name dialog over pParent (may be null); the name comes back as
  // the bytes of the file's path. FALSE when cancelled.
  virtual BOOL PromptFileName(CString& fileName, BOOL bOpen, CWnd* pParent);
  virtual void PrintSetup(CWnd* pParent);
  // Sends ID_FILE_PRINT_DIRECT to the main window, printing on the named
  // printer (null: the default one); TRUE when the document was printed.
  virtual BOOL PrintDirect(CWnd& mainWnd, LPCTSTR lpszPrinterName);
};
