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
