#include "app/MyOrlixApp.h"

#include "app/AboutDlg.h"
#include "app/MainFrm.h"
#include "app/MyOrlixView.h"
#include "platform/qt/CSingleDocTemplate.h"
#include "res/resource.h"
#include "scene/MyOrlixDoc.h"

BEGIN_MESSAGE_MAP(CMyOrlixApp, CWinApp)
  ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
  ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
  ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
  ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CMyOrlixApp theApp;

BOOL CMyOrlixApp::InitInstance() {
  AfxEnableControlContainer(nullptr);
  Enable3dControls();

  SetRegistryKey("Quorvel");
  LoadStdProfileSettings(4);

  auto* pDocTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMyOrlixDoc), RUNTIME_CLASS(CMainFrame),
                                              RUNTIME_CLASS(CMyOrlixView));
  AddDocTemplate(pDocTemplate);

  CCommandLineInfo cmdInfo;
  ParseCommandLine(cmdInfo);
  if (!ProcessShellCommand(cmdInfo)) return FALSE;

  // A run that made no main window has nothing to show.
  if (m_pMainWnd == nullptr) {
    m_nExitCode = 1;
    return FALSE;
  }
  m_pMainWnd->ShowWindow(SW_SHOW);
  m_pMainWnd->UpdateWindow();
  return TRUE;
}

void CMyOrlixApp::OnAppAbout() {
  CAboutDialog aboutDlg;
  aboutDlg.DoModal();
}
