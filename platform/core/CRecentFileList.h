// The list of recently used files: newest first, no duplicates, at most a
// fixed number of entries, read from and written to a profile section as
// File1, File2, ... It also forms the texts of the menu entries that stand
// for the files ("&1 name").
#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CProfileStore;

class CRecentFileList {
public:
  // nStart is the command number of the first entry; in lpszEntryFormat
  // ("File%d") the %d stands for the entry's 1-based number.
  CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                  int nMaxDispLen = kDefaultMaxDisplayLength);

  static constexpr int kDefaultMaxDisplayLength = 30;
  // Longer settings values are not file names this program stored.
  static constexpr int kMaxPathLength = 4096;

  int GetCount() const { return static_cast<int>(m_arrNames.size()); }
  const CString& operator[](int nIndex) const { return m_arrNames.at(static_cast<size_t>(nIndex)); }

  // Puts the path at the top; an equal entry further down moves up instead
  // of being repeated, and the oldest entry drops off a full list. Returns
  // TRUE when the list changed. Paths that IsAcceptablePath refuses are not
  // remembered.
  BOOL Add(LPCTSTR lpszPathName);
  void Remove(int nIndex);

  // The text shown for entry nIndex: the file name alone when the file lies
  // in lpszCurDir, else the path, shortened in the middle to the display
  // length.
  CString GetDisplayName(int nIndex, LPCTSTR lpszCurDir) const;
  // The menu text for entry nIndex: "&<n> <display name>", with '&' in the
  // name doubled so that it shows as itself.
  CString GetMenuText(int nIndex, LPCTSTR lpszCurDir) const;

  // Reads File1..FileN of the section; blank, unreadable, overlong and
  // duplicate entries and entries with control characters are skipped.
  void ReadList(CProfileStore& store);
  // Replaces the section with the current entries.
  BOOL WriteList(CProfileStore& store) const;

  // An entry must be an absolute path of sensible length without control
  // characters: anything else would open the wrong file or break the menu.
  static BOOL IsAcceptablePath(const CString& path);

private:
  CString EntryName(int nIndex) const;

  UINT m_nStart;
  CString m_strSectionName;
  CString m_strEntryFormat;
  int m_nSize;
  int m_nMaxDisplayLength;
  std::vector<CString> m_arrNames;
};
