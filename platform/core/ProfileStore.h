// Where the application keeps its per-user settings: named entries grouped in
// sections. The window layer supplies the real store; tests supply their own.
#pragma once

#include <optional>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CProfileStore {
public:
  virtual ~CProfileStore() = default;

  // The entry's text; nothing when it is missing or holds something that is
  // not a plain text (a list, binary data, ...).
  virtual std::optional<CString> ReadString(LPCTSTR lpszSection, LPCTSTR lpszEntry) = 0;
  virtual BOOL WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) = 0;
  // Removes the section with every entry in it.
  virtual void RemoveSection(LPCTSTR lpszSection) = 0;
  // Puts everything written so far on disk; FALSE when that failed.
  virtual BOOL Flush() = 0;
};
