/*
 * Carries an application from its command line to its exit status: it settles the name, keeps the
 * settings and recent files, opens documents through templates and ends the run when the main
 * window goes. The first object constructed is the one AfxGetApp returns. Order matters: the
 * command line comes before the name, the name before the settings store, and the store before the
 * recent files are read. OnFileOpen and the recent-file commands both lead to OpenDocumentFile,
 * which looks among the open documents before it has the first template open one.
 */
#include "platform/qt/app/CWinApp.h"

#include <QApplication>
#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <system_error>

#include "platform/core/CCmdUI.h"
#include "platform/core/CDocTemplate.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFile.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/CView.h"
#include "platform/core/CWnd.h"
#include "platform/core/ErrorLine.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/app/FileDialog.h"
#include "platform/qt/print/PrintCommands.h"
#include "platform/qt/settings/QtProfileStore.h"
#include "platform/qt/windows/ScreenPlacement.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace {
CWinApp* g_pApp = nullptr;

constexpr const char* kRecentFileSection = "Recent File List";
constexpr const char* kRecentFileEntry = "File%d";
// Both end ids count, hence the + 1. LoadStdProfileSettings cuts the list to this length so that
// each entry has a command id of its own.
constexpr UINT kMaxRecentFiles = ID_FILE_MRU_FILE16 - ID_FILE_MRU_FILE1 + 1;

BOOL IsRecentFileCommand(UINT nID) { return nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE16; }

// The error_code form does not throw when the current directory has been removed or cannot be
// read; the menu texts are then made with an empty directory.
CString CurrentDirectory() {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::current_path(error);
  return error ? CString() : CString(dir.string());
}
}  // namespace

CWinApp* AfxGetApp() { return g_pApp; }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

// Gives an empty string, never null, while there is no application or no name. The pointer leads
// into the application object, so copy the text if it must outlast a change of name.
LPCTSTR AfxGetAppName() { return g_pApp && g_pApp->m_pszAppName ? g_pApp->m_pszAppName : ""; }

void AfxEnableControlContainer(void* /*pOccManager*/) {}

// Works on the text alone: the file need not exist and symbolic links are not followed. With
// /home/u as the current directory, "docs/../a.txt" becomes "/home/u/a.txt". A null or empty name
// gives an empty string, and a failed lookup gives the name back as it came.
CString AfxFullPath(LPCTSTR lpszFileIn) {
  std::filesystem::path path(lpszFileIn ? lpszFileIn : "");
  if (path.empty()) return CString();
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return CString(lpszFileIn);
  return CString(absolute.lexically_normal().string());
}

// The connection that ends the run when the main window's widget goes.
struct CWinApp::MainWndWatch {
  QMetaObject::Connection connection;
  ~MainWndWatch() { QObject::disconnect(connection); }
};

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
  ON_COMMAND(ID_APP_EXIT, OnAppExit)
  ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
  ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) {
  if (lpszAppName != nullptr) {
    m_strAppName = lpszAppName;
    // Points into m_strAppName's own buffer, so whoever changes that string must set this pointer
    // again, as InitApplicationName does.
    m_pszAppName = m_strAppName;
  }
  // The first application object is the program's; a second one (a test's
  // mistake) is never the one the platform runs.
  if (g_pApp == nullptr) {
    g_pApp = this;
    AfxSetDocumentHost(this);
    AfxSetRouteEndTarget(this);
  }
}

CWinApp::~CWinApp() {
  // The watch's lambda holds this object's address, so it is disconnected before anything else is
  // torn down. The global pointer is cleared last, which lets AfxGetApp still answer while the
  // documents close.
  m_pMainWndWatch.reset();
  for (CDocTemplate* pTemplate : m_templateList) {
    pTemplate->CloseAllDocuments(TRUE);
    delete pTemplate;
  }
  if (g_pApp == this) {
    if (AfxGetDocumentHost() == this) AfxSetDocumentHost(nullptr);
    if (AfxGetRouteEndTarget() == this) AfxSetRouteEndTarget(nullptr);
    g_pApp = nullptr;
  }
}

