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

class CDocTemplate;
class CDocument;
class CMenu;
class CWnd;

// A watch on a window, ended when it goes.
class CWindowWatch {
public:
  virtual ~CWindowWatch() = default;
};

class CAppHost {
public:
  virtual ~CAppHost() = default;

  // Runs the event loop until it is ended; returns at once when the main
  // window has no window on screen.
  virtual void RunEventLoop(CWnd* pMainWnd);
  // Ends every event loop that runs, a modal box's too.
  virtual void EndEventLoops();
  // Asks the main event loop to end.
  virtual void QuitEventLoop();
  // Calls onGone when pWnd's window goes (pWnd may be gone by then); null
  // when pWnd is null or has no window.
  virtual std::unique_ptr<CWindowWatch> WatchWindow(CWnd* pWnd, std::function<void()> onGone);
  // Closes the main window as its close box does; FALSE when it has none.
  virtual BOOL CloseMainWnd(CWnd* pMainWnd);

  // The store of the organisation's (may be empty) application's settings.
  virtual std::unique_ptr<CProfileStore> CreateProfileStore(const CString& strRegistryKey, const CString& strAppName);

  // The file-name dialog over pParent (may be null); the name comes back as
  // the bytes of the file's path. FALSE when cancelled.
  virtual BOOL PromptFileName(CString& fileName, BOOL bOpen, CWnd* pParent);
  virtual void PrintSetup(CWnd* pParent);
  // Sends ID_FILE_PRINT_DIRECT to the main window, printing on the named
  // printer (null: the default one); TRUE when the document was printed.
  virtual BOOL PrintDirect(CWnd* pMainWnd, LPCTSTR lpszPrinterName);

  // The calls of the window classes and the document templates that the
  // application makes while those classes are declared in the half; each
  // does what the member of that name does; the menus' count by position.
  virtual void DestroyWindow(CWnd* pWnd);
  // Whether the window's command route handles nID.
  virtual BOOL HandlesCommand(CWnd* pWnd, UINT nID);
  // Updates the titles of the frames showing the document.
  virtual void UpdateFrameTitles(CDocument* pDocument);
  virtual int GetMenuItemCount(CMenu* pMenu);
  virtual UINT GetMenuItemID(CMenu* pMenu, int nPos);
  virtual CString GetMenuString(CMenu* pMenu, UINT nPos);
  virtual void DeleteMenu(CMenu* pMenu, UINT nPos);
  virtual void InsertMenu(CMenu* pMenu, UINT nPos, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem);
  virtual void LoadTemplate(CDocTemplate* pTemplate);
  virtual CDocument* FindOpenDocument(CDocTemplate* pTemplate, LPCTSTR lpszPathName);
  virtual CDocument* OpenDocumentFile(CDocTemplate* pTemplate, LPCTSTR lpszPathName);
  virtual BOOL SaveAllModified(CDocTemplate* pTemplate);
  virtual void CloseAllDocuments(CDocTemplate* pTemplate, BOOL bEndSession);
  virtual void DeleteTemplate(CDocTemplate* pTemplate);
};
