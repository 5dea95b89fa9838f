// The template of a single-document program: one document object and one
// frame for the whole run. New runs OnNewDocument on that same document,
// Open reads the file into it.
#pragma once

#include "platform/core/CDocTemplate.h"

class CSingleDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CSingleDocTemplate)

public:
  CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
  ~CSingleDocTemplate() override;

  CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
  void SetDefaultTitle(CDocument* pDocument) override;
  CDocument* FindOpenDocument(LPCTSTR lpszPathName) const override;
  BOOL SaveAllModified() override;
  void CloseAllDocuments(BOOL bEndSession) override;

  CDocument* GetOnlyDocument() const { return m_pOnlyDoc; }

protected:
  CDocument* m_pOnlyDoc = nullptr;
};
