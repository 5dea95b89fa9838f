/*
 * Keeps a document's name, modified flag and view list, and runs its opening and saving. Save and
 * Save As both end in DoSave, which settles a writable name, asks before overwriting data, calls
 * OnSaveDocument and then records a stamp of the written file. Loading and storing share
 * Serialize, with the archive's direction telling them apart. Title changes, recent files and name
 * prompts go through one host pointer shared by all documents; without a host, a name prompt
 * counts as cancelled.
 */
#include "platform/core/CDocument.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "platform/core/CFile.h"
#include "platform/core/DocumentHost.h"
#include "platform/core/MessageBox.h"
#include "platform/core/resources/Resources.h"

namespace {
CDocumentHost* g_pHost = nullptr;

void ReportFileError(const char* pszAction, LPCTSTR lpszPathName, const CString& reason) {
  CString text;
  text.Format("%s \"%s\".\n%s", pszAction, lpszPathName, reason.GetString());
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// The string-table prompt nID about a file that cannot be written, with its
// name and the reason filled in. FALSE where the table lacks it: text then
// holds the name and the reason alone.
BOOL FormatUnwritable(UINT nID, const CString& pathName, const CString& reason, CString& text) {
  if (!AfxLoadString(nID, text)) {
    text = "\"" + pathName + "\"\n" + reason;
    return FALSE;
  }
  // The reason first: a name may hold "%2" itself.
  text.Replace("%2", reason);
  text.Replace("%1", pathName);
  return TRUE;
}

void ReportUnwritable(UINT nID, const CString& pathName, const CString& reason) {
  CString text;
  FormatUnwritable(nID, pathName, reason, text);
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

CDocument::CFileStamp CDocument::StampOf(const CString& path) {
  struct stat st = {};
  // A failed stat or anything but a regular file gives an invalid stamp, which
  // ConfirmReplacingData takes as nothing to ask about.
  if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return {TRUE, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// Returns the previous host, so a caller can put it back later.
CDocumentHost* AfxSetDocumentHost(CDocumentHost* pHost) { return std::exchange(g_pHost, pHost); }

CDocumentHost* AfxGetDocumentHost() { return g_pHost; }

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
  ON_COMMAND(ID_FILE_SAVE, OnFileSave)
  ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

void CDocument::SetTitle(LPCTSTR lpszTitle) {
  m_strTitle = lpszTitle;
  if (g_pHost) g_pHost->OnDocumentTitleChanged(this);
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
  m_strPathName = lpszPathName;
  int slash = m_strPathName.ReverseFind('/');
  // For "/tmp/a.txt" the slash is at 4 and the title is "a.txt"; with no slash ReverseFind gives
  // -1 and the whole name is used.
  SetTitle(m_strPathName.Mid(slash + 1));
  if (bAddToMRU && g_pHost) g_pHost->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
  CFile file;
  if (!file.Open(lpszPathName, CFile::modeRead)) {
    ReportFileError("Cannot open the document", lpszPathName, file.GetErrorText());
    return FALSE;
  }
  // Cleared only once the file is open, so a failed open keeps the old contents; a failed read
  // does not.
  DeleteContents();
  CArchive ar(&file, CArchive::load);
  Serialize(ar);
  ar.Close();
  if (ar.HasFailed()) {
    ReportFileError("Cannot read the document", lpszPathName, file.GetErrorText());
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
  CFile file;
  if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeWrite)) {
    ReportFileError("Cannot save the document as", lpszPathName, file.GetErrorText());
    return FALSE;
  }
  CArchive ar(&file, CArchive::store);
  Serialize(ar);
  // The archive closes first, since it writes through the file. If that fails, the file is aborted
  // without being closed, and the modified flag stays as it was.
  if (!ar.Close() || !file.Close()) {
    file.Abort();
    ReportFileError("Cannot save the document as", lpszPathName, file.GetErrorText());
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::Serialize(CArchive& /*ar*/) {}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
  CString newName = lpszPathName ? lpszPathName : "";
  CString reason;
  if (!newName.IsEmpty() && !CFile::CanCreate(newName, reason)) {
    // Said before anything is asked about the file; Save As is the way on.
    if (!OfferSaveAs(newName, reason)) return FALSE;
    newName.Empty();
  }
  if (newName.IsEmpty() && !PromptWritableName(newName)) return FALSE;
  if (!ConfirmReplacingData(newName)) return FALSE;
  if (!OnSaveDocument(newName)) return FALSE;
  // Taken after the save, because the new file has its own size, time and inode. Opening sets no
  // stamp, so the first save over an opened file that holds data asks.
  m_lastSaved = StampOf(newName);
  // Without bReplace the document keeps its old name, and what was written is a copy.
  if (bReplace) SetPathName(newName);
  return TRUE;
}

BOOL CDocument::OfferSaveAs(const CString& pathName, const CString& reason) {
  CString text;
  // Without the question's text there is only the reason to tell.
  if (!FormatUnwritable(AFX_IDP_SAVE_UNWRITABLE, pathName, reason, text)) {
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  return AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

BOOL CDocument::PromptWritableName(CString& newName) {
  // The current path, or else the title, is the first suggestion; after a refusal the next round
  // starts from the refused name.
  newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
  for (;;) {
    if (g_pHost == nullptr || !g_pHost->PromptFileName(newName, FALSE)) return FALSE;
    CString reason;
    if (CFile::CanCreate(newName, reason)) return TRUE;
    ReportUnwritable(AFX_IDP_SAVE_AS_UNWRITABLE, newName, reason);
  }
}

BOOL CDocument::ConfirmReplacingData(const CString& pathName) {
  CFileStamp stamp = StampOf(pathName);
  // If the last save left 120 bytes and something has appended to the file since, the size differs
  // and the question is asked.
  if (!stamp.bValid || stamp.nSize == 0 || stamp == m_lastSaved) return TRUE;
  CString text;
  if (!AfxLoadString(AFX_IDP_REPLACE_DATA, text))
    text = "\"%1\" holds data that this document does not keep.\nReplace it?";
  text.Replace("%1", pathName);
  // MB_DEFBUTTON2 makes No the default, so a stray Enter does not overwrite the file.
  return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
  CString text;
  text.Format("Save changes to %s?", name.GetString());
  switch (AfxMessageBox(text, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    // A failed or cancelled save gives FALSE here, which tells the caller not to discard the
    // changes.
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;
  }
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString()); }

void CDocument::AddView(CView* pView) {
  // Adding a view twice keeps one entry, so the list names each view once.
  if (std::find(m_viewList.begin(), m_viewList.end(), pView) == m_viewList.end()) m_viewList.push_back(pView);
}

void CDocument::RemoveView(CView* pView) {
  m_viewList.erase(std::remove(m_viewList.begin(), m_viewList.end(), pView), m_viewList.end());
}

void CDocument::OnFileSave() { DoFileSave(); }

// A null name forces the prompt even when a path is known.
void CDocument::OnFileSaveAs() { DoSave(nullptr); }
