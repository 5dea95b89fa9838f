// The application's names and its settings: the store the organisation's
// name chooses and the recent-file list kept in it.
#include "platform/core/AppHost.h"
#include "platform/core/CWinApp.h"
#include "platform/core/ErrorLine.h"
#include "platform/core/StandardIds.h"
#include "platform/core/resources/Resources.h"

namespace {
// Settles the application's names, picks the store for its settings and moves the recent-file list
// between memory and that store. The name pointers set here point into the object's own strings
// and must be set again when those change. The host makes the store from the organisation and
// application names, so the application's name must be known first. SetRegistryKey belongs before
// LoadStdProfileSettings, which would otherwise read the list from the application's own file.
constexpr const char* kRecentFileSection = "Recent File List";
constexpr const char* kRecentFileEntry = "File%d";
constexpr UINT kMaxRecentFiles = ID_FILE_MRU_FILE16 - ID_FILE_MRU_FILE1 + 1;
}  // namespace

void CWinApp::InitApplicationName() {
  if (m_pszAppName != nullptr) return;
  // The program file's name is the fallback, so SetCommandLine has to run before this.
  if (!AfxLoadString(AFX_IDS_APP_TITLE, m_strAppName) || m_strAppName.IsEmpty()) m_strAppName = m_strExeName;
  m_pszAppName = m_strAppName;
}

void CWinApp::SetAppID(LPCTSTR lpszAppID) {
  m_strAppID = lpszAppID ? lpszAppID : "";
  m_pszAppID = m_strAppID.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strAppID);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
  m_pszRegistryKey = m_strRegistryKey;
  m_pProfileStore = GetAppHost().CreateProfileStore(m_strRegistryKey, CString(AfxGetAppName()));
}

CProfileStore& CWinApp::GetProfileStore() {
  // Without SetRegistryKey the settings go to the application's own file.
  if (!m_pProfileStore) m_pProfileStore = GetAppHost().CreateProfileStore(CString(), CString(AfxGetAppName()));
  return *m_pProfileStore;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  // With no list made, adding and saving files do nothing.
  if (nMaxMRU == 0) return;
  if (nMaxMRU > kMaxRecentFiles) nMaxMRU = kMaxRecentFiles;
  m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, kRecentFileSection, kRecentFileEntry,
                                                        static_cast<int>(nMaxMRU));
  m_pRecentFileList->ReadList(GetProfileStore());
}

void CWinApp::SaveRecentFileList() {
  if (!m_pRecentFileList) return;
  CProfileStore& store = GetProfileStore();
  // Flush runs only after a successful write; later failures stay silent, but each save is still
  // tried.
  if ((!m_pRecentFileList->WriteList(store) || !store.Flush()) && !m_bProfileWarningShown) {
    m_bProfileWarningShown = TRUE;
    AfxErrorLine("the recent-file list could not be saved in the settings.");
  }
}
