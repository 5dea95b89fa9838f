/*
 * Reads go straight to the file; writes gather in memory until Flush or Close, which must come
 * before destruction because the destructor does not flush.
 */
#include "platform/core/CArchive.h"

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  if (!IsLoading() || m_pFile == nullptr) {
    m_bFailed = TRUE;
    return 0;
  }
  const UINT nRead = m_pFile->Read(lpBuf, nMax);
  if (m_pFile->HasFailed()) m_bFailed = TRUE;
  return nRead;
}

void CArchive::Write(const void* lpBuf, UINT nCount) {
  if (!IsStoring() || m_pFile == nullptr) {
    m_bFailed = TRUE;
    return;
  }
  const BYTE* p = static_cast<const BYTE*>(lpBuf);
  m_buffer.insert(m_buffer.end(), p, p + nCount);
}

BOOL CArchive::Flush() {
  if (IsStoring() && !m_buffer.empty() && !m_bFailed) {
    if (!m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_buffer.size()))) m_bFailed = TRUE;
    // Cleared after a failed write too, so those bytes are not retried.
    m_buffer.clear();
  }
  return !m_bFailed;
}