BOOL CWinApp::InitInstance() { return TRUE; }

void CWinApp::SetMainWnd(CWnd* pWnd) {
  // Dropping the old watch first means that a former main window can no longer end the run. A null
  // or windowless pWnd leaves no watch at all.
  m_pMainWndWatch.reset();
  m_pMainWnd = pWnd;
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr) return;
  // The frame object may be gone by the time its widget reports, so only the
  // pointer is compared here, never followed.
  m_pMainWndWatch = std::make_unique<MainWndWatch>();
  m_pMainWndWatch->connection = QObject::connect(orlix::qt::WidgetOf(*pWnd), &QObject::destroyed, [this, pWnd]() {
    if (m_pMainWnd == pWnd) {
      m_pMainWnd = nullptr;
      QCoreApplication::quit();
    }
  });
}

// What exec returns is ignored: the status comes from ExitInstance, which is also called when no
// loop was started.
int CWinApp::Run() {
  // An end asked for while InitInstance ran a modal box has ended only that
  // box's loop.
  if (!m_bEndRequested && m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr) QApplication::exec();
  return ExitInstance();
}

void CWinApp::EndRun() {
  // The flag is needed besides exit(), which only ends loops already running; without it, Run
  // would still start the main loop after an early request.
  m_bEndRequested = TRUE;
  QCoreApplication::exit(0);
}

int CWinApp::ExitInstance() {
  if (m_pRecentFileList) SaveRecentFileList();
  return m_nExitCode;
}

void CWinApp::SetCommandLine(int argc, char** argv) {
  m_argc = argc;
  // Only the pointer is kept, so the caller's array must live as long as m_argv is used.
  m_argv = argv;
  if (argc > 0 && argv != nullptr && argv[0] != nullptr) {
    // The file name alone, "editor" for "/usr/bin/editor"; it is the last resort for the
    // application's name.
    m_strExeName = std::filesystem::path(argv[0]).filename().string();
    m_pszExeName = m_strExeName;
  }
}

void CWinApp::InitApplicationName() {
  // A name given to the constructor wins, then the title from the resources, then the executable's
  // name. The last needs SetCommandLine to have been called.
  if (m_pszAppName != nullptr) return;
  if (!AfxLoadString(AFX_IDS_APP_TITLE, m_strAppName) || m_strAppName.IsEmpty()) m_strAppName = m_strExeName;
  m_pszAppName = m_strAppName;
}

void CWinApp::SetAppID(LPCTSTR lpszAppID) {
  m_strAppID = lpszAppID ? lpszAppID : "";
  // An empty id becomes null, which the entry point tests before it sets the desktop file name.
  m_pszAppID = m_strAppID.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strAppID);
}

// ---- Settings -------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
  m_pszRegistryKey = m_strRegistryKey;
  // Replaces any store made earlier, so a reference obtained from GetProfileStore before this call
  // is no longer valid. The application's name is read now; a later change does not reach the
  // store.
  m_pProfileStore = std::make_unique<QtProfileStore>(m_strRegistryKey, CString(AfxGetAppName()));
}

CProfileStore& CWinApp::GetProfileStore() {
  // Without SetRegistryKey the settings go to the application's own file.
  if (!m_pProfileStore) m_pProfileStore = std::make_unique<QtProfileStore>(CString(), CString(AfxGetAppName()));
  return *m_pProfileStore;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  // Zero means no list at all: adding and saving then do nothing, and OnOpenRecentFile returns
  // FALSE.
  if (nMaxMRU == 0) return;
  if (nMaxMRU > kMaxRecentFiles) nMaxMRU = kMaxRecentFiles;
  m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, kRecentFileSection, kRecentFileEntry,
                                                        static_cast<int>(nMaxMRU));
  m_pRecentFileList->ReadList(GetProfileStore());
}

