/*
 * Keeps absolute paths in a vector, newest first, and turns them into profile entries and menu
 * texts. Add and ReadList apply the same path filter and both keep out duplicates and surplus
 * entries, so the other methods can rely on a clean list. Menu text builds on the display name,
 * which is the bare file name or a shortened path.
 */
#include "platform/core/CRecentFileList.h"

#include <algorithm>

#include "platform/core/ProfileStore.h"

namespace {
// Empty parts are skipped: "/a//b/" gives "a" and "b".
std::vector<CString> SplitPath(const CString& path) {
  std::vector<CString> parts;
  const std::string& s = path.str();
  size_t start = 0;
  while (start <= s.size()) {
    size_t slash = s.find('/', start);
    if (slash == std::string::npos) slash = s.size();
    if (slash > start) parts.emplace_back(s.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

CString DirectoryOf(const CString& path) {
  int slash = path.ReverseFind('/');
  return slash <= 0 ? CString("/") : path.Left(slash);
}

CString FileNameOf(const CString& path) { return path.Mid(path.ReverseFind('/') + 1); }

// Keeps the first folder and as many trailing parts as fit:
// "/home/.../scenes/house". With no room for that, the file name alone.
CString Abbreviate(const CString& path, int nMaxLength) {
  if (path.GetLength() <= nMaxLength) return path;
  std::vector<CString> parts = SplitPath(path);
  CString best = FileNameOf(path);
  if (parts.size() < 3) return best;
  CString head = "/" + parts.front() + "/...";
  CString tail;
  // Adds parts from the end until one no longer fits. With a limit of 25,
  // "/home/work/art/scenes/house" (27) grows through 15 and 22 characters, then stops at 26,
  // leaving "/home/.../scenes/house". If not even the last part fits, the bare file name stays,
  // however long it is.
  for (size_t k = parts.size() - 1; k >= 1; --k) {
    tail = "/" + parts[k] + tail;
    CString candidate = head + tail;
    if (candidate.GetLength() > nMaxLength) break;
    best = candidate;
  }
  return best;
}
}  // namespace

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_nStart(nStart),
      m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nSize(std::max(nSize, 0)),
      m_nMaxDisplayLength(nMaxDispLen) {}

BOOL CRecentFileList::IsAcceptablePath(const CString& path) {
  if (path.IsEmpty() || path.GetLength() > kMaxPathLength || path[0] != '/') return FALSE;
  for (char ch : path.str()) {
    // Without the cast, bytes from 0x80 up could be negative and be refused as control characters,
    // and with them UTF-8 names.
    auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7F) return FALSE;
  }
  return TRUE;
}

BOOL CRecentFileList::Add(LPCTSTR lpszPathName) {
  CString path(lpszPathName);
  if (m_nSize == 0 || !IsAcceptablePath(path)) return FALSE;
  if (!m_arrNames.empty() && m_arrNames.front() == path) return FALSE;
  auto it = std::find(m_arrNames.begin(), m_arrNames.end(), path);
  if (it != m_arrNames.end()) m_arrNames.erase(it);
  m_arrNames.insert(m_arrNames.begin(), path);
  if (GetCount() > m_nSize) m_arrNames.resize(static_cast<size_t>(m_nSize));
  return TRUE;
}

void CRecentFileList::Remove(int nIndex) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  m_arrNames.erase(m_arrNames.begin() + nIndex);
}

CString CRecentFileList::GetDisplayName(int nIndex, LPCTSTR lpszCurDir) const {
  // The index is checked by at(), which throws std::out_of_range for a bad one.
  const CString& path = (*this)[nIndex];
  if (lpszCurDir != nullptr && DirectoryOf(path) == CString(lpszCurDir)) return FileNameOf(path);
  return Abbreviate(path, m_nMaxDisplayLength);
}

CString CRecentFileList::GetMenuText(int nIndex, LPCTSTR lpszCurDir) const {
  CString name = GetDisplayName(nIndex, lpszCurDir);
  // Done before the number is put in front, so that the single '&' marking the access key is not
  // doubled.
  name.Replace("&", "&&");
  int nNumber = nIndex + 1;
  CString text;
  // Entries 1 to 9 use their digit as access key and entry 10 uses 0, as in "1&0 name"; later ones
  // have none.
  if (nNumber < 10)
    text.Format("&%d ", nNumber);
  else if (nNumber == 10)
    text = "1&0 ";
  else
    text.Format("%d ", nNumber);
  return text + name;
}

CString CRecentFileList::EntryName(int nIndex) const {
  CString number;
  number.Format("%d", nIndex + 1);
  CString entry = m_strEntryFormat;
  entry.Replace("%d", number);
  return entry;
}

void CRecentFileList::ReadList(CProfileStore& store) {
  m_arrNames.clear();
  for (int i = 0; i < m_nSize; ++i) {
    std::optional<CString> value = store.ReadString(m_strSectionName, EntryName(i));
    // A skipped entry leaves no gap: if File1 is refused, File2 becomes index 0.
    if (!value || !IsAcceptablePath(*value)) continue;
    if (std::find(m_arrNames.begin(), m_arrNames.end(), *value) != m_arrNames.end()) continue;
    m_arrNames.push_back(*value);
  }
}

BOOL CRecentFileList::WriteList(CProfileStore& store) const {
  // Clearing first removes leftovers: after shrinking from three entries to two, the old File3
  // would otherwise be read back.
  store.RemoveSection(m_strSectionName);
  BOOL bOk = TRUE;
  for (int i = 0; i < GetCount(); ++i)
    if (!store.WriteString(m_strSectionName, EntryName(i), m_arrNames[static_cast<size_t>(i)])) bOk = FALSE;
  return bOk;
}
