// The application's documents: its templates, opening, saving and closing,
// and the file commands.
#include "platform/core/AppHost.h"
#include "platform/core/CDocTemplate.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CView.h"
#include "platform/core/CWinApp.h"
#include "platform/core/CWnd.h"

// Keeps the document templates in the order they were added and routes the file commands through
// them. A file name is made absolute, then the templates are asked in turn for a document already
// open under it; failing that, the first template opens it, as it does for a new document. Saving
// and closing work along the same list, and file-name prompts go to the host. A null template is
// never stored, so the loops need no check.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  if (pTemplate == nullptr) return;
  pTemplate->LoadTemplate();
  m_templateList.push_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
  if (m_templateList.empty()) return nullptr;
  CString path = AfxFullPath(lpszFileName);
  for (CDocTemplate* pTemplate : m_templateList)
    if (CDocument* pDoc = pTemplate->FindOpenDocument(path)) return pDoc;
  return m_templateList.front()->OpenDocumentFile(path);
}

// The first template that refuses ends the pass; those after it are not asked.
BOOL CWinApp::SaveAllModified() {
  for (CDocTemplate* pTemplate : m_templateList)
    if (!pTemplate->SaveAllModified()) return FALSE;
  return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
  if (CWnd* pMainWnd = m_pMainWnd) {
    // Cleared before the window goes, so code run during its destruction finds no main window
    // here.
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

BOOL CWinApp::DoPromptFileName(CString& fileName, BOOL bOpenFileDialog) {
  return GetAppHost().PromptFileName(fileName, bOpenFileDialog, m_pMainWnd);
}

BOOL CWinApp::PromptFileName(CString& fileName, BOOL bOpen) { return DoPromptFileName(fileName, bOpen); }

void CWinApp::OnFileNew() {
  if (!m_templateList.empty()) m_templateList.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
  CString newName;
  if (!DoPromptFileName(newName, TRUE)) return;
  OpenDocumentFile(newName);
}
