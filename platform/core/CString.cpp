/*
 * Does the searching, slicing, comparing and formatting of a byte string whose value is one
 * std::string. Callers pass signed int positions and counts, so the slices and forward searches
 * run them through Clamp first, and out-of-range values shorten the result instead of throwing. A
 * search that finds nothing turns npos into -1. Positions count UTF-8 bytes, so a cut can fall
 * inside a multi-byte character.
 */
#include "platform/core/CString.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
size_t Clamp(int n, size_t size) { return n < 0 ? 0 : std::min(static_cast<size_t>(n), size); }
}  // namespace

int CString::CompareNoCase(const char* psz) const {
  std::string_view other(psz ? psz : "");
  size_t n = std::min(m_str.size(), other.size());
  for (size_t i = 0; i < n; ++i) {
    char a = FoldAscii(m_str[i]);
    char b = FoldAscii(other[i]);
    // Compared as unsigned bytes, so UTF-8 bytes from 0x80 up sort after ASCII even where char is
    // signed.
    if (a != b) return static_cast<unsigned char>(a) < static_cast<unsigned char>(b) ? -1 : 1;
  }
  if (m_str.size() == other.size()) return 0;
  // With a common prefix the shorter string comes first: "ab" against "ABC" gives -1.
  return m_str.size() < other.size() ? -1 : 1;
}

void CString::Format(const char* pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  FormatV(pszFormat, args);
  va_end(args);
}

void CString::FormatV(const char* pszFormat, va_list args) {
  va_list probe;
  // Measuring uses up a va_list, so it runs on a copy and args stays fresh for the second pass.
  va_copy(probe, args);
  int needed = std::vsnprintf(nullptr, 0, pszFormat, probe);
  va_end(probe);
  if (needed < 0) {
    m_str.clear();
    return;
  }
  // One byte more for the terminating NUL. Since m_str is untouched until the assign below, an
  // argument may point into this string's own text.
  std::vector<char> buffer(static_cast<size_t>(needed) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), pszFormat, args);
  m_str.assign(buffer.data(), static_cast<size_t>(needed));
}

int CString::Find(char ch, int nStart) const {
  size_t pos = m_str.find(ch, Clamp(nStart, m_str.size()));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* pszSub, int nStart) const {
  size_t pos = m_str.find(pszSub ? pszSub : "", Clamp(nStart, m_str.size()));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
  size_t pos = m_str.rfind(ch);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int nCount) const { return CString(m_str.substr(0, Clamp(nCount, m_str.size()))); }

CString CString::Mid(int nFirst) const { return CString(m_str.substr(Clamp(nFirst, m_str.size()))); }

CString CString::Mid(int nFirst, int nCount) const {
  size_t first = Clamp(nFirst, m_str.size());
  // The count is clamped to what is left after first: Mid(3, 10) of "hello" takes 2 bytes, "lo".
  return CString(m_str.substr(first, Clamp(nCount, m_str.size() - first)));
}

CString CString::Right(int nCount) const {
  size_t n = Clamp(nCount, m_str.size());
  return CString(m_str.substr(m_str.size() - n));
}

int CString::Replace(const char* pszOld, const char* pszNew) {
  std::string_view from(pszOld ? pszOld : "");
  std::string_view to(pszNew ? pszNew : "");
  if (from.empty()) return 0;
  int count = 0;
  // The search resumes behind the inserted text, so a replacement that contains the old text is
  // not replaced again: "a" to "aa" in "aba" gives "aabaa" and 2.
  for (size_t pos = m_str.find(from); pos != std::string::npos; pos = m_str.find(from, pos + to.size())) {
    m_str.replace(pos, from.size(), to);
    ++count;
  }
  return count;
}
