/*
 * Reads a string block, sixteen length-prefixed texts laid end to end, either whole or for one
 * slot. Slots vary in size, so reaching one means stepping over those before it. Both functions
 * fill the caller's output only after the entire block has passed.
 */
#include "platform/core/resources/ByteReader.h"
#include "platform/core/resources/ResourceParsers.h"

BOOL AfxParseStringBlock(const BYTE* pData, std::size_t nSize, std::vector<CString>& rStrings, CString* pError) {
  CByteReader reader(pData, nSize, "string block");
  std::vector<CString> strings(16);
  for (CString& str : strings) {
    WORD nLength = 0;
    if (!reader.ReadWord(nLength, "string length") || !reader.ReadCountedText(nLength, str, "string text"))
      return AfxReportReadError(reader, pError);
  }
  rStrings = std::move(strings);
  return TRUE;
}

namespace {

// Moves past a string's text, failing exactly as reading it would.
bool SkipCountedText(CByteReader& reader, std::size_t nChars) {
  // A text that does not fit goes through the real read to get the same error. Halving the
  // remaining bytes gives the characters that fit: 7 bytes hold 3.
  if (nChars > reader.GetRemaining() / 2) {
    CString strUnused;
    return reader.ReadCountedText(nChars, strUnused, "string text") != FALSE;
  }
  return reader.Skip(2 * nChars, "string text") != FALSE;
}

}  // namespace

BOOL AfxParseBlockString(const BYTE* pData, std::size_t nSize, UINT nIndex, CString& rString, CString* pError) {
  CByteReader reader(pData, nSize, "string block");
  CString str;
  // An nIndex above 15 matches no slot and gives an empty text with TRUE; LoadString stays in
  // range through nID % 16.
  for (UINT i = 0; i < 16; ++i) {
    WORD nLength = 0;
    if (!reader.ReadWord(nLength, "string length")) return AfxReportReadError(reader, pError);
    const bool bRead =
        i == nIndex ? reader.ReadCountedText(nLength, str, "string text") != FALSE : SkipCountedText(reader, nLength);
    if (!bRead) return AfxReportReadError(reader, pError);
  }
  rString = std::move(str);
  return TRUE;
}
