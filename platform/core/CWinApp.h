// The application: the one object the program derives from CWinApp. The
// platform's entry point finds it, calls InitInstance, runs the event loop
// until the main window closes and then ExitInstance. It keeps the document
// templates, the settings store with the recent-file list, handles the
// application's file commands and serves documents as their CDocumentHost.
// What needs the window system it asks of the installed CAppHost.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/CCmdTarget.h"
#include "platform/core/CCommandLineInfo.h"
#include "platform/core/CRecentFileList.h"
#include "platform/core/CString.h"
#include "platform/core/DocumentHost.h"
#include "platform/core/ProfileStore.h"

class CAppHost;
class CCmdUI;
class CDocTemplate;
class CDocument;
class CWnd;
class CWindowWatch;

class CWinApp : public CCmdTarget, public CDocumentHost {
  DECLARE_DYNAMIC(CWinApp)

public:
  // Registers the object as the application. With a null name the name is
  // taken from string AFX_IDS_APP_TITLE when the platform starts it.
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;

  // What the application asks of the windowing half, given by the half's
  // entry point before InitInstance (tests give their own). Until one is
  // given, and after a null one, it is the host without a window system.
  void SetAppHost(std::unique_ptr<CAppHost> pHost);
  CAppHost& GetAppHost() { return *m_pAppHost; }

  // Start-up and the run.
  virtual BOOL InitInstance();
  // The event loop until the main window goes or EndRun is called, then
  // ExitInstance's result.
  virtual int Run();
  // Ends the run from outside the program (a signal to end): every event
  // loop, a modal box's too, returns and the run goes on to ExitInstance, as
  // when the main window closes but without asking anything.
  void EndRun();
  // The program's exit status: 0, or non-zero when the command line's
  // action failed.
  virtual int ExitInstance();

  // Called by the entry point before InitInstance: the arguments left after
  // the window system took its own, and the name from the string table when
  // none was given.
  void SetCommandLine(int argc, char** argv);
  void InitApplicationName();

  // The answers to --help and --version, for standard output, before any
  // window system is there. The usage lists the platform's switches; an
  // application adds its own lines. The version line is the name and the
  // product version's first two parts from version record 1.
  virtual CString GetUsageText();
  CString GetVersionText();

  // The desktop's id for the application (its desktop entry's name without
  // ".desktop"), given to the window system at start-up.
  void SetAppID(LPCTSTR lpszAppID);

  CWnd* m_pMainWnd = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;
  LPCTSTR m_pszAppName = nullptr;      // the application's name
  LPCTSTR m_pszRegistryKey = nullptr;  // the organisation, once SetRegistryKey ran
  LPCTSTR m_pszExeName = nullptr;      // the program file's name
  LPCTSTR m_pszAppID = nullptr;        // the desktop's id, once SetAppID ran

  // Makes pWnd the main window; when its window goes, the run ends.
  void SetMainWnd(CWnd* pWnd);

  // The command line.
  void ParseCommandLine(CCommandLineInfo& rCmdInfo);
  // Carries out the command line's action. FALSE: the program is to end
  // (the action failed, was done at once, or printed its document).
  BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

  // Settings.
  void SetRegistryKey(LPCTSTR lpszRegistryKey);
  void LoadStdProfileSettings(UINT nMaxMRU = 4);
  CProfileStore& GetProfileStore();
  CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }

  // Document templates; the application owns those added.
  void AddDocTemplate(CDocTemplate* pTemplate);
  const std::vector<CDocTemplate*>& GetDocTemplates() const { return m_templateList; }
  // Opens the file (made an absolute path) in the document template; null
  // when it could not be opened (the user has been told why).
  virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
  virtual BOOL SaveAllModified();
  // Destroys the main window and every document, while the window system is
  // still there.
  virtual void CloseAllDocuments(BOOL bEndSession);

  // CDocumentHost
  BOOL PromptFileName(CString& fileName, BOOL bOpen) override;
  void AddToRecentFileList(LPCTSTR lpszPathName) override;
  void OnDocumentTitleChanged(CDocument* pDocument) override;

  // The file-name dialog behind Open and Save As, over the main window.
  virtual BOOL DoPromptFileName(CString& fileName, BOOL bOpenFileDialog);

  // Start-up steps that have nothing to do on this platform.
  BOOL Enable3dControls() { return TRUE; }

  // Command handlers.
  void OnFileNew();
  void OnFileOpen();
  void OnFilePrintSetup();
  void OnAppExit();
  BOOL OnOpenRecentFile(UINT nID);
  // Shows the recent-file entries in place of the "Recent File" item, or
  // that item, greyed, while the list is empty.
  void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

protected:
  // Prints the document opened for /p or /pt. The printing path comes
  // through the view's ID_FILE_PRINT_DIRECT handler; FALSE when it failed or
  // there is none.
  virtual BOOL PrintFromCommandLine(CCommandLineInfo& rCmdInfo);
  void SaveRecentFileList();

  int m_nExitCode = 0;
  int m_argc = 0;
  char** m_argv = nullptr;

private:
  // The parts of ProcessShellCommand: switches this platform does not serve,
  // and /p or /pt (TRUE when the document was printed).
  void SettleUnservedSwitches(CCommandLineInfo& rCmdInfo);
  BOOL ProcessPrintCommand(CCommandLineInfo& rCmdInfo);

  CString m_strAppName;
  CString m_strRegistryKey;
  CString m_strExeName;
  CString m_strAppID;
  CString m_strRecentFilePlaceholder;
  std::unique_ptr<CProfileStore> m_pProfileStore;
  std::unique_ptr<CRecentFileList> m_pRecentFileList;
  std::vector<CDocTemplate*> m_templateList;
  BOOL m_bProfileWarningShown = FALSE;
  BOOL m_bEndRequested = FALSE;
  std::unique_ptr<CAppHost> m_pAppHost;
  std::unique_ptr<CWindowWatch> m_pMainWndWatch;

  DECLARE_MESSAGE_MAP()
};

// The application object, or null before one exists.
CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
// The application's name, or "" before there is one.
LPCTSTR AfxGetAppName();
// Hosting embedded controls: nothing to set up on this platform.
void AfxEnableControlContainer(void* pOccManager = nullptr);
// The absolute, lexically cleaned form of a file name.
CString AfxFullPath(LPCTSTR lpszFileIn);

// The parts of a windowing half's entry point that need no window system.
// The answer to --help, --version and /unregister, which need no display and
// touch no settings: the exit status, or nothing when the program is to
// start.
std::optional<int> AfxAnswerWithoutWindows(CWinApp& app, int argc, char** argv);
// InitInstance, then the run or ExitInstance's result, then every window and
// document closed while the window system is still there.
int AfxRunApp(CWinApp& app);
