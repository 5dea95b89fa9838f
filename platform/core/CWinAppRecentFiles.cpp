// The recent-file list through the application: what opening adds, the
// File menu's entries and reopening one of them.
#include <filesystem>
#include <system_error>

#include "platform/core/CCmdUI.h"
#include "platform/core/CFile.h"
#include "platform/core/CMenu.h"
#include "platform/core/CWinApp.h"
#include "platform/core/StandardIds.h"

namespace {

BOOL IsRecentFileCommand(UINT nID) { return nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE16; }

CString CurrentDirectory() {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::current_path(error);
  return error ? CString() : CString(dir.string());
}

}  // namespace

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
  if (m_pRecentFileList && m_pRecentFileList->Add(lpszPathName)) SaveRecentFileList();
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
  if (!m_pRecentFileList) return FALSE;
  int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
  if (nIndex < 0 || nIndex >= m_pRecentFileList->GetCount()) return TRUE;
  CString path = (*m_pRecentFileList)[nIndex];  // a copy: opening reorders the list
  if (OpenDocumentFile(path) != nullptr) return TRUE;
  // Drop the entry only when the file itself is the trouble, not when the
  // user declined to leave the current document.
  CFile probe;
  if (!probe.Open(path, CFile::modeRead)) {
    for (int i = 0; i < m_pRecentFileList->GetCount(); ++i) {
      if ((*m_pRecentFileList)[i] == path) {
        m_pRecentFileList->Remove(i);
        SaveRecentFileList();
        break;
      }
    }
  }
  return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
  CMenu* pMenu = pCmdUI->m_pMenu;
  if (pMenu == nullptr) {
    pCmdUI->Enable(m_pRecentFileList && m_pRecentFileList->GetCount() > 0);
    return;
  }
  // The placeholder's text is what the list gives back when it is empty.
  if (m_strRecentFilePlaceholder.IsEmpty())
    pMenu->GetMenuString(pCmdUI->m_nIndex, m_strRecentFilePlaceholder, MF_BYPOSITION);

  // Take out the placeholder or the entries shown so far; they stand together
  // from the item being updated on.
  UINT nPos = pCmdUI->m_nIndex;
  while (static_cast<int>(nPos) < pMenu->GetMenuItemCount() &&
         IsRecentFileCommand(pMenu->GetMenuItemID(static_cast<int>(nPos))))
    pMenu->DeleteMenu(nPos, MF_BYPOSITION);

  int nCount = m_pRecentFileList ? m_pRecentFileList->GetCount() : 0;
  if (nCount == 0) {
    pMenu->InsertMenu(nPos, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, m_strRecentFilePlaceholder);
    pCmdUI->m_nIndexMax = static_cast<UINT>(pMenu->GetMenuItemCount());
    pCmdUI->Enable(FALSE);
    return;
  }
  CString curDir = CurrentDirectory();
  for (int i = 0; i < nCount; ++i)
    pMenu->InsertMenu(nPos + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE1 + static_cast<UINT>(i),
                      m_pRecentFileList->GetMenuText(i, curDir));
  // The update pass goes on after the last entry; the entries are enabled.
  pCmdUI->m_nIndex = nPos + static_cast<UINT>(nCount) - 1;
  pCmdUI->m_nIndexMax = static_cast<UINT>(pMenu->GetMenuItemCount());
  pCmdUI->m_bEnableChanged = TRUE;
}
