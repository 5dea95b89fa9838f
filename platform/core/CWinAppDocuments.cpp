// The application's documents: its templates, opening, saving and closing,
// and the file commands.
#include "platform/core/AppHost.h"
#include "platform/core/CWinApp.h"

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  if (pTemplate == nullptr) return;
  GetAppHost().LoadTemplate(pTemplate);
  m_templateList.push_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
  if (m_templateList.empty()) return nullptr;
  CAppHost& host = GetAppHost();
  CString path = AfxFullPath(lpszFileName);
  for (CDocTemplate* pTemplate : m_templateList)
    if (CDocument* pDoc = host.FindOpenDocument(pTemplate, path)) return pDoc;
  return host.OpenDocumentFile(m_templateList.front(), path);
}

BOOL CWinApp::SaveAllModified() {
  for (CDocTemplate* pTemplate : m_templateList)
    if (!GetAppHost().SaveAllModified(pTemplate)) return FALSE;
  return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
  CAppHost& host = GetAppHost();
  if (CWnd* pMainWnd = m_pMainWnd) {
    m_pMainWnd = nullptr;
    host.DestroyWindow(pMainWnd);
  }
  for (CDocTemplate* pTemplate : m_templateList) host.CloseAllDocuments(pTemplate, bEndSession);
}

void CWinApp::OnDocumentTitleChanged(CDocument* pDocument) {
  if (pDocument != nullptr) GetAppHost().UpdateFrameTitles(pDocument);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, BOOL bOpenFileDialog) {
  return GetAppHost().PromptFileName(fileName, bOpenFileDialog, m_pMainWnd);
}

BOOL CWinApp::PromptFileName(CString& fileName, BOOL bOpen) { return DoPromptFileName(fileName, bOpen); }

void CWinApp::OnFileNew() {
  if (!m_templateList.empty()) GetAppHost().OpenDocumentFile(m_templateList.front(), nullptr);
}

void CWinApp::OnFileOpen() {
  CString newName;
  if (!DoPromptFileName(newName, TRUE)) return;
  OpenDocumentFile(newName);
}