void CWinApp::SaveRecentFileList() {
  if (!m_pRecentFileList) return;
  CProfileStore& store = GetProfileStore();
  // Flush is tried only if the list was written. The flag limits the message to one per
  // application object, since saving happens after each change and again at exit.
  if ((!m_pRecentFileList->WriteList(store) || !store.Flush()) && !m_bProfileWarningShown) {
    m_bProfileWarningShown = TRUE;
    AfxErrorLine("the recent-file list could not be saved in the settings.");
  }
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
  // Saved at once when Add reports true, so the list does not depend on an orderly exit.
  if (m_pRecentFileList && m_pRecentFileList->Add(lpszPathName)) SaveRecentFileList();
}

// ---- Documents ------------------------------------------------------------

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  if (pTemplate == nullptr) return;
  pTemplate->LoadTemplate();
  // The application owns the template from here on and deletes it in its destructor, so add each
  // one only once. The first one added serves OnFileNew and newly opened files.
  m_templateList.push_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
  if (m_templateList.empty()) return nullptr;
  // The full path is used for both the search and the opening, so a relative name and an absolute
  // one for the same file compare alike.
  CString path = AfxFullPath(lpszFileName);
  for (CDocTemplate* pTemplate : m_templateList)
    if (CDocument* pDoc = pTemplate->FindOpenDocument(path)) return pDoc;
  return m_templateList.front()->OpenDocumentFile(path);
}

// Stops at the first template that returns FALSE; the ones after it are not asked.
BOOL CWinApp::SaveAllModified() {
  for (CDocTemplate* pTemplate : m_templateList)
    if (!pTemplate->SaveAllModified()) return FALSE;
  return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
  if (CWnd* pMainWnd = m_pMainWnd) {
    // Cleared before the window is destroyed so that the watch's comparison fails and closing the
    // documents does not quit the event loop.
    m_pMainWnd = nullptr;
    pMainWnd->DestroyWindow();
  }
  for (CDocTemplate* pTemplate : m_templateList) pTemplate->CloseAllDocuments(bEndSession);
}

void CWinApp::OnDocumentTitleChanged(CDocument* pDocument) {
  if (pDocument == nullptr) return;
  for (CView* pView : pDocument->GetViews())
    if (CFrameWnd* pFrame = pView->GetParentFrame()) pFrame->OnUpdateFrameTitle(TRUE);
}

// ---- File-name dialogs ----------------------------------------------------

std::unique_ptr<QFileDialog> CWinApp::CreateFileDialog(BOOL bOpenFileDialog, const CString& fileName,
                                                       QWidget* pParent) {
  auto pDialog = std::make_unique<orlix::qt::ScreenKept<orlix::qt::FileDialog>>(bOpenFileDialog != FALSE, pParent);
  pDialog->setWindowTitle(bOpenFileDialog ? QStringLiteral("Open") : QStringLiteral("Save As"));
  pDialog->setNameFilter(QStringLiteral("All Files (*)"));
  pDialog->setDefaultSuffix(QString());
  pDialog->Propose(QByteArray(fileName.GetString(), fileName.GetLength()));
  return pDialog;
}

// fileName goes in as the proposal and is overwritten only when TRUE is returned; a cancelled
// dialog leaves it as it was.
BOOL CWinApp::DoPromptFileName(CString& fileName, BOOL bOpenFileDialog) {
  QWidget* pParent = m_pMainWnd ? orlix::qt::WidgetOf(*m_pMainWnd) : nullptr;
  std::unique_ptr<QFileDialog> pDialog = CreateFileDialog(bOpenFileDialog, fileName, pParent);
  if (pDialog->exec() != QDialog::Accepted) return FALSE;
  // The name's bytes as they are: a file name need not be UTF-8.
  const QByteArray path = static_cast<const orlix::qt::FileDialog&>(*pDialog).ChosenPath();
  if (path.isEmpty()) return FALSE;
  fileName = CString(path.constData(), static_cast<int>(path.size()));
  return TRUE;
}

BOOL CWinApp::PromptFileName(CString& fileName, BOOL bOpen) { return DoPromptFileName(fileName, bOpen); }

// ---- Commands -------------------------------------------------------------

