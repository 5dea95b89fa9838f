/*
 * Holds the larger reads of the bounds-checked resource cursor and the UTF-16 to UTF-8 conversion
 * they use for texts. A read tests the bytes that remain before it touches them, then moves
 * m_nOffset past what it used. The first failure sets m_bFailed and stores its message; from then
 * on reads return FALSE and the message stays. Parsers hand that message to their caller through
 * AfxReportReadError.
 */
#include "platform/core/resources/ByteReader.h"

#include <cstdarg>
#include <string>

// A null pData gets size 0, so the first read of a value fails its bounds check. The data and
// pszWhat are kept as pointers and must outlive the reader.
CByteReader::CByteReader(const BYTE* pData, std::size_t nSize, const char* pszWhat)
    : m_pData(pData), m_nSize(pData ? nSize : 0), m_pszWhat(pszWhat ? pszWhat : "resource") {}

// Returns FALSE in every case, so a caller can record the failure and leave in one return
// statement.
BOOL CByteReader::Fail(const CString& strMessage) {
  if (!m_bFailed) {
    m_bFailed = TRUE;
    m_strError = CString(m_pszWhat) + ": " + strMessage;
  }
  return FALSE;
}

BOOL CByteReader::Failf(const char* pszFormat, ...) {
  // Fail would drop a second message anyway, so the formatting is skipped.
  if (m_bFailed) return FALSE;
  CString strMessage;
  va_list args;
  va_start(args, pszFormat);
  strMessage.FormatV(pszFormat, args);
  va_end(args);
  return Fail(strMessage);
}

BOOL CByteReader::FailAs(const CByteReader& other) {
  if (!m_bFailed) {
    m_bFailed = TRUE;
    // Copied without a new prefix, because the other reader has already put its own in front.
    m_strError = other.m_strError;
  }
  return FALSE;
}

// Need also comes here when the reader has failed before; Failf then keeps the first message.
BOOL CByteReader::FailShort(std::size_t nCount, const char* pszField) {
  return Failf("%s runs past the end of the data (needs %zu bytes at offset %zu of %zu)", pszField, nCount, m_nOffset,
               m_nSize);
}

BOOL CByteReader::ReadShort(short& rValue, const char* pszField) {
  WORD w = 0;
  if (!ReadWord(w, pszField)) return FALSE;
  rValue = static_cast<short>(w);
  return TRUE;
}

BOOL CByteReader::ReadLong(LONG& rValue, const char* pszField) {
  DWORD dw = 0;
  if (!ReadDword(dw, pszField)) return FALSE;
  rValue = static_cast<LONG>(dw);
  return TRUE;
}

BOOL CByteReader::ReadBytes(std::size_t nCount, std::vector<BYTE>& rBytes, const char* pszField) {
  if (!Need(nCount, pszField)) return FALSE;
  rBytes.assign(m_pData + m_nOffset, m_pData + m_nOffset + nCount);
  m_nOffset += nCount;
  return TRUE;
}

BOOL CByteReader::ReadZeroTerminatedText(CString& rText, const char* pszField) {
  if (m_bFailed) return FALSE;
  const BYTE* pText = m_pData + m_nOffset;
  // An odd last byte cannot hold a unit: 5 bytes left give 2 units.
  const std::size_t nUnitsLeft = GetRemaining() / 2;
  std::size_t nUnits = 0;
  while (nUnits < nUnitsLeft && (pText[2 * nUnits] | pText[2 * nUnits + 1]) != 0) ++nUnits;
  if (nUnits == nUnitsLeft) {
    m_nOffset += 2 * nUnitsLeft;
    return Fail(CString(pszField) + " has no terminating zero before the end of the data");
  }
  rText = AfxUtf16LeToUtf8(pText, nUnits);
  m_nOffset += 2 * (nUnits + 1);
  return TRUE;
}

BOOL CByteReader::ReadCountedText(std::size_t nChars, CString& rText, const char* pszField) {
  // Halving what remains, rather than doubling nChars, cannot overflow. Asking Need for one byte
  // more than remains is certain to fail and records the usual message.
  if (nChars > (m_nSize - m_nOffset) / 2) return Need(m_nSize - m_nOffset + 1, pszField);
  if (m_bFailed) return FALSE;
  rText = AfxUtf16LeToUtf8(m_pData + m_nOffset, nChars);
  m_nOffset += 2 * nChars;
  return TRUE;
}

