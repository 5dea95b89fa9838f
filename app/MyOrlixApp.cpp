/*
 * Start-up runs in InitInstance: settings first, then the document template, then the command
 * line, which uses that template to make the document, frame and view. Only then is there a main
 * window to show, and TRUE lets the message loop start.
 */
#include "app/MyOrlixApp.h"

#include "app/AboutDlg.h"
#include "app/MainFrm.h"
#include "app/MyOrlixView.h"
#include "platform/core/CSingleDocTemplate.h"
#include "res/resource.h"
#include "scene/MyOrlixDoc.h"

BEGIN_MESSAGE_MAP(CMyOrlixApp, CWinApp)
  ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
  ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
  ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
  ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CMyOrlixApp theApp;

CMyOrlixApp::CMyOrlixApp() { SetAppID("com.quorvel.orlix"); }

BOOL CMyOrlixApp::InitInstance() {
  AfxEnableControlContainer(nullptr);
  Enable3dControls();

  // Must come before LoadStdProfileSettings, which reads the recent file list, here at most 4
  // entries, from the store chosen by this key.
  SetRegistryKey("Quorvel");
  LoadStdProfileSettings(4);

  auto* pDocTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMyOrlixDoc), RUNTIME_CLASS(CMainFrame),
                                              RUNTIME_CLASS(CMyOrlixView));
  // The application object owns the template from here on, so it is not deleted in this method.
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

CString CMyOrlixApp::GetUsageText() {
  return CWinApp::GetUsageText() +
         "\n"
         "Keys: arrows or A, D, W, X and Q, E, Z, C move the eye; R or F11 forward,\n"
         "T or F12 back; K and L scale the picture up and down.\n"
         "Settings: $XDG_CONFIG_HOME/Quorvel/Orlix.conf (~/.config/Quorvel/Orlix.conf\n"
         "when XDG_CONFIG_HOME is not set).\n";
}

void CMyOrlixApp::OnAppAbout() {
  CAboutDialog aboutDlg;
  aboutDlg.DoModal();
}