void CWinApp::OnFileNew() {
  if (!m_templateList.empty()) m_templateList.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
  CString newName;
  if (!DoPromptFileName(newName, TRUE)) return;
  OpenDocumentFile(newName);
}

void CWinApp::OnFilePrintSetup() {
  if (orlix::qt::PrintCommands* pCommands = orlix::qt::PrintCommandsOrSayWhy())
    pCommands->FilePrintSetup(m_pMainWnd != nullptr ? orlix::qt::WidgetOf(*m_pMainWnd) : nullptr);
}

void CWinApp::OnAppExit() {
  if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
    orlix::qt::WidgetOf(*m_pMainWnd)->close();  // the same path as the close box
  else
    QCoreApplication::quit();
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
  if (!m_pRecentFileList) return FALSE;
  // The reverse of the numbering in OnUpdateRecentFileMenu: ID_FILE_MRU_FILE1 is index 0. An index
  // past the list still returns TRUE, so the command counts as handled.
  int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
  if (nIndex < 0 || nIndex >= m_pRecentFileList->GetCount()) return TRUE;
  CString path = (*m_pRecentFileList)[nIndex];  // a copy: opening reorders the list
  if (OpenDocumentFile(path) != nullptr) return TRUE;
  // Drop the entry only when the file itself is the trouble, not when the
  // user declined to leave the current document.
  CFile probe;
  if (!probe.Open(path, CFile::modeRead)) {
    // Searched by path, not by nIndex, because the attempt to open may have moved the entries.
    for (int i = 0; i < m_pRecentFileList->GetCount(); ++i) {
      if ((*m_pRecentFileList)[i] == path) {
        m_pRecentFileList->Remove(i);
        SaveRecentFileList();
        break;
      }
    }
  }
  return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
  CMenu* pMenu = pCmdUI->m_pMenu;
  if (pMenu == nullptr) {
    pCmdUI->Enable(m_pRecentFileList && m_pRecentFileList->GetCount() > 0);
    return;
  }
  // The placeholder's text is what the list gives back when it is empty.
  if (m_strRecentFilePlaceholder.IsEmpty())
    pMenu->GetMenuString(pCmdUI->m_nIndex, m_strRecentFilePlaceholder, MF_BYPOSITION);

  // Take out the placeholder or the entries shown so far; they stand together
  // from the item being updated on.
  UINT nPos = pCmdUI->m_nIndex;
  // nPos stays put, since each deletion moves the next item into its place. The loop ends at the
  // first item with another command or at the menu's end.
  while (static_cast<int>(nPos) < pMenu->GetMenuItemCount() &&
         IsRecentFileCommand(pMenu->GetMenuItemID(static_cast<int>(nPos))))
    pMenu->DeleteMenu(nPos, MF_BYPOSITION);

  int nCount = m_pRecentFileList ? m_pRecentFileList->GetCount() : 0;
  // Handled apart because the index sum below, nPos + nCount - 1, would point before the
  // placeholder for an empty list.
  if (nCount == 0) {
    pMenu->InsertMenu(nPos, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, m_strRecentFilePlaceholder);
    pCmdUI->m_nIndexMax = static_cast<UINT>(pMenu->GetMenuItemCount());
    pCmdUI->Enable(FALSE);
    return;
  }
  CString curDir = CurrentDirectory();
  for (int i = 0; i < nCount; ++i)
    pMenu->InsertMenu(nPos + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE1 + static_cast<UINT>(i),
                      m_pRecentFileList->GetMenuText(i, curDir));
  // The update pass goes on after the last entry; the entries are enabled.
  pCmdUI->m_nIndex = nPos + static_cast<UINT>(nCount) - 1;
  // The count has changed and is read anew. With the placeholder at 5 in a menu of 9 items and
  // three recent files, the entries take 5 to 7, m_nIndex becomes 7 and the maximum 11.
  pCmdUI->m_nIndexMax = static_cast<UINT>(pMenu->GetMenuItemCount());
  pCmdUI->m_bEnableChanged = TRUE;
}
