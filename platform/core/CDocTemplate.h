// A document template binds a document class, a frame class and a view class
// (by their runtime-class records) to one resource number, whose string holds
// the document strings and whose menu, keys and icon the frame takes.
#pragma once

#include "platform/core/CCmdTarget.h"
#include "platform/core/CString.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)

public:
  // The fields of the document string, in their stored order.
  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName,
  };

  ~CDocTemplate() override;

  // Loads the document string; the frame loads the rest itself.
  virtual void LoadTemplate();
  virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

  // A new object of the document class, known to this template; null when
  // the class cannot be created.
  virtual CDocument* CreateNewDocument();
  // A new frame of the frame class for the document, with its view made
  // from the view class; null when the frame could not be made.
  virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
  virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

  // New (null path) or Open; null when it failed (the user has been told).
  virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
  virtual void SetDefaultTitle(CDocument* pDocument) = 0;
  // The document already showing that file, or null.
  virtual CDocument* FindOpenDocument(LPCTSTR lpszPathName) const = 0;
  virtual BOOL SaveAllModified() = 0;
  // Deletes the template's documents; their windows must be gone.
  virtual void CloseAllDocuments(BOOL bEndSession) = 0;

protected:
  CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);

  UINT m_nIDResource;
  CRuntimeClass* m_pDocClass;
  CRuntimeClass* m_pFrameClass;
  CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;
  BOOL m_bDocStringsLoaded = FALSE;
};
