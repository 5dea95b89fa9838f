// What a document needs from the application around it: a file-name prompt,
// the recent-file list and a way to show a changed title. The window layer's
// application installs itself; without one a document can still open and save
// by name, and tests install their own.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CDocument;

class CDocumentHost {
public:
  virtual ~CDocumentHost() = default;
  // Asks for a file name; bOpen chooses the open or the save form. FALSE when
  // the user cancelled.
  virtual BOOL PromptFileName(CString& fileName, BOOL bOpen) = 0;
  virtual void AddToRecentFileList(LPCTSTR lpszPathName) = 0;
  virtual void OnDocumentTitleChanged(CDocument* pDocument) = 0;
};

// Installs pHost (may be null) and returns the one it replaces.
CDocumentHost* AfxSetDocumentHost(CDocumentHost* pHost);
CDocumentHost* AfxGetDocumentHost();
