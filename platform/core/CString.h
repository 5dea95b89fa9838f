// A growable UTF-8 string with the framework's string operations.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/core/Types.h"

// Wraps one std::string, which owns the bytes, so copies are independent and need no hand-written
// copy code. A null const char* counts as the empty string in construction, assignment, appending
// and comparison. Lengths and indices count bytes, not characters.
class CString {
public:
  CString() = default;
  CString(const char* psz) : m_str(psz ? psz : "") {}  // NOLINT: implicit like the framework's
  // Copies exactly nLength bytes, embedded NULs included, so pch must have that many readable. A
  // null pch or a length of 0 or less gives the empty string.
  CString(const char* pch, int nLength)
      : m_str(pch ? std::string(pch, static_cast<size_t>(nLength > 0 ? nLength : 0)) : std::string()) {}
  CString(char ch, int nRepeat = 1) : m_str(static_cast<size_t>(nRepeat > 0 ? nRepeat : 0), ch) {}
  CString(std::string s) : m_str(std::move(s)) {}  // NOLINT
  CString(std::string_view s) : m_str(s) {}        // NOLINT

  int GetLength() const { return static_cast<int>(m_str.size()); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  // A bad index throws std::out_of_range from at(); a negative one becomes a huge size_t and
  // throws as well. The terminating NUL can't be read this way: GetAt(GetLength()) throws too.
  char GetAt(int nIndex) const { return m_str.at(static_cast<size_t>(nIndex)); }
  char operator[](int nIndex) const { return GetAt(nIndex); }

  // The pointer belongs to this string: changing or destroying it can leave the pointer dangling,
  // so don't keep one taken from a temporary. In a printf-style argument list no conversion
  // happens; pass GetString() there.
  operator LPCTSTR() const { return m_str.c_str(); }  // NOLINT
  const char* GetString() const { return m_str.c_str(); }
  const std::string& str() const { return m_str; }

  CString& operator=(const char* psz) {
    m_str = psz ? psz : "";
    return *this;
  }
  CString& operator+=(const CString& s) {
    m_str += s.m_str;
    return *this;
  }
  CString& operator+=(const char* psz) {
    if (psz) m_str += psz;
    return *this;
  }
  CString& operator+=(char ch) {
    m_str += ch;
    return *this;
  }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
  friend CString operator+(const CString& a, const char* b) {
    CString r(a);
    r += b;
    return r;
  }
  friend CString operator+(const char* a, const CString& b) {
    CString r(a);
    r += b;
    return r;
  }
  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }

  // ASCII case folding only, as used for switch and control class names.
  int CompareNoCase(const char* psz) const;

  // Formats like the C library's printf; the text may have any length.
  void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
  // The implicit this is argument 1, so the format is argument 2; the 0 says that a va_list leaves
  // the compiler no arguments to check.
  void FormatV(const char* pszFormat, va_list args) __attribute__((format(printf, 2, 0)));

  int Find(char ch, int nStart = 0) const;
  int Find(const char* pszSub, int nStart = 0) const;
  int ReverseFind(char ch) const;
  CString Left(int nCount) const;
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Right(int nCount) const;
  int Replace(const char* pszOld, const char* pszNew);

private:
  std::string m_str;
};
