// The document base: title, path name, modified flag, the New/Open/Save
// operations and the Save and Save As commands.
#pragma once

#include <vector>

#include "platform/core/CArchive.h"
#include "platform/core/CCmdTarget.h"
#include "platform/core/CString.h"

class CView;
class CDocTemplate;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)

public:
  CDocument() = default;
  ~CDocument() override = default;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCTSTR lpszTitle);
  const CString& GetPathName() const { return m_strPathName; }
  // Sets the path and the title (the path's file name); with bAddToMRU the
  // path goes to the recent-file list.
  virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

  // New: clears the contents, the modified flag and the path.
  virtual BOOL OnNewDocument();
  // Open: opens the file (it must be a readable regular file), clears the
  // contents and serializes from it. On failure the user is told why, naming
  // the file, and FALSE is returned.
  virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
  // Save: serializes into a new file that replaces the named one only once it
  // is complete. On failure the user is told why and the old file stays.
  virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
  virtual void DeleteContents() {}
  virtual void Serialize(CArchive& ar);

  // Before the contents are replaced or the document closes: a modified
  // document asks whether to save it. FALSE when the user cancelled or the
  // save failed, and the caller must then leave the document as it is.
  virtual BOOL SaveModified();

  // Save As when bReplace and no name is given, else Save under the name.
  // A name that cannot be written is never asked about: Save says why and
  // offers Save As, and Save As says why and asks for another name. A file
  // there that holds data is replaced only if the user agrees, unless it is
  // as this document last saved it.
  virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
  virtual BOOL DoFileSave();

  // The views that show this document; the window layer keeps the list.
  void AddView(CView* pView);
  void RemoveView(CView* pView);
  const std::vector<CView*>& GetViews() const { return m_viewList; }

  void SetDocTemplate(CDocTemplate* pTemplate) { m_pDocTemplate = pTemplate; }

  void OnFileSave();
  void OnFileSaveAs();

protected:
  // Asks before a save replaces a file that holds data; FALSE: do not save.
  BOOL ConfirmReplacingData(const CString& pathName);
  // Says why pathName cannot be written and asks whether to save under
  // another name; TRUE: go on to Save As.
  BOOL OfferSaveAs(const CString& pathName, const CString& reason);
  // Asks the host for a name until it gives one that can be written, saying
  // why each one that cannot is refused; FALSE when the user cancelled.
  BOOL PromptWritableName(CString& newName);

  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;
  CDocTemplate* m_pDocTemplate = nullptr;
  std::vector<CView*> m_viewList;

private:
  // What tells one state of a file from another: the file, its size and its
  // last change.
  struct CFileStamp {
    BOOL bValid = FALSE;
    unsigned long long nDevice = 0;
    unsigned long long nInode = 0;
    long long nSize = 0;
    long long nModifiedSec = 0;
    long long nModifiedNsec = 0;
    bool operator==(const CFileStamp& other) const = default;
  };
  static CFileStamp StampOf(const CString& path);

  CFileStamp m_lastSaved;  // the file as the last save left it

  DECLARE_MESSAGE_MAP()
};
