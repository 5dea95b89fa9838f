// A one-way stream of bytes to or from a file, for a document's Serialize.
#pragma once

#include <vector>

#include "platform/core/CFile.h"
#include "platform/core/Types.h"

class CArchive {
public:
  enum Mode : UINT { store = 0, load = 1 };

  CArchive(CFile* pFile, UINT nMode) : m_pFile(pFile), m_nMode(nMode) {}
  ~CArchive() = default;
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return m_nMode == load; }
  BOOL IsStoring() const { return m_nMode == store; }

  // Reading from a storing archive, or writing to a loading one, is refused
  // and marks the archive failed.
  UINT Read(void* lpBuf, UINT nMax);
  void Write(const void* lpBuf, UINT nCount);

  // Hands the buffered bytes to the file. FALSE once anything has failed.
  BOOL Flush();
  BOOL Close() { return Flush(); }
  BOOL HasFailed() const { return m_bFailed; }

private:
  CFile* m_pFile;
  UINT m_nMode;
  std::vector<BYTE> m_buffer;
  BOOL m_bFailed = FALSE;
};
