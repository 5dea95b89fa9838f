#include "platform/core/CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace {

const char* DescribeType(mode_t mode) {
  if (S_ISDIR(mode)) return "It is a folder, not a file.";
  if (S_ISFIFO(mode)) return "It is a pipe, not a regular file.";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "It is a device, not a regular file.";
  if (S_ISSOCK(mode)) return "It is a socket, not a regular file.";
  return "It is not a regular file.";
}

// The folder part of a path: "." when it has none.
CString FolderOf(const CString& path) {
  int slash = path.ReverseFind('/');
  if (slash == 0) return "/";
  if (slash > 0) return path.Left(slash);
  return ".";
}

// Follows a chain of symbolic links from name to the name they finally lead
// to, which need not exist: a dangling link names the file that writing
// through it would create. Returns 0 or an errno.
int ResolveLinks(const CString& name, CString& target) {
  target = name;
  for (int nHops = 0;; ++nHops) {
    struct stat st = {};
    if (::lstat(target, &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    if (nHops == 40) return ELOOP;  // the kernel's own limit
    std::vector<char> buf(PATH_MAX);
    ssize_t n = ::readlink(target, buf.data(), buf.size());
    if (n < 0) return errno;
    if (static_cast<size_t>(n) >= buf.size()) return ENAMETOOLONG;
    CString link(buf.data(), static_cast<int>(n));
    target = (link.IsEmpty() || link[0] != '/') ? FolderOf(target) + "/" + link : link;
  }
}

// Whether this process may write the file, by its effective ids as a write
// would be judged. Returns 0 or an errno.
int WriteAccessError(const CString& name, int nMode = W_OK) {
  return ::faccessat(AT_FDCWD, name, nMode, AT_EACCESS) == 0 ? 0 : errno;
}

CString ReasonOf(int nErrno) { return CString(std::strerror(nErrno)) + "."; }

}  // namespace

CFile::~CFile() { Abort(); }

BOOL CFile::CanCreate(LPCTSTR lpszFileName, CString& reason) {
  reason.Empty();
  CString name = lpszFileName ? lpszFileName : "";
  if (name.IsEmpty()) {
    reason = "No file name was given.";
    return FALSE;
  }
  CString target;
  if (int err = ResolveLinks(name, target)) {
    reason = ReasonOf(err);
    return FALSE;
  }
  struct stat st = {};
  if (::stat(target, &st) == 0) {
    if (!S_ISREG(st.st_mode)) reason = DescribeType(st.st_mode);
    // Written in place where no temporary file can be made beside it, so
    // the file's own right is what counts.
    else if (int err = WriteAccessError(target))
      reason = ReasonOf(err);
    return reason.IsEmpty();
  }
  if (errno != ENOENT) {
    reason = ReasonOf(errno);
    return FALSE;
  }
  if (target.Mid(target.ReverseFind('/') + 1).IsEmpty()) {
    reason = "It is a folder, not a file.";
    return FALSE;
  }
  // A new file needs a folder that takes new names.
  if (int err = WriteAccessError(FolderOf(target), W_OK | X_OK)) {
    reason = ReasonOf(err);
    return FALSE;
  }
  return TRUE;
}

BOOL CFile::Fail(const char* pszWhat, int nErrno) {
  m_strError = pszWhat;
  if (nErrno != 0) {
    if (!m_strError.IsEmpty()) m_strError += " ";
    m_strError += ReasonOf(nErrno);
  }
  return FALSE;
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags) {
  Abort();
  m_strFileName = lpszFileName;
  m_strError.Empty();
  m_nMode = nOpenFlags;
  if (m_strFileName.IsEmpty()) return Fail("No file name was given.", 0);
  return (nOpenFlags & modeCreate) ? OpenForCreating() : OpenForReading();
}

BOOL CFile::OpenForReading() { return OpenRegularFile(m_strFileName, O_RDONLY, FALSE); }

// O_NONBLOCK keeps a FIFO without a writer from blocking the open; what is
// not a regular file is refused before anything is read or written.
BOOL CFile::OpenRegularFile(const CString& name, int nAccess, BOOL bTruncate) {
  int fd = ::open(name, nAccess | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail("", errno);
  struct stat st = {};
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    return Fail("", err);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fail(DescribeType(st.st_mode), 0);
  }
  if (bTruncate && ::ftruncate(fd, 0) != 0) {
    int err = errno;
    ::close(fd);
    return Fail("", err);
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  m_fd = fd;
  return TRUE;
}

BOOL CFile::OpenForCreating() {
  if (int err = ResolveLinks(m_strFileName, m_strTargetName)) return Fail("", err);
  struct stat st = {};
  bool exists = ::stat(m_strTargetName, &st) == 0;
  if (exists) {
    if (!S_ISREG(st.st_mode)) return Fail(DescribeType(st.st_mode), 0);
    if (int err = WriteAccessError(m_strTargetName)) return Fail("", err);
    // A new file in its place would part it from its other names.
    if (st.st_nlink > 1) return OpenInPlace(m_strTargetName);
  }
  if (m_strTargetName.Mid(m_strTargetName.ReverseFind('/') + 1).IsEmpty())
    return Fail("It is a folder, not a file.", 0);

  // A short fixed name: the target's own name may be as long as a name can be.
  CString templ = FolderOf(m_strTargetName) + "/.orlix-XXXXXX";
  std::vector<char> buf(templ.GetString(), templ.GetString() + templ.GetLength() + 1);
  int fd = ::mkstemp(buf.data());
  if (fd < 0) {
    int err = errno;
    // Where the folder takes no new file (no right to, a read-only or a
    // virtual file system) the file itself may still be written, and if it
    // cannot, its own reason is the one to report. Short of space or file
    // handles, writing in place would only lose the old contents as well.
    bool bShortage = err == ENOSPC || err == EDQUOT || err == EMFILE || err == ENFILE || err == ENOMEM;
    if (exists && !bShortage) return OpenInPlace(m_strTargetName);
    return Fail("", err);
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  m_fd = fd;
  m_strTempName = buf.data();
  if (!exists) {
    ::fchmod(fd, NewFileMode());
    return TRUE;
  }
  if (TakeOverOwnerAndMode(st)) return TRUE;
  // The replacement would change who owns the file or who may use it.
  Abort();
  return OpenInPlace(m_strTargetName);
}

mode_t CFile::NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Gives the temporary file the owner, group and mode of the file it is to
// replace. The owner and group go first: changing them clears the set-id bits.
BOOL CFile::TakeOverOwnerAndMode(const struct stat& target) {
  struct stat temp = {};
  if (::fstat(m_fd, &temp) != 0) return FALSE;
  if ((temp.st_uid != target.st_uid || temp.st_gid != target.st_gid) &&
      ::fchown(m_fd, target.st_uid, target.st_gid) != 0)
    return FALSE;
  return ::fchmod(m_fd, target.st_mode & 07777) == 0;
}

// Open, truncate, write, fsync: the file keeps its owner, group, mode and
// every name it has, but a save that fails part way cannot keep the old
// contents.
BOOL CFile::OpenInPlace(const CString& target) {
  // O_NOFOLLOW: the name may have changed into a link since it was looked at.
  return OpenRegularFile(target, O_WRONLY | O_NOFOLLOW, TRUE);
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (m_fd < 0 || nCount == 0) return 0;
  for (;;) {
    ssize_t n = ::read(m_fd, lpBuf, nCount);
    if (n >= 0) return static_cast<UINT>(n);
    if (errno != EINTR) {
      Fail("", errno);
      return 0;
    }
  }
}

BOOL CFile::Write(const void* lpBuf, UINT nCount) {
  if (m_fd < 0) return Fail("The file is not open.", 0);
  const char* p = static_cast<const char*>(lpBuf);
  while (nCount > 0) {
    ssize_t n = ::write(m_fd, p, nCount);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail("", errno);
    }
    p += n;
    nCount -= static_cast<UINT>(n);
  }
  return TRUE;
}

BOOL CFile::Close() {
  if (m_fd < 0) return TRUE;
  BOOL ok = TRUE;
  if (m_nMode & modeCreate) {
    if (::fsync(m_fd) != 0) ok = Fail("", errno);
  }
  if (::close(m_fd) != 0 && ok) ok = Fail("", errno);
  m_fd = -1;
  if (!m_strTempName.IsEmpty()) {
    if (ok && ::rename(m_strTempName, m_strTargetName) != 0) ok = Fail("", errno);
    if (!ok) ::unlink(m_strTempName);
    m_strTempName.Empty();
  }
  return ok;
}

void CFile::Abort() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  if (!m_strTempName.IsEmpty()) ::unlink(m_strTempName);
  m_strTempName.Empty();
}
