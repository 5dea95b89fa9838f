// A file on disk. Opening refuses anything that is not a regular file (a
// folder, a FIFO, a device) without blocking on it. A file opened with
// modeCreate is written to a temporary file beside it, which takes over the
// old file's owner, group and mode and only replaces the named file when
// Close succeeds, so a failed save leaves the old file intact. A name that is
// a symbolic link is saved to the file the link leads to, so the link stays.
// An existing file is overwritten in place instead where a replacement would
// lose something: it has other hard links, its owner or group cannot be
// given to a new file, or no temporary file may be made beside it.
#pragma once

#include <sys/stat.h>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CFile {
public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeCreate = 0x1000,
  };

  CFile() = default;
  ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // On failure returns FALSE and GetErrorText says why, in words for the user.
  BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags);
  // Whether Open with modeCreate may write the named file, found without
  // writing anything: FALSE, and why in words for the user, when the file or
  // the folder that is to hold it may not be written.
  static BOOL CanCreate(LPCTSTR lpszFileName, CString& reason);
  UINT Read(void* lpBuf, UINT nCount);
  BOOL Write(const void* lpBuf, UINT nCount);
  // Finishes the file: for a created file, moves it into place. FALSE when
  // that fails; the reason is in GetErrorText.
  BOOL Close();
  // Closes without committing: a created file is discarded.
  void Abort();

  const CString& GetErrorText() const { return m_strError; }
  // Something since Open failed; GetErrorText says what.
  BOOL HasFailed() const { return !m_strError.IsEmpty(); }

private:
  BOOL Fail(const char* pszWhat, int nErrno);
  BOOL OpenForReading();
  BOOL OpenForCreating();
  BOOL OpenInPlace(const CString& target);
  BOOL TakeOverOwnerAndMode(const struct stat& target);
  static mode_t NewFileMode();
  BOOL OpenRegularFile(const CString& name, int nAccess, BOOL bTruncate);

  int m_fd = -1;
  UINT m_nMode = 0;
  CString m_strFileName;
  CString m_strTargetName;  // what a created file replaces: the name, links followed
  CString m_strTempName;    // the temporary file of a created file
  CString m_strError;
};
