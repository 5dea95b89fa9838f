/*
 * Keeps at most one document and reuses it, with its frame, for each New or Open. OpenDocumentFile
 * does the main work: it lets the current document save itself, makes whichever of document and
 * frame is missing, then fills the document and updates the frame. On failure it undoes only what
 * that call created. The template owns the document through m_pOnlyDoc, and CloseAllDocuments
 * deletes it.
 */
#include "platform/core/CSingleDocTemplate.h"

#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CView.h"
#include "platform/core/CWinApp.h"
#include "platform/core/MessageBox.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() { CloseAllDocuments(TRUE); }

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) {
  CString title;
  if (!GetDocString(title, docName) || title.IsEmpty()) title = "Untitled";
  pDocument->SetTitle(title);
}

// A document without a path is never found; otherwise the paths must be equal as strings.
CDocument* CSingleDocTemplate::FindOpenDocument(LPCTSTR lpszPathName) const {
  if (m_pOnlyDoc == nullptr || lpszPathName == nullptr || m_pOnlyDoc->GetPathName().IsEmpty()) return nullptr;
  return m_pOnlyDoc->GetPathName() == CString(lpszPathName) ? m_pOnlyDoc : nullptr;
}

// Having no document counts as saved, so nothing holds up the caller.
BOOL CSingleDocTemplate::SaveAllModified() { return m_pOnlyDoc == nullptr || m_pOnlyDoc->SaveModified(); }

void CSingleDocTemplate::CloseAllDocuments(BOOL /*bEndSession*/) {
  delete m_pOnlyDoc;
  m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
  CWinApp* pApp = AfxGetApp();
  CDocument* pDocument = m_pOnlyDoc;
  CFrameWnd* pFrame = nullptr;
  BOOL bCreated = FALSE;

  if (pDocument != nullptr) {
    // The one document stays; its contents are about to be replaced.
    if (!pDocument->SaveModified()) return nullptr;
    // The frame is reached through the first view; a document without views gets a new frame
    // below.
    if (!pDocument->GetViews().empty()) pFrame = pDocument->GetViews().front()->GetParentFrame();
  } else {
    pDocument = CreateNewDocument();
    if (pDocument == nullptr) {
      AfxMessageBox("Failed to create an empty document.", MB_OK | MB_ICONEXCLAMATION);
      return nullptr;
    }
    // Stored before the frame is made, so that CloseAllDocuments can delete the document if a
    // later step fails.
    m_pOnlyDoc = pDocument;
    bCreated = TRUE;
  }

  BOOL bFrameCreated = FALSE;
  if (pFrame == nullptr) {
    pFrame = CreateNewFrame(pDocument, nullptr);
    if (pFrame == nullptr) {
      AfxMessageBox("Failed to create the document's window.", MB_OK | MB_ICONEXCLAMATION);
      if (bCreated) CloseAllDocuments(FALSE);
      return nullptr;
    }
    bFrameCreated = TRUE;
  }

  if (lpszPathName == nullptr) {
    SetDefaultTitle(pDocument);
    if (!pDocument->OnNewDocument()) {
      // The frame goes before the document it was made for. A document that existed before this
      // call is kept.
      if (bFrameCreated) pFrame->DestroyWindow();
      if (bCreated) CloseAllDocuments(FALSE);
      return nullptr;
    }
  } else {
    // The flag is cleared so that after a failed read it tells whether the contents were touched.
    // If the document was modified and the read fails with the flag still FALSE, nothing was
    // replaced and the old TRUE is put back. If the flag has been set again, the contents are no
    // longer whole and a new document is started.
    BOOL bWasModified = pDocument->IsModified();
    pDocument->SetModifiedFlag(FALSE);
    if (!pDocument->OnOpenDocument(lpszPathName)) {
      // The user has been told why; the document keeps what it had.
      if (bFrameCreated) pFrame->DestroyWindow();
      if (bCreated) {
        CloseAllDocuments(FALSE);
      } else if (!pDocument->IsModified()) {
        pDocument->SetModifiedFlag(bWasModified);
      } else {
        // The failed read left the contents half replaced: start afresh.
        SetDefaultTitle(pDocument);
        pDocument->OnNewDocument();
      }
      return nullptr;
    }
    // Set only after the read succeeded, so a failed open keeps the earlier path.
    pDocument->SetPathName(lpszPathName);
  }

  // Only a new frame can become the main window, and only when the program has none yet.
  if (bFrameCreated && pApp != nullptr && pApp->m_pMainWnd == nullptr) pApp->SetMainWnd(pFrame);
  InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
  return pDocument;
}
