// A cursor over little-endian resource data that never reads outside it.
// The first failed read records a message naming the field and the offset;
// every later read fails too, so a parser may check once at the end of a step.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/core/resources/ResourceTemplates.h"

class CByteReader {
public:
  CByteReader(const BYTE* pData, std::size_t nSize, const char* pszWhat);

  std::size_t GetOffset() const { return m_nOffset; }
  std::size_t GetSize() const { return m_nSize; }
  std::size_t GetRemaining() const { return m_nSize - m_nOffset; }
  const BYTE* GetData() const { return m_pData; }
  BOOL IsAtEnd() const { return m_nOffset >= m_nSize; }
  BOOL HasFailed() const { return m_bFailed; }
  const CString& GetError() const { return m_strError; }

  // The readers of single values are inline: parsers call them for every field.
  BOOL ReadByte(BYTE& rValue, const char* pszField) {
    if (!Need(1, pszField)) return FALSE;
    rValue = m_pData[m_nOffset++];
    return TRUE;
  }
  BOOL ReadWord(WORD& rValue, const char* pszField) {
    if (!Need(2, pszField)) return FALSE;
    rValue = static_cast<WORD>(m_pData[m_nOffset] | (m_pData[m_nOffset + 1] << 8));
    m_nOffset += 2;
    return TRUE;
  }
  BOOL ReadShort(short& rValue, const char* pszField);
  BOOL ReadDword(DWORD& rValue, const char* pszField) {
    if (!Need(4, pszField)) return FALSE;
    const BYTE* p = m_pData + m_nOffset;
    rValue = static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
             (static_cast<DWORD>(p[3]) << 24);
    m_nOffset += 4;
    return TRUE;
  }
  BOOL ReadLong(LONG& rValue, const char* pszField);
  BOOL ReadBytes(std::size_t nCount, std::vector<BYTE>& rBytes, const char* pszField);
  // A zero-terminated UTF-16 text, converted to UTF-8.
  BOOL ReadZeroTerminatedText(CString& rText, const char* pszField);
  // nChars UTF-16 units, converted to UTF-8.
  BOOL ReadCountedText(std::size_t nChars, CString& rText, const char* pszField);
  // 0x0000: nothing; 0xFFFF and a word: an ordinal; else a zero-terminated text.
  BOOL ReadNameOrOrdinal(CResourceName& rName, const char* pszField);

  BOOL Skip(std::size_t nCount, const char* pszField) {
    if (!Need(nCount, pszField)) return FALSE;
    m_nOffset += nCount;
    return TRUE;
  }
  // Moves to the next multiple of nAlign counted from the start of the data;
  // the end of the data counts as aligned.
  BOOL Align(std::size_t nAlign, const char* pszField);
  BOOL Seek(std::size_t nOffset, const char* pszField);

  // Records a failure of the caller's own (bad value rather than short data).
  BOOL Fail(const CString& strMessage);
  // Fail with a message formatted like printf.
  BOOL Failf(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
  // Takes over the failure of a reader over part of the same data.
  BOOL FailAs(const CByteReader& other);

private:
  BOOL Need(std::size_t nCount, const char* pszField) {
    return !m_bFailed && nCount <= m_nSize - m_nOffset ? TRUE : FailShort(nCount, pszField);
  }
  BOOL FailShort(std::size_t nCount, const char* pszField);

  const BYTE* m_pData;
  std::size_t m_nSize;
  std::size_t m_nOffset = 0;
  const char* m_pszWhat;
  BOOL m_bFailed = FALSE;
  CString m_strError;
};

// nUnits UTF-16 units stored little-endian at pBytes, to UTF-8; an unpaired
// surrogate becomes U+FFFD.
CString AfxUtf16LeToUtf8(const BYTE* pBytes, std::size_t nUnits);

// Stores the reader's message in *pError (when given) and returns FALSE.
BOOL AfxReportReadError(const CByteReader& reader, CString* pError);
