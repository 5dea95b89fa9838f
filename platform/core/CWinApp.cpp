// The application object itself: the one instance, and the run from
// InitInstance to ExitInstance.
#include "platform/core/CWinApp.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/core/AppHost.h"
#include "platform/core/CDocTemplate.h"
#include "platform/core/CWnd.h"
#include "platform/core/StandardIds.h"

namespace {
CWinApp* g_pApp = nullptr;
}  // namespace

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

LPCTSTR AfxGetAppName() { return g_pApp && g_pApp->m_pszAppName ? g_pApp->m_pszAppName : ""; }

void AfxEnableControlContainer(void* /*pOccManager*/) {}

CString AfxFullPath(LPCTSTR lpszFileIn) {
  std::filesystem::path path(lpszFileIn ? lpszFileIn : "");
  if (path.empty()) return CString();
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return CString(lpszFileIn);
  return CString(absolute.lexically_normal().string());
}

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
  ON_COMMAND(ID_APP_EXIT, OnAppExit)
  ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
  ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pAppHost(std::make_unique<CAppHost>()) {
  if (lpszAppName != nullptr) {
    m_strAppName = lpszAppName;
    m_pszAppName = m_strAppName;
  }
  // The first application object is the program's; a second one (a test's
  // mistake) is never the one the platform runs.
  if (g_pApp == nullptr) {
    g_pApp = this;
    AfxSetDocumentHost(this);
  }
}

CWinApp::~CWinApp() {
  m_pMainWndWatch.reset();
  for (CDocTemplate* pTemplate : m_templateList) {
    pTemplate->CloseAllDocuments(TRUE);
    delete pTemplate;
  }
  if (g_pApp == this) {
    if (AfxGetDocumentHost() == this) AfxSetDocumentHost(nullptr);
    g_pApp = nullptr;
  }
}

void CWinApp::SetAppHost(std::unique_ptr<CAppHost> pHost) {
  m_pAppHost = pHost ? std::move(pHost) : std::make_unique<CAppHost>();
}

BOOL CWinApp::InitInstance() { return TRUE; }

void CWinApp::SetMainWnd(CWnd* pWnd) {
  m_pMainWndWatch.reset();
  m_pMainWnd = pWnd;
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr) return;
  // The frame object may be gone by the time its window reports, so only the
  // pointer is compared here, never followed.
  m_pMainWndWatch = GetAppHost().WatchWindow(*pWnd, [this, pWnd]() {
    if (m_pMainWnd == pWnd) {
      m_pMainWnd = nullptr;
      GetAppHost().QuitEventLoop();
    }
  });
}

int CWinApp::Run() {
  // An end asked for while InitInstance ran a modal box has ended only that
  // box's loop.
  if (!m_bEndRequested && m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr) GetAppHost().RunEventLoop();
  return ExitInstance();
}

void CWinApp::EndRun() {
  m_bEndRequested = TRUE;
  GetAppHost().EndEventLoops();
}

int CWinApp::ExitInstance() {
  if (m_pRecentFileList) SaveRecentFileList();
  return m_nExitCode;
}

void CWinApp::OnFilePrintSetup() { GetAppHost().PrintSetup(m_pMainWnd); }

void CWinApp::OnAppExit() {
  // Closing the main window takes the same path as its close box.
  if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
    GetAppHost().CloseWindow(*m_pMainWnd);
  else
    GetAppHost().QuitEventLoop();
}

std::optional<int> AfxAnswerWithoutWindows(CWinApp& app, int argc, char** argv) {
  if (const auto request = CCommandLineInfo::FindInfoRequest(argc, argv); request != CCommandLineInfo::InfoNone) {
    app.SetCommandLine(argc, argv);
    app.InitApplicationName();
    const CString text = request == CCommandLineInfo::InfoUsage ? app.GetUsageText() : app.GetVersionText();
    // A failed write (a full disk, a closed pipe) is a failure, as with any tool.
    const bool bWritten = std::fputs(text.GetString(), stdout) >= 0;
    return std::fflush(stdout) == 0 && bWritten ? 0 : 1;
  }
  // Nothing is ever registered with the desktop, so /unregister has nothing
  // to undo.
  CCommandLineInfo startInfo;
  startInfo.ParseArguments(argc, argv);
  if (startInfo.m_nShellCommand == CCommandLineInfo::AppUnregister) return 0;
  return std::nullopt;
}

int AfxRunApp(CWinApp& app) {
  const int nExitCode = app.InitInstance() ? app.Run() : app.ExitInstance();
  app.CloseAllDocuments(TRUE);
  return nExitCode;
}