BOOL CByteReader::ReadNameOrOrdinal(CResourceName& rName, const char* pszField) {
  rName = CResourceName();
  WORD wFirst = 0;
  if (!ReadWord(wFirst, pszField)) return FALSE;
  if (wFirst == 0x0000) return TRUE;
  if (wFirst == 0xFFFF) {
    rName.m_bIsOrdinal = TRUE;
    return ReadWord(rName.m_nOrdinal, pszField);
  }
  // The word just read is the first character of a text, so the cursor steps back and the text
  // reader sees it again.
  m_nOffset -= 2;
  return ReadZeroTerminatedText(rName.m_strName, pszField);
}

BOOL CByteReader::Align(std::size_t nAlign, const char* pszField) {
  if (m_bFailed) return FALSE;
  // At offset 10 with nAlign 4 the padding is (4 - 2) % 4 = 2; at offset 12 the outer remainder
  // turns 4 into 0. nAlign must not be zero.
  std::size_t nPad = (nAlign - m_nOffset % nAlign) % nAlign;
  if (nPad > m_nSize - m_nOffset) nPad = m_nSize - m_nOffset;
  return Skip(nPad, pszField);
}

BOOL CByteReader::Seek(std::size_t nOffset, const char* pszField) {
  if (m_bFailed) return FALSE;
  // An offset equal to the size is accepted and leaves the reader at its end; moving backwards is
  // allowed too.
  if (nOffset > m_nSize) {
    return Failf("%s points to offset %zu, past the end of the data (%zu bytes)", pszField, nOffset, m_nSize);
  }
  m_nOffset = nOffset;
  return TRUE;
}

namespace {

WORD UnitAt(const BYTE* pBytes, std::size_t i) { return static_cast<WORD>(pBytes[2 * i] | (pBytes[2 * i + 1] << 8)); }

// The code point that starts at unit i, moving i past it.
char32_t NextCodePoint(const BYTE* pBytes, std::size_t nUnits, std::size_t& i) {
  const char32_t c = UnitAt(pBytes, i++);
  if (c < 0xD800 || c > 0xDFFF) return c;
  if (c <= 0xDBFF && i < nUnits) {
    const char32_t low = UnitAt(pBytes, i);
    if (low >= 0xDC00 && low <= 0xDFFF) {
      ++i;
      // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }
  }
  // Just the unpaired unit has been consumed, so the unit after it is still decoded on its own.
  return 0xFFFD;
}

// The limits must match the branches of PutUtf8, since the output buffer is sized from this sum.
std::size_t Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

char* PutUtf8(char32_t c, char* pOut) {
  if (c < 0x80) {
    *pOut++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *pOut++ = static_cast<char>(0xC0 | (c >> 6));
    *pOut++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *pOut++ = static_cast<char>(0xE0 | (c >> 12));
    *pOut++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *pOut++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *pOut++ = static_cast<char>(0xF0 | (c >> 18));
    *pOut++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *pOut++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *pOut++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return pOut;
}

}  // namespace

CString AfxUtf16LeToUtf8(const BYTE* pBytes, std::size_t nUnits) {
  // Most texts are ASCII, a byte for each unit.
  std::string ascii(nUnits, '\0');
  std::size_t n = 0;
  for (; n < nUnits && pBytes[2 * n + 1] == 0 && pBytes[2 * n] < 0x80; ++n) ascii[n] = static_cast<char>(pBytes[2 * n]);
  // A unit outside ASCII ends the quick pass, and the conversion below starts again from the first
  // unit.
  if (n == nUnits) return CString(std::move(ascii));
  // Else measured first, so the text is allocated once at its final length.
  std::size_t nLength = 0;
  for (std::size_t i = 0; i < nUnits;) nLength += Utf8Length(NextCodePoint(pBytes, nUnits, i));
  std::string out(nLength, '\0');
  char* pOut = out.data();
  for (std::size_t i = 0; i < nUnits;) pOut = PutUtf8(NextCodePoint(pBytes, nUnits, i), pOut);
  return CString(std::move(out));
}

BOOL AfxReportReadError(const CByteReader& reader, CString* pError) {
  if (pError) *pError = reader.GetError();
  return FALSE;
}
