/*
 * Collects accelerator entries from a CByteReader until one carries the kAccelLastEntry flag,
 * building them in a local table so that a failed parse leaves the caller's table as it was.
 */
#include "platform/core/resources/ByteReader.h"
#include "platform/core/resources/ResourceParsers.h"

BOOL AfxParseAcceleratorTable(const BYTE* pData, std::size_t nSize, CAcceleratorTable& rTable, CString* pError) {
  CByteReader reader(pData, nSize, "accelerator table");
  CAcceleratorTable table;
  for (;;) {
    CAccelEntry entry;
    WORD wPadding = 0;
    if (reader.IsAtEnd()) {
      reader.Fail("the table ends without an entry marked as its last");
      return AfxReportReadError(reader, pError);
    }
    // Four words make 8 bytes an entry; the padding word is read just to bring the cursor to the
    // next one.
    if (!reader.ReadWord(entry.m_fFlags, "entry flags") || !reader.ReadWord(entry.m_nKey, "entry key") ||
        !reader.ReadWord(entry.m_nCmd, "entry command") || !reader.ReadWord(wPadding, "entry padding"))
      return AfxReportReadError(reader, pError);
    table.m_entries.push_back(entry);
    if (entry.m_fFlags & kAccelLastEntry) break;
  }
  rTable = std::move(table);
  return TRUE;
}
