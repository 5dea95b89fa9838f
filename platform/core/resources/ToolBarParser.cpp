/*
 * Reads a toolbar as four 16-bit fields (version, image width, image height, item count) and that
 * many 16-bit commands, filling the caller's template only on success.
 */
#include "platform/core/resources/ByteReader.h"
#include "platform/core/resources/ResourceParsers.h"

BOOL AfxParseToolBarTemplate(const BYTE* pData, std::size_t nSize, CToolBarTemplate& rToolBar, CString* pError) {
  CByteReader reader(pData, nSize, "toolbar");
  CToolBarTemplate toolBar;
  WORD nCount = 0;
  if (!reader.ReadWord(toolBar.m_wVersion, "version") || !reader.ReadWord(toolBar.m_wWidth, "image width") ||
      !reader.ReadWord(toolBar.m_wHeight, "image height") || !reader.ReadWord(nCount, "item count"))
    return AfxReportReadError(reader, pError);
  if (toolBar.m_wVersion != 1) {
    reader.Failf("version %u is not a known toolbar version", toolBar.m_wVersion);
    return AfxReportReadError(reader, pError);
  }
  if (toolBar.m_wWidth == 0 || toolBar.m_wHeight == 0) {
    reader.Fail("image size is zero");
    return AfxReportReadError(reader, pError);
  }
  // The count is not checked beforehand; the first missing item ends the loop with an error. Zeros
  // are stored too, since GetImageIndex takes positions that include separators.
  for (WORD i = 0; i < nCount; ++i) {
    WORD nCmd = 0;
    if (!reader.ReadWord(nCmd, "item")) return AfxReportReadError(reader, pError);
    toolBar.m_items.push_back(nCmd);
  }
  rToolBar = std::move(toolBar);
  return TRUE;
}
